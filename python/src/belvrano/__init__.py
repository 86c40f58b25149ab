"""Deutsche Zahlwörter: ganze Zahlen mit bis zu 60 Ziffern und Geldbeträge in Worten.

>>> import belvrano
>>> belvrano.rechtschreibung(1234)
'eintausendzweihundertvierunddreißig'
>>> belvrano.betrag("1.234,56 €")
'eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent'
>>> belvrano.ordnungszahl(101)
'einhunderterste'
>>> belvrano.zahl("zwölfhundert")
1200

Jede Funktion nimmt einen Wert (``int`` beliebiger Größe bis 60 Ziffern, ``str`` oder
``decimal.Decimal``) oder eine ganze Spalte: ein Iterable, ein NumPy-Array oder eine
pandas-Serie. Eine Spalte geht in einem Aufruf in die Bibliothek (die Schleife läuft in C++) und
kommt als Liste gleicher Länge zurück, eine Serie als Serie mit demselben Index und Namen. So
wandelt auch Dask jede Partition in einem Aufruf::

    ddf["zahl"].map_partitions(belvrano.zahlwort, meta=("zahl", object))

Was Belvrano nicht umwandelt, löst ``belvrano.Fehler`` aus (ein ``ValueError``) mit dem Grund
auf Deutsch; in einer Spalte ergibt ``fehler="leer"`` stattdessen einen leeren Text.

Ein ``float`` ist für Beträge abgelehnt: ein binärer Gleitkommawert trifft Cent nicht genau
(0.1 + 0.2 ist 0.30000000000000004). Beträge kommen als ``str`` oder ``decimal.Decimal``.

Alle Regeln der Schreibung stehen in der Bibliothek, dieselbe wie im Befehl ``zahlwort``.
"""

from __future__ import annotations

import numbers
from collections.abc import Iterable
from decimal import Decimal
from typing import TYPE_CHECKING, Any, Literal, Optional, Union, overload

from belvrano._belvrano import Fehler, eins, stapel

if TYPE_CHECKING:  # pragma: no cover
    import pandas

__all__ = ["Fehler", "zahlwort", "rechtschreibung", "betrag", "ordnungszahl", "jahr", "ziffern", "zahl"]
__version__ = "2.0"

Fehler.__module__ = "belvrano"

# The forms, as belvrano.h numbers them.
_ZAHLWORT, _RECHTSCHREIBUNG, _BETRAG, _ORDNUNGSZAHL, _JAHR, _ZIFFERN, _ZAHL = range(7)

# The forms that read a number without a sign: a negative number is refused rather than worded
# as its digits alone. (A form takes its place here out when the library reads signs in it.)
_OHNE_VORZEICHEN = {_ZAHLWORT, _RECHTSCHREIBUNG, _ORDNUNGSZAHL, _JAHR, _ZIFFERN}

_FLOAT_BETRAG = (
    "ein float ist für Beträge zu ungenau (0.1 + 0.2 ergibt 0.30000000000000004): "
    "den Betrag als str (\"1234,56\") oder decimal.Decimal angeben"
)

Zahl = Union[int, str, Decimal]
Spalte = Union[Iterable[Any], "pandas.Series"]
FehlerArt = Literal["raise", "leer"]


def _ist_na(wert: Any) -> bool:
    """Whether wert is pandas' missing value (pandas is not imported for it)."""
    return type(wert).__name__ == "NAType"


def _fehler(grund: str) -> Fehler:
    fehler = Fehler(grund)
    fehler.grund = grund
    fehler.eintrag = None
    return fehler


def _text(wert: Any, form: int) -> str:
    """The text of a value for the library, or belvrano.Fehler with the reason."""
    if isinstance(wert, str):
        return wert
    if form == _ZAHL:
        raise _fehler(f"ungültige Zahl in Worten: ein Text erwartet, nicht {type(wert).__name__}")
    if wert is None or _ist_na(wert) or (isinstance(wert, float) and wert != wert):
        raise _fehler("kein Wert")
    if isinstance(wert, bool):
        raise _fehler("ungültige Zahl: ein Wahrheitswert ist keine Zahl")
    if isinstance(wert, numbers.Integral):
        zahl = int(wert)
    elif isinstance(wert, Decimal):
        if not wert.is_finite():
            raise _fehler(f"ungültige Zahl: {wert}")
        if form == _BETRAG:
            return _betrag_text(wert)
        if wert != wert.to_integral_value():
            raise _fehler(f"ungültige Zahl: {wert} ist keine ganze Zahl")
        zahl = int(wert)
    elif isinstance(wert, numbers.Real):
        if form == _BETRAG:
            raise _fehler(_FLOAT_BETRAG)
        if not float(wert).is_integer() or abs(wert) > 2**53:
            raise _fehler(f"ungültige Zahl: {wert!r} ist keine ganze Zahl, die ein float genau trifft")
        zahl = int(wert)
    else:
        raise _fehler(f"ungültige Zahl: {type(wert).__name__} (erwartet: int, str oder decimal.Decimal)")
    if zahl < 0 and form in _OHNE_VORZEICHEN:
        raise _fehler(f"ungültige Zahl: {zahl} ist negativ")
    return str(zahl)


def _betrag_text(wert: Decimal) -> str:
    cent = wert.quantize(Decimal("0.01"))
    if cent != wert:
        raise _fehler(f"ungültiger Betrag: {wert} hat mehr als zwei Nachkommastellen")
    if wert == wert.to_integral_value():
        return f"{wert.to_integral_value():f}"
    return f"{cent:f}".replace(".", ",")


def _zahl(ziffern: str) -> Union[int, Decimal]:
    return Decimal(ziffern.replace(",", ".")) if "," in ziffern else int(ziffern)


def _ist_einzeln(wert: Any) -> bool:
    return isinstance(wert, (str, bytes, numbers.Number, Decimal)) or wert is None or _ist_na(wert)


def _umwandeln(form: int, wert: Any, optionen: tuple, fehler: str) -> Any:
    if fehler not in ("raise", "leer"):
        raise ValueError(f'fehler="raise" oder fehler="leer", nicht {fehler!r}')
    if _ist_einzeln(wert):
        try:
            ergebnis = eins(form, wert, optionen, _text)
        except Fehler:
            if fehler == "raise":
                raise
            return None if form == _ZAHL else ""
        return _zahl(ergebnis) if form == _ZAHL else ergebnis
    zu_zahl = _zahl if form == _ZAHL else None
    leer = fehler == "leer"
    serie = _serie(wert)
    if serie is None:
        return stapel(form, wert, optionen, leer, _text, zu_zahl)
    import numpy
    import pandas

    # An object array filled from the list, which pandas then takes as it is.
    werte = numpy.empty(len(serie), dtype=object)
    werte[:] = stapel(form, serie.to_numpy(), optionen, leer, _text, zu_zahl)
    return pandas.Series(werte, index=serie.index, name=serie.name, copy=False)


def _serie(wert: Any) -> Any:
    typ = type(wert)
    if typ.__name__ == "Series" and typ.__module__.startswith("pandas"):
        return wert
    return None


@overload
def zahlwort(zahl: Zahl, *, schweiz: bool = ..., zwo: bool = ..., genus: Optional[str] = ...,
             fall: Optional[str] = ..., fehler: FehlerArt = ...) -> str: ...
@overload
def zahlwort(zahl: Spalte, *, schweiz: bool = ..., zwo: bool = ..., genus: Optional[str] = ...,
             fall: Optional[str] = ..., fehler: FehlerArt = ...) -> Any: ...
def zahlwort(zahl, *, schweiz=False, zwo=False, genus=None, fall=None, fehler="raise"):
    """Die Zahl in Worten, wie das Fenster sie schreibt: Zeilen von höchstens 254 Zeichen,
    mit "\\n" verbunden, wie der Befehl ``zahlwort`` sie ausgibt. Von einem Text zählen nur die
    Ziffern, alle anderen Zeichen gliedern nur.

    >>> zahlwort("12'003'123'011")
    'zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf'

    schweiz: Schweizer Rechtschreibung, "ss" für jedes "ß". zwo, genus ("m", "f", "n") und fall
    ("nom", "gen", "dat", "akk"): die Formen von "zwei" und "ein", sobald die Bibliothek sie hat.
    fehler: "raise" (belvrano.Fehler, bei einer Spalte beim ersten abgelehnten Wert) oder "leer"
    (ein leerer Text für ihn).
    """
    optionen = (schweiz, zwo, False, genus, fall, None, None, None, None)
    if fehler == "raise" and (type(zahl) is int or type(zahl) is str):
        return eins(_ZAHLWORT, zahl, optionen, _text)
    return _umwandeln(_ZAHLWORT, zahl, optionen, fehler)


@overload
def rechtschreibung(zahl: Zahl, *, schweiz: bool = ..., zwo: bool = ..., gross: bool = ...,
                    genus: Optional[str] = ..., fall: Optional[str] = ..., fehler: FehlerArt = ...) -> str: ...
@overload
def rechtschreibung(zahl: Spalte, *, schweiz: bool = ..., zwo: bool = ..., gross: bool = ...,
                    genus: Optional[str] = ..., fall: Optional[str] = ..., fehler: FehlerArt = ...) -> Any: ...
def rechtschreibung(zahl, *, schweiz=False, zwo=False, gross=False, genus=None, fall=None, fehler="raise"):
    """Die Zahl in Worten, wie das Wörterbuch sie schreibt, auf einer Zeile: unter einer Million
    ein Wort, "Million" und die größeren Namen als eigene Wörter.

    >>> rechtschreibung(12_003_001)
    'zwölf Millionen dreitausendeins'

    Die Optionen wie bei zahlwort(); gross: den ersten Buchstaben groß.
    """
    optionen = (schweiz, zwo, gross, genus, fall, None, None, None, None)
    if fehler == "raise" and (type(zahl) is int or type(zahl) is str):
        return eins(_RECHTSCHREIBUNG, zahl, optionen, _text)
    return _umwandeln(_RECHTSCHREIBUNG, zahl, optionen, fehler)


@overload
def betrag(betrag: Zahl, *, waehrung: Optional[str] = ..., cent: str = ..., schweiz: bool = ...,
           gross: bool = ..., fehler: FehlerArt = ...) -> str: ...
@overload
def betrag(betrag: Spalte, *, waehrung: Optional[str] = ..., cent: str = ..., schweiz: bool = ...,
           gross: bool = ..., fehler: FehlerArt = ...) -> Any: ...
def betrag(betrag, *, waehrung=None, cent="worte", schweiz=False, gross=False, fehler="raise"):
    """Ein Geldbetrag in Worten, wie auf einer Quittung oder einem Scheck.

    >>> betrag("1.234,56 €")
    'eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent'
    >>> betrag(Decimal("5.50"), waehrung="CHF")
    'fünf Franken und fünfzig Rappen'

    betrag: ``str`` (wie man ihn schreibt, mit Währung davor oder dahinter), ``int`` oder
    ``decimal.Decimal``; ein ``float`` ist abgelehnt, weil er Cent nicht genau trifft.
    waehrung: der ISO-4217-Code ("EUR", "CHF"); None nimmt die Währung des Texts, sonst Euro.
    cent: "worte" (die Cent in Worten).
    """
    optionen = (schweiz, False, gross, None, None, None, None, waehrung, cent)
    if fehler == "raise" and (type(betrag) is int or type(betrag) is str):
        return eins(_BETRAG, betrag, optionen, _text)
    return _umwandeln(_BETRAG, betrag, optionen, fehler)


@overload
def ordnungszahl(zahl: Zahl, *, endung: Optional[str] = ..., genus: Optional[str] = ..., fall: Optional[str] = ...,
                 artikel: Optional[str] = ..., schweiz: bool = ..., gross: bool = ...,
                 fehler: FehlerArt = ...) -> str: ...
@overload
def ordnungszahl(zahl: Spalte, *, endung: Optional[str] = ..., genus: Optional[str] = ..., fall: Optional[str] = ...,
                 artikel: Optional[str] = ..., schweiz: bool = ..., gross: bool = ...,
                 fehler: FehlerArt = ...) -> Any: ...
def ordnungszahl(zahl, *, endung=None, genus=None, fall=None, artikel=None, schweiz=False, gross=False,
                 fehler="raise"):
    """Die Ordnungszahl als ein Wort, gebeugt wie nach "der/die/das".

    >>> ordnungszahl(101)
    'einhunderterste'

    endung ("e", "en", "er", "es", "em") oder genus, fall und artikel ("bestimmt",
    "unbestimmt", "ohne") wählen die Beugung, sobald die Bibliothek sie hat.
    """
    optionen = (schweiz, False, gross, genus, fall, artikel, endung, None, None)
    if fehler == "raise" and (type(zahl) is int or type(zahl) is str):
        return eins(_ORDNUNGSZAHL, zahl, optionen, _text)
    return _umwandeln(_ORDNUNGSZAHL, zahl, optionen, fehler)


@overload
def jahr(zahl: Zahl, *, schweiz: bool = ..., gross: bool = ..., fehler: FehlerArt = ...) -> str: ...
@overload
def jahr(zahl: Spalte, *, schweiz: bool = ..., gross: bool = ..., fehler: FehlerArt = ...) -> Any: ...
def jahr(zahl, *, schweiz=False, gross=False, fehler="raise"):
    """Eine Jahreszahl, wie man sie spricht (1980: "neunzehnhundertachtzig"), sobald die
    Bibliothek sie hat; bis dahin belvrano.Fehler "die Form jahr wird noch nicht unterstützt"."""
    optionen = (schweiz, False, gross, None, None, None, None, None, None)
    if fehler == "raise" and (type(zahl) is int or type(zahl) is str):
        return eins(_JAHR, zahl, optionen, _text)
    return _umwandeln(_JAHR, zahl, optionen, fehler)


@overload
def ziffern(text: Zahl, *, zwo: bool = ..., schweiz: bool = ..., gross: bool = ..., fehler: FehlerArt = ...) -> str: ...
@overload
def ziffern(text: Spalte, *, zwo: bool = ..., schweiz: bool = ..., gross: bool = ...,
            fehler: FehlerArt = ...) -> Any: ...
def ziffern(text, *, zwo=False, schweiz=False, gross=False, fehler="raise"):
    """Jede Ziffer als Wort, wie man eine Telefonnummer vorliest ("0171 234": "null eins sieben
    eins zwei drei vier"), sobald die Bibliothek es hat; bis dahin belvrano.Fehler."""
    optionen = (schweiz, zwo, gross, None, None, None, None, None, None)
    if fehler == "raise" and (type(text) is int or type(text) is str):
        return eins(_ZIFFERN, text, optionen, _text)
    return _umwandeln(_ZIFFERN, text, optionen, fehler)


@overload
def zahl(worte: str, *, fehler: FehlerArt = ...) -> Union[int, Decimal]: ...
@overload
def zahl(worte: Spalte, *, fehler: FehlerArt = ...) -> Any: ...
def zahl(worte, *, fehler="raise"):
    """Zahlwörter zurück in eine Zahl: ein ``int``, oder ein ``decimal.Decimal``, wenn die Wörter
    einen Dezimalteil haben. Liest jede Schreibung, die Belvrano schreibt, und wie man Zahlen von
    Hand schreibt ("zwoelfhundert", "eine Million und eins").

    >>> zahl("zwölf Millionen dreitausendeins")
    12003001

    fehler="leer" ergibt None für einen abgelehnten Wert.
    """
    return _umwandeln(_ZAHL, worte, (False, False, False, None, None, None, None, None, None), fehler)
