// German number words from Belvrano's engine: every form takes a text, a bigint
// or a whole number (or a list of them) and gives the words (or, for `zahl`,
// the digits) as strings. A refused input throws a BelvranoFehler with the German reason.

/** A number as a text ("12'003'123'011", "1.234,56", "-5"), a bigint or a safe whole number. */
export type Eingabe = string | bigint | number;

/** The options every form reads. */
export interface Grundoptionen {
    /** The Swiss spelling: "ss" for every "ß". */
    schweiz?: boolean;
}
/** Whether the first letter of the result is upper case. */
export interface Gross {
    gross?: boolean;
}
/** "zwo" for every "zwei", as on the telephone and the radio. */
export interface Zwo {
    zwo?: boolean;
}
export type Genus = "m" | "f" | "n";
export type Fall = "nom" | "gen" | "dat" | "akk";
export type Artikel = "bestimmt" | "unbestimmt" | "ohne";
export type Endung = "e" | "en" | "er" | "es" | "em";
export type Waehrung = "EUR" | "CHF" | "USD" | "GBP" | "JPY" | "SEK" | "NOK" | "DKK" | "CZK" | "PLN";
export type Cent = "worte" | "bruch" | "ohne";

export interface RechtschreibungOptionen extends Grundoptionen, Gross, Zwo {
    /** The gender of the noun that follows; with `fall`, 1 agrees with it ("eine", "einem"). */
    genus?: Genus;
    fall?: Fall;
}
export interface BetragOptionen extends Grundoptionen, Gross {
    /** The currency; without it the one the text names, else Euro. */
    waehrung?: Waehrung;
    /** How the cents are written: in words (default), as a fraction ("56/100") or not at all. */
    cent?: Cent;
}
export interface OrdnungszahlOptionen extends Grundoptionen, Gross {
    /** The ending of the ordinal ("dritten"); or genus, fall and artikel choose it. */
    endung?: Endung;
    genus?: Genus;
    fall?: Fall;
    artikel?: Artikel;
}
export interface ZiffernOptionen extends Grundoptionen, Gross, Zwo {}
export interface JahrOptionen extends Grundoptionen, Gross {}

/** For a list: whether a refused text throws (default) or gives an empty string. */
export interface Liste {
    fehler?: "raise" | "leer";
}

/** Refused input; `message` is the engine's German reason, `index` the place in a list. */
export declare class BelvranoFehler extends Error {
    readonly name: "BelvranoFehler";
    readonly index?: number;
}

/** The window's format: the words in lines of at most 254 characters, joined by "\n". */
export declare function zahlwort(zahl: Eingabe, optionen?: Grundoptionen): string;
export declare function zahlwort(zahlen: Iterable<Eingabe>, optionen?: Grundoptionen & Liste): string[];
/** As the dictionary writes it, on one line: "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf". */
export declare function rechtschreibung(zahl: Eingabe, optionen?: RechtschreibungOptionen): string;
export declare function rechtschreibung(zahlen: Iterable<Eingabe>, optionen?: RechtschreibungOptionen & Liste): string[];
/** An amount of money in words: "1.234,56" gives "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent". */
export declare function betrag(betrag: Eingabe, optionen?: BetragOptionen): string;
export declare function betrag(betraege: Iterable<Eingabe>, optionen?: BetragOptionen & Liste): string[];
/** The ordinal as one word: 3 gives "dritte". */
export declare function ordnungszahl(zahl: Eingabe, optionen?: OrdnungszahlOptionen): string;
export declare function ordnungszahl(zahlen: Iterable<Eingabe>, optionen?: OrdnungszahlOptionen & Liste): string[];
/** A year as it is spoken: 1980 gives "neunzehnhundertachtzig". */
export declare function jahr(zahl: Eingabe, optionen?: JahrOptionen): string;
export declare function jahr(zahlen: Iterable<Eingabe>, optionen?: JahrOptionen & Liste): string[];
/** Each digit as a word: "0171" gives "null eins sieben eins". */
export declare function ziffern(text: Eingabe, optionen?: ZiffernOptionen): string;
export declare function ziffern(texte: Iterable<Eingabe>, optionen?: ZiffernOptionen & Liste): string[];
/** Words back to digits: "minus drei Komma zwei fünf" gives "-3,25". */
export declare function zahl(worte: string, optionen?: Grundoptionen): string;
export declare function zahl(worte: Iterable<string>, optionen?: Grundoptionen & Liste): string[];
