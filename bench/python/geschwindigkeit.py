"""belvrano against num2words (python3-num2words, lang="de") on the same numbers, in one run:
one Python call per number, and one call per pandas Series of a million numbers (num2words
through Series.map, timed on 20,000 of them). Each Series is timed in a process of its own, its
first call (fresh memory) and the best of three.

    PYTHONPATH=<belvrano> /usr/bin/python3 bench/python/geschwindigkeit.py

Digits: the numbers have 1 to N digits, every length as often.
"""

import json
import subprocess
import sys
import time

import numpy as np
import pandas as pd
from num2words import num2words

import belvrano


def zahlen(anzahl, bis, seed=22):
    rng = np.random.default_rng(seed)
    laengen = rng.integers(1, bis + 1, anzahl)
    if bis <= 18:
        return rng.integers(0, 10**18, anzahl, dtype=np.int64) // (10 ** (18 - laengen)).astype(np.int64)
    return np.array([int("".join(map(str, rng.integers(0, 10, n)))) for n in laengen], dtype=object)


def je_zahl():
    liste = [int(x) for x in zahlen(200_000, 12)]
    start = time.perf_counter()
    for x in liste[:5_000]:
        num2words(x, lang="de")
    n2w = (time.perf_counter() - start) / 5_000
    beste = {}
    for name, form in (("rechtschreibung", belvrano.rechtschreibung), ("zahlwort", belvrano.zahlwort)):
        zeiten = []
        for _ in range(3):
            start = time.perf_counter()
            for x in liste:
                form(x)
            zeiten.append((time.perf_counter() - start) / len(liste))
        beste[name] = min(zeiten)
    print("Ein Aufruf je Zahl (1–12 Ziffern, 5000 mit num2words, 200000 mit belvrano, bester von 3):")
    print(f"  num2words(x, lang='de')       {n2w * 1e6:8.2f} µs")
    for name, zeit in beste.items():
        print(f"  belvrano.{name + '(x)':<20} {zeit * 1e6:8.2f} µs   {n2w / zeit:6.0f}× schneller")


def serie(bis):
    """Runs in a process of its own: one Series of a million, first call and best of three."""
    s = pd.Series(zahlen(1_000_000, bis))
    zeiten = []
    for _ in range(4):
        start = time.perf_counter()
        ergebnis = belvrano.zahlwort(s)
        zeiten.append(time.perf_counter() - start)
        del ergebnis
    probe = s.iloc[:20_000]
    start = time.perf_counter()
    probe.map(lambda x: num2words(int(x), lang="de"))
    n2w = (time.perf_counter() - start) / len(probe)
    print(json.dumps({"erster": zeiten[0], "bester": min(zeiten[1:]), "n2w": n2w}))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "serie":
        serie(int(sys.argv[2]))
        return
    je_zahl()
    print()
    print("Eine Serie von 1 000 000 Zahlen, belvrano.zahlwort(serie) (ein Kern), num2words über Series.map:")
    print("| Ziffern | erster Aufruf | bester von 3 | M Zahlen/s | num2words M Zahlen/s | schneller |")
    print("|---|---|---|---|---|---|")
    for bis in (3, 6, 9, 12, 18, 60):
        lauf = subprocess.run([sys.executable, __file__, "serie", str(bis)], capture_output=True, text=True,
                              check=True)
        w = json.loads(lauf.stdout)
        rate = 1e6 / w["bester"] / 1e6
        print(f"| 1–{bis} | {w['erster']:.3f} s | {w['bester']:.3f} s | {rate:.2f} | {1 / w['n2w'] / 1e6:.4f} | "
              f"{rate * w['n2w'] * 1e6:.0f}× |")


if __name__ == "__main__":
    main()
