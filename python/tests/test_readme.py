"""The examples of the README's section on Python and of the package's docstrings, as doctests."""

import doctest
import os
import re

import pytest

import belvrano


def readme():
    pfad = os.environ.get("BELVRANO_README") or os.path.join(os.path.dirname(__file__), "..", "..", "README.md")
    if not os.path.exists(pfad):
        pytest.skip("README.md nicht gefunden (BELVRANO_README setzen)")
    with open(pfad, encoding="utf-8") as datei:
        return datei.read()


def test_beispiele_der_readme():
    bloecke = re.findall(r"```pycon\n(.*?)```", readme(), re.S)
    assert len(bloecke) >= 2
    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    # One doctest of all blocks: each goes on with what the blocks before it imported.
    runner.run(parser.get_doctest("\n".join(bloecke), {}, "README", "README.md", 0))
    ergebnis = runner.summarize(verbose=False)
    assert ergebnis.failed == 0 and ergebnis.attempted >= 10


def test_beispiele_der_hilfe():
    ergebnis = doctest.testmod(belvrano, extraglobs={"Decimal": __import__("decimal").Decimal})
    assert ergebnis.failed == 0 and ergebnis.attempted >= 8
