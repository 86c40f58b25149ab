"""Where num2words' German (python3-num2words, lang="de") differs from belvrano, by kind, with
counts and examples, on the same random numbers: cardinals and ordinals of 1 to 60 digits (a third
of them ending in zeros, as round numbers do), amounts of up to 16 digits and their cents.

    PYTHONPATH=<belvrano> /usr/bin/python3 bench/python/num2words_vergleich.py [ANZAHL]
"""

import collections
import random
import re
import sys
from decimal import Decimal

from num2words import num2words

import belvrano

SKALA = r"(?:[A-Za-z]*(?:illion|illiard))"

# The kinds of difference: the forms they occur in, how num2words' text shows them, num2words'
# text mended, and who is right, with the rule. A difference is of the kinds whose mending, all
# together, gives belvrano's text; what no mending explains is "sonst".
ARTEN = [
    ("eins vor einem Zahlnomen", {"kardinal", "ordinal", "betrag"},
     lambda n: re.search(r"eins ?(?=" + SKALA + ")", n, re.I),
     lambda n: re.sub(r"eins( ?)(?=" + SKALA + ")", r"ein\1", n, flags=re.I),
     "belvrano: vor einem Substantiv steht das unflektierte \"ein\", \"eins\" nur allein am Ende "
     "(Duden, Zahlwörter: \"hundertein Millionen\", \"hunderteins\"; canoo.net, ein/eins)"),
    ("\"einstausend\" für \"eintausend\"", {"kardinal", "ordinal", "betrag"},
     lambda n: "einstausend" in n, lambda n: n.replace("einstausend", "eintausend"),
     "belvrano: vor \"tausend\" steht \"ein\" (Duden: \"neunhunderteintausend\"); \"einstausend\" ist falsch"),
    ("getrennt und klein ab einer Million", {"ordinal"},
     lambda n: " " in n, lambda n: n.replace(" ", ""),
     "belvrano: eine Ordnungszahl ist ein Wort (Duden, Zusammenschreibung: \"zweimillionste\", "
     "\"der hunderttausendste\"); getrennt wären \"Million\", \"Billionen\" Substantive und groß"),
    ("ohne \"ein\" vor hundert, tausend, Million", {"ordinal"},
     lambda n: re.match(r"(hundert|tausend|(m|b|tr|quadr|quint|sext|sept|okt|non)illi)", n), lambda n: "ein" + n,
     "beide: Duden führt \"hundertste\", \"tausendste\", \"millionste\"; \"einhundertste\" ist "
     "die ausgeschriebene Form wie \"einhundert\" neben \"hundert\""),
    ("\"und null Cent\" bei ganzen Beträgen", {"betrag"},
     lambda n: n.endswith(" und null Cent"), lambda n: n[: -len(" und null Cent")],
     "beide richtig; auf Quittungen und Schecks steht ein ganzer Betrag ohne \"null Cent\""),
]
FLOAT = ("Cent oder Euro verloren im float",
         "belvrano: num2words nimmt den Betrag als float, der ab 2^53 Cent (etwa 90 Billionen Euro) "
         "nicht mehr genau ist; belvrano liest str oder Decimal genau")


def einordnen(form, n, b):
    arten = []
    for name, formen, zeigt, mendet, recht in ARTEN:
        if form in formen and zeigt(n):
            n = mendet(n)
            arten.append((name, recht))
    if n == b:
        return arten
    if form == "betrag":
        return [FLOAT]
    return [("sonst", "?")]


def zahlen(zufall, anzahl):
    for i in range(anzahl):
        laenge = zufall.randint(1, 60)
        text = str(zufall.randint(10 ** (laenge - 1), 10**laenge - 1))
        if i % 3 == 0:
            k = zufall.randint(1, laenge)
            text = text[:k] + "0" * (laenge - k)
        yield int(text)


def main():
    anzahl = int(sys.argv[1]) if len(sys.argv) > 1 else 20_000
    zufall = random.Random(22)
    faelle = []
    for x in zahlen(zufall, anzahl):
        faelle.append(("kardinal", x, num2words(x, lang="de"), belvrano.rechtschreibung(x)))
        faelle.append(("ordinal", x, num2words(x, lang="de", to="ordinal"), belvrano.ordnungszahl(x)))
    for _ in range(anzahl):
        betrag = Decimal(zufall.randint(0, 10 ** zufall.randint(1, 18))) / 100
        if zufall.random() < 0.3:
            betrag = betrag.to_integral_value()
        betrag = betrag.quantize(Decimal("0.01"))
        faelle.append(("betrag", betrag, num2words(float(betrag), lang="de", to="currency"),
                       belvrano.betrag(betrag)))
    gezaehlt = collections.Counter()
    beispiele = {}
    gleich = collections.Counter()
    for form, x, n, b in faelle:
        if n == b:
            gleich[form] += 1
            continue
        for name, recht in einordnen(form, n, b):
            gezaehlt[(form, name)] += 1
            beispiele.setdefault((form, name), (x, n, b, recht))
    print(f"{anzahl} Zahlen und {anzahl} Beträge; gleich: " +
          ", ".join(f"{form} {gleich[form]}" for form in ("kardinal", "ordinal", "betrag")))
    print("| Form | Unterschied | Anzahl | Beispiel | num2words | belvrano | wer hat recht |")
    print("|---|---|---|---|---|---|---|")
    kurz = lambda t: t if len(t) <= 60 else "…" + t[-59:]
    for (form, art), zahl in sorted(gezaehlt.items()):
        x, n, b, recht = beispiele[(form, art)]
        print(f"| {form} | {art} | {zahl} | {x} | {kurz(n)} | {kurz(b)} | {recht} |")

if __name__ == "__main__":
    main()
