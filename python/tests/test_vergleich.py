"""belvrano from Python writes what the command zahlwort writes: 100,000 random inputs per form,
each form in one call of the package and one run of the command."""

import random

import pytest

import belvrano

ANZAHL = 100_000


def ziffern(zufall, laenge):
    return str(zufall.randint(1, 9)) + "".join(zufall.choices("0123456789", k=laenge - 1))


def zahlen(zufall, anzahl, gruppieren=False):
    """Numbers of 1 to 60 digits, every length as often; some with grouping marks, some too long."""
    texte = []
    for i in range(anzahl):
        text = ziffern(zufall, zufall.randint(1, 60)) if i % 50 else ziffern(zufall, zufall.randint(61, 70))
        if gruppieren and i % 3 == 0:
            text = f"{int(text):,}".replace(",", zufall.choice("'. "))
        texte.append(text)
    return texte


def vergleichen(ergebnisse, zeilen, texte):
    assert len(ergebnisse) == len(zeilen) == len(texte)
    for ergebnis, zeile, text in zip(ergebnisse, zeilen, texte):
        # A refused text: "" from the package, its reason from the command.
        if ergebnis == "":
            assert zeile.startswith(("ungültig", "zu groß", "zu gross")), (text, zeile)
        else:
            assert ergebnis == zeile, text


def test_zahlwort_zeilen(zahlwort):
    texte = zahlen(random.Random(1), ANZAHL, gruppieren=True)
    ergebnisse = belvrano.zahlwort(texte, fehler="leer")
    # zahlwort -e writes each text before its lines: a line with a digit begins the next text.
    worte, aktuell = [], None
    for zeile in zahlwort(texte, "--echo"):
        if any(c.isdigit() for c in zeile):
            if aktuell is not None:
                worte.append("\n".join(aktuell))
            aktuell = []
        else:
            aktuell.append(zeile)
    worte.append("\n".join(aktuell))
    vergleichen(ergebnisse, worte, texte)


@pytest.mark.parametrize("schweiz", [False, True])
def test_rechtschreibung(zahlwort, schweiz):
    texte = zahlen(random.Random(2), ANZAHL, gruppieren=True)
    optionen = ["--schweiz"] if schweiz else []
    vergleichen(belvrano.rechtschreibung(texte, schweiz=schweiz, fehler="leer"),
                zahlwort(texte, "--rechtschreibung", *optionen), texte)


def test_ordnungszahl(zahlwort):
    texte = zahlen(random.Random(3), ANZAHL)
    vergleichen(belvrano.ordnungszahl(texte, fehler="leer"), zahlwort(texte, "--ordnungszahl"), texte)


def test_betrag(zahlwort):
    zufall = random.Random(4)
    texte = []
    for i in range(ANZAHL):
        einheiten = ziffern(zufall, zufall.randint(1, 20))
        if i % 4 == 0:
            einheiten = f"{int(einheiten):,}".replace(",", ".")
        text = einheiten + zufall.choice(["", ",5", ",56", ".07", ",-", ",123"])
        text = zufall.choice(["{}", "{} €", "€ {}", "{} EUR", "CHF {}", "{} Fr."]).format(text)
        texte.append(text)
    vergleichen(belvrano.betrag(texte, fehler="leer"), zahlwort(texte, "--betrag"), texte)
    franken = [t for t in texte if "€" not in t and "EUR" not in t][:20_000]
    vergleichen(belvrano.betrag(franken, waehrung="CHF", fehler="leer"),
                zahlwort(franken, "--betrag", "--waehrung=CHF"), franken)


def test_zahl(zahlwort):
    zufall = random.Random(5)
    werte = [int(t) for t in zahlen(zufall, ANZAHL) if len(t) <= 60]
    texte = belvrano.rechtschreibung(werte)
    # Also as people write by hand: lower case, "ae" for "ä", a stray word.
    for i in range(0, len(texte), 7):
        texte[i] = texte[i].lower().replace("ö", "oe").replace("ü", "ue")
    for i in range(3, len(texte), 101):
        texte[i] += " und so"
    ergebnisse = belvrano.zahl(texte, fehler="leer")
    zeilen = zahlwort(texte, "--zahl")
    assert len(ergebnisse) == len(zeilen)
    for ergebnis, zeile, text in zip(ergebnisse, zeilen, texte):
        if ergebnis is None:
            assert zeile.startswith("ungültige Zahl in Worten: "), text
        else:
            assert str(ergebnis) == zeile, text
    assert [z for z, t in zip(ergebnisse, texte) if not t.endswith(" und so")] == \
        [w for w, t in zip(werte, texte) if not t.endswith(" und so")]
