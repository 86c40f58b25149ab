"""The forms of belvrano from Python: worked cases, the values it takes and refuses, columns."""

import threading
from decimal import Decimal

import numpy as np
import pandas as pd
import pytest

import belvrano
from belvrano import Fehler

SECHZIG = "123456789012345678901234567890123456789012345678901234567890"


@pytest.mark.parametrize(
    "form, wert, optionen, ergebnis",
    [
        # The window's lines, as zahlwort prints them; "eine Million " ends in the blank that the
        # window puts behind a scale name.
        (belvrano.zahlwort, 1234, {}, "eintausend zweihundertvierunddreißig"),
        (belvrano.zahlwort, "12'003'123'011", {}, "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf"),
        (belvrano.zahlwort, 10**6, {}, "eine Million "),
        (belvrano.zahlwort, 0, {}, "null"),
        (belvrano.zahlwort, 1234, {"schweiz": True}, "eintausend zweihundertvierunddreissig"),
        (belvrano.zahlwort, Decimal("7"), {}, "sieben"),
        (belvrano.zahlwort, np.int64(21), {}, "einundzwanzig"),
        (belvrano.zahlwort, 3.0, {}, "drei"),
        # Dictionary layout (Duden: below a million one word, "Million" and above apart).
        (belvrano.rechtschreibung, 12_003_001, {}, "zwölf Millionen dreitausendeins"),
        (belvrano.rechtschreibung, 10**59, {}, "einhundert Nonilliarden"),
        (belvrano.rechtschreibung, "1'000'001", {}, "eine Million eins"),
        # Amounts (Betrag in Worten).
        (belvrano.betrag, "1.234,56 €", {}, "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent"),
        (belvrano.betrag, 12, {}, "zwölf Euro"),
        (belvrano.betrag, Decimal("5.50"), {"waehrung": "CHF"}, "fünf Franken und fünfzig Rappen"),
        (belvrano.betrag, Decimal("0.01"), {}, "null Euro und ein Cent"),
        (belvrano.betrag, Decimal("1E+3"), {}, "eintausend Euro"),
        (belvrano.betrag, Decimal("2.10"), {}, "zwei Euro und zehn Cent"),
        (belvrano.betrag, "5 CHF", {}, "fünf Franken"),
        (belvrano.betrag, "5,-", {"waehrung": "EUR", "cent": "worte"}, "fünf Euro"),
        (belvrano.betrag, "1'234.50", {"schweiz": True, "waehrung": "CHF"},
         "eintausendzweihundertvierunddreissig Franken und fünfzig Rappen"),
        # Ordinals (der/die/das erste …; Duden: ordinals written as one word).
        (belvrano.ordnungszahl, 101, {}, "einhunderterste"),
        (belvrano.ordnungszahl, 1_000_000, {}, "einmillionste"),
        (belvrano.ordnungszahl, "2000024", {}, "zweimillionenvierundzwanzigste"),
        # Words back to a number.
        (belvrano.zahl, "zwölfhundert", {}, 1200),
        (belvrano.zahl, "eine Million und eins", {}, 1_000_001),
        (belvrano.zahl, "neunzehnhundertfünfundsechzig", {}, 1965),
    ],
)
def test_beispiele(form, wert, optionen, ergebnis):
    assert form(wert, **optionen) == ergebnis


def test_sechzig_ziffern_in_zeilen_und_zurueck():
    zeilen = belvrano.zahlwort(SECHZIG)
    assert "\n" in zeilen and all(len(z) <= 254 for z in zeilen.split("\n"))
    assert belvrano.zahl(zeilen.replace("\n", " ")) == int(SECHZIG)
    assert belvrano.zahl(belvrano.rechtschreibung(int(SECHZIG))) == int(SECHZIG)
    assert type(belvrano.zahl("zwölf")) is int


@pytest.mark.parametrize(
    "aufruf, grund",
    [
        (lambda: belvrano.zahlwort("x"), "ungültige Zahl"),
        (lambda: belvrano.zahlwort(10**60), "zu große Zahl"),
        (lambda: belvrano.zahlwort(10**60, schweiz=True), "zu grosse Zahl"),
        (lambda: belvrano.zahlwort(-5), "ungültige Zahl: -5 ist negativ"),
        (lambda: belvrano.zahlwort(True), "ungültige Zahl: ein Wahrheitswert ist keine Zahl"),
        (lambda: belvrano.zahlwort(2.5), "ungültige Zahl: 2.5 ist keine ganze Zahl, die ein float genau trifft"),
        (lambda: belvrano.zahlwort(1e300), "ungültige Zahl: 1e+300 ist keine ganze Zahl, die ein float genau trifft"),
        (lambda: belvrano.zahlwort(Decimal("3.5")), "ungültige Zahl: 3.5 ist keine ganze Zahl"),
        (lambda: belvrano.zahlwort(None), "kein Wert"),
        (lambda: belvrano.zahlwort(b"12"), "ungültige Zahl: bytes (erwartet: int, str oder decimal.Decimal)"),
        (lambda: belvrano.betrag(12.5), belvrano._FLOAT_BETRAG),
        (lambda: belvrano.betrag(Decimal("1.005")), "ungültiger Betrag: 1.005 hat mehr als zwei Nachkommastellen"),
        (lambda: belvrano.betrag("-5"), "ungültiger Betrag: Minuszeichen „-“: ein Betrag ist nie negativ"),
        (lambda: belvrano.zahl(12), "ungültige Zahl in Worten: ein Text erwartet, nicht int"),
        (lambda: belvrano.zahl("zwoelf x"), "ungültige Zahl in Worten: unbekanntes Wort „x“"),
    ],
)
def test_fehler(aufruf, grund):
    with pytest.raises(Fehler) as fehler:
        aufruf()
    assert str(fehler.value) == grund
    assert fehler.value.grund == grund and fehler.value.eintrag is None
    assert isinstance(fehler.value, ValueError)


def test_float_fuer_betraege_in_spalten_abgelehnt():
    with pytest.raises(Fehler, match="float ist für Beträge zu ungenau"):
        belvrano.betrag(pd.Series([0.1, 0.2]))
    assert belvrano.betrag(np.array([0.1, 2.0]), fehler="leer") == ["", ""]


# What the library does not have yet is refused with its reason, never worded without the option.
@pytest.mark.parametrize(
    "aufruf, grund",
    [
        (lambda w: belvrano.jahr(w), "die Form jahr wird noch nicht unterstützt"),
        (lambda w: belvrano.ziffern(w), "die Form ziffern wird noch nicht unterstützt"),
        (lambda w: belvrano.zahlwort(w, zwo=True), "die Option zwo wird noch nicht unterstützt"),
        (lambda w: belvrano.rechtschreibung(w, gross=True), "die Option gross wird noch nicht unterstützt"),
        (lambda w: belvrano.rechtschreibung(w, genus="f"), "die Option genus wird noch nicht unterstützt"),
        (lambda w: belvrano.ordnungszahl(w, endung="en"), "die Option endung wird noch nicht unterstützt"),
        (lambda w: belvrano.ordnungszahl(w, artikel="ohne"), "die Option artikel wird noch nicht unterstützt"),
        (lambda w: belvrano.betrag(w, waehrung="USD"), "die Währung USD wird noch nicht unterstützt"),
        (lambda w: belvrano.betrag(w, cent="bruch"), "die Option cent=bruch wird noch nicht unterstützt"),
    ],
)
def test_noch_nicht(aufruf, grund):
    for wert in (21, [21, 22]):
        with pytest.raises(Fehler) as fehler:
            aufruf(wert)
        assert str(fehler.value) == grund


def test_spalten_aller_art():
    erwartet = ["null", "eins", "zwei"]
    assert belvrano.zahlwort([0, 1, 2]) == erwartet
    assert belvrano.zahlwort(("0", "1", "2")) == erwartet
    assert belvrano.zahlwort(x for x in range(3)) == erwartet
    assert belvrano.zahlwort([]) == []
    for typ in (np.int8, np.int16, np.int32, np.int64, np.uint8, np.uint16, np.uint32, np.uint64):
        assert belvrano.zahlwort(np.arange(3, dtype=typ)) == erwartet, typ
    # A big-endian array and one that is not contiguous go through its items.
    assert belvrano.zahlwort(np.arange(3, dtype=">i8")) == erwartet
    assert belvrano.zahlwort(np.arange(6)[::2]) == ["null", "zwei", "vier"]
    assert belvrano.zahlwort(np.array([2**64 - 1], dtype=np.uint64)) == [belvrano.zahlwort(2**64 - 1)]
    assert belvrano.zahlwort(np.array([-1, 1]), fehler="leer") == ["", "eins"]
    gemischt = [10**40, "7", Decimal(8), np.int64(9), 10.0, 2**63, -(2**70)]
    assert belvrano.rechtschreibung(gemischt, fehler="leer") == [
        belvrano.rechtschreibung(10**40), "sieben", "acht", "neun", "zehn", belvrano.rechtschreibung(2**63), ""]
    assert belvrano.zahl(["eins", "zwölf Millionen", "x", None, 12], fehler="leer") == [1, 12_000_000, None, None, None]
    assert belvrano.zahl(np.array([1, 2]), fehler="leer") == [None, None]
    # The words of small numbers are made once per call and shared: the same as made one by one.
    for schweiz in (False, True):
        klein = list(range(12_000)) * 2
        assert belvrano.rechtschreibung(klein, schweiz=schweiz) == [
            belvrano.rechtschreibung(str(i), schweiz=schweiz) for i in klein]
        assert belvrano.ordnungszahl(np.array(klein)) == [belvrano.ordnungszahl(str(i)) for i in klein]


def test_serie_mit_index_und_namen():
    serie = pd.Series([12, 7, 1_000_001], index=["a", "b", "c"], name="betrag")
    worte = belvrano.rechtschreibung(serie)
    assert isinstance(worte, pd.Series)
    assert list(worte.index) == ["a", "b", "c"] and worte.name == "betrag" and worte.dtype == object
    assert list(worte) == ["zwölf", "sieben", "eine Million eins"]
    assert belvrano.zahl(worte).tolist() == [12, 7, 1_000_001]
    # A Series with a missing value (pandas' nullable integers) and a gap in its index.
    luecke = pd.Series([1, None, 3], dtype="Int64", index=[10, 20, 30])
    assert belvrano.zahlwort(luecke, fehler="leer").to_dict() == {10: "eins", 20: "", 30: "drei"}
    leer = belvrano.zahlwort(pd.Series([], dtype="int64", name="zahl"))
    assert len(leer) == 0 and leer.name == "zahl"


def test_fehler_in_spalten():
    with pytest.raises(Fehler) as fehler:
        belvrano.zahlwort(["1", "2", "x", None])
    assert str(fehler.value) == "Eintrag 2: ungültige Zahl"
    assert fehler.value.grund == "ungültige Zahl" and fehler.value.eintrag == 2
    with pytest.raises(Fehler, match="^Eintrag 5000: kein Wert$"):
        belvrano.zahlwort([1] * 5000 + [None])
    assert belvrano.zahlwort(["1", "x", None, -2, 10**61], fehler="leer") == ["eins", "", "", "", ""]
    with pytest.raises(ValueError, match="fehler="):
        belvrano.zahlwort([1], fehler="ignorieren")
    # One value: fehler="leer" as for a column.
    assert belvrano.zahlwort("x", fehler="leer") == "" and belvrano.zahl("x", fehler="leer") is None
    with pytest.raises(Fehler, match="die Währung XYZ wird noch nicht unterstützt"):
        belvrano.betrag(["1"], waehrung="XYZ", fehler="leer")


def test_viele_threads_zugleich():
    zahlen = [str(i * 7_919_000_011 + i) * (1 + i % 5) for i in range(20_000)]
    erwartet = belvrano.rechtschreibung(zahlen, fehler="leer")
    einzeln = [belvrano.rechtschreibung(z) if e else "" for z, e in zip(zahlen[:2000], erwartet)]
    abweichungen = []

    def arbeit(n):
        for _ in range(3):
            if belvrano.rechtschreibung(zahlen, fehler="leer", schweiz=n % 2 == 1) != (
                    erwartet if n % 2 == 0 else [e.replace("ß", "ss") for e in erwartet]):
                abweichungen.append(n)
            if [belvrano.rechtschreibung(z) if e else "" for z, e in zip(zahlen[:2000], erwartet)] != einzeln:
                abweichungen.append(-n)

    threads = [threading.Thread(target=arbeit, args=(n,)) for n in range(16)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert abweichungen == []


def test_hilfe_liest_sich():
    text = belvrano.__doc__
    assert "belvrano.Fehler" in text and "fehler=\"leer\"" in text
    for name in belvrano.__all__:
        assert getattr(belvrano, name).__doc__, name
    assert belvrano.Fehler.__module__ == "belvrano" and issubclass(belvrano.Fehler, ValueError)
