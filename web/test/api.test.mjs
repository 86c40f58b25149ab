// The npm package's functions: the worked cases of every form, the inputs it
// takes (text, bigint, number, lists), its errors, and texts that make the
// module's memory grow.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import { belvrano } from "./helfer.mjs";

const { zahlwort, rechtschreibung, betrag, ordnungszahl, jahr, ziffern, zahl, BelvranoFehler } = belvrano;

function fall(form, eingabe, optionen, erwartet) {
    assert.equal(form(eingabe, optionen), erwartet, `${form.name}(${String(eingabe)}, ${JSON.stringify(optionen)})`);
}
function abgelehnt(aufruf, grund) {
    assert.throws(aufruf, (f) => f instanceof BelvranoFehler && f instanceof Error && f.name === "BelvranoFehler" &&
        (grund instanceof RegExp ? grund.test(f.message) : f.message === grund));
}

describe("die Formen, die die Engine hat", () => {
    test("Zahl wie im Fenster: Zeilen mit \\n verbunden", () => {
        fall(zahlwort, "12'003'123'011", undefined, "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf");
        const neunen = zahlwort("9".repeat(60));
        assert.equal(neunen.split("\n").length, 4);
        assert.ok(neunen.split("\n").every((zeile) => zeile.length <= 254));
        abgelehnt(() => zahlwort("x"), "ungültige Zahl");
        abgelehnt(() => zahlwort("1".repeat(61)), "zu große Zahl");
        abgelehnt(() => zahlwort("1".repeat(61), { schweiz: true }), "zu grosse Zahl");
    });
    test("Wörterbuch, mit bigint bis 60 Ziffern", () => {
        fall(rechtschreibung, 10n ** 30n, undefined, "eine Quintillion");
        fall(rechtschreibung, 2n ** 64n - 1n, undefined,
            "achtzehn Trillionen vierhundertsechsundvierzig Billiarden siebenhundertvierundvierzig Billionen " +
            "dreiundsiebzig Milliarden siebenhundertneun Millionen fünfhunderteinundfünfzigtausendsechshundertfünfzehn");
        fall(rechtschreibung, 12003123011, undefined, "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf");
    });
    test("Betrag, mit Währung und Schweizer Schreibung", () => {
        fall(betrag, "1.234,56", undefined, "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent");
        fall(betrag, 1, undefined, "ein Euro");
        fall(betrag, "1'000.50", { waehrung: "CHF", schweiz: true }, "eintausend Franken und fünfzig Rappen");
        abgelehnt(() => betrag("12,345"), "ungültiger Betrag: „12,345“ hat mehr als zwei Nachkommastellen");
    });
    test("Ordnungszahl als ein Wort", () => {
        for (const [n, worte] of [[1, "erste"], [101, "einhunderterste"], [1000000, "einmillionste"],
            [1000001, "einemillionerste"], [2000024, "zweimillionenvierundzwanzigste"]])
            fall(ordnungszahl, n, undefined, worte);
    });
    test("Wörter zurück in Ziffern", () => {
        fall(zahl, "zweihundertdreiundvierzig", undefined, "243");
        fall(zahl, "Neunzehnhundertfünfundsechzig", undefined, "1965");
        fall(zahl, rechtschreibung(2n ** 64n - 1n), undefined, "18446744073709551615");
        // Reasons quote what they refuse in „“ (three bytes each), other characters as code points.
        abgelehnt(() => zahl("ein\u200Bs"), "ungültige Zahl in Worten: unbekanntes Wort „ein\\u200Bs“");
        abgelehnt(() => zahl("dreiß😀"), "ungültige Zahl in Worten: unbekanntes Wort „dreiß\\U0001F600“");
    });
});

describe("was die Funktionen nehmen", () => {
    test("Text, bigint und ganze Zahl geben dasselbe", () => {
        assert.equal(rechtschreibung("4711"), rechtschreibung(4711n));
        assert.equal(rechtschreibung(4711), rechtschreibung(4711n));
        assert.equal(rechtschreibung(Number.MAX_SAFE_INTEGER), rechtschreibung(2n ** 53n - 1n));
    });
    test("eine Kommazahl oder eine ungenaue number wird abgelehnt, nicht gerundet", () => {
        abgelehnt(() => betrag(0.1 + 0.2), /^keine ganze Zahl: 0\.30000000000000004/);
        abgelehnt(() => rechtschreibung(2 ** 53 + 2), /^ungenaue Zahl/);
        abgelehnt(() => rechtschreibung(NaN), /^keine ganze Zahl/);
        abgelehnt(() => rechtschreibung({}), "keine Zahl und kein Text: object");
        abgelehnt(() => rechtschreibung(undefined), "keine Zahl und kein Text: undefined");
    });
    test("eine unbekannte Option oder ein Wert der Engine, den sie nicht kennt, wird abgelehnt", () => {
        abgelehnt(() => zahlwort(1, { schwiez: true }), "unbekannte Option: schwiez");
        abgelehnt(() => zahlwort(1, "schweiz"), "Optionen müssen ein Objekt sein, nicht string");
        abgelehnt(() => zahlwort(1, { schweiz: "nein" }), 'schweiz muss true oder false sein, nicht "nein"');
        abgelehnt(() => betrag(1, { waehrung: "XYZ" }), /XYZ/);
        abgelehnt(() => betrag(["1", "2"], { waehrung: "XYZ" }), /XYZ/);
        abgelehnt(() => rechtschreibung(1, { genus: "x" }), /./);
        abgelehnt(() => rechtschreibung(1, { genus: "m\0f" }), /NUL/);
        abgelehnt(() => rechtschreibung(1, { genus: "m".repeat(300) }), /^zu langer Wert von genus/);
        abgelehnt(() => rechtschreibung([1], { fehler: "ignorieren" }), /^unbekannte Art für fehler/);
    });
    test("eine Liste gibt eine Liste, wie jeder Text für sich", () => {
        const texte = Array.from({ length: 5000 }, (_, i) => String((i * 7919 + 12345) ** 2));
        assert.deepEqual(rechtschreibung(texte), texte.map((t) => rechtschreibung(t)));
        assert.deepEqual(zahlwort([]), []);
        function* erzeugt() { yield 1; yield 2n; yield "3"; }
        assert.deepEqual(ordnungszahl(erzeugt()), ["erste", "zweite", "dritte"]);
        assert.deepEqual(betrag(["1", "x", "2"], { fehler: "leer" }), ["ein Euro", "", "zwei Euro"]);
        assert.throws(() => betrag(["1", "x", "2"]), (f) => f instanceof BelvranoFehler && f.index === 1 &&
            f.message.startsWith("ungültiger Betrag"));
    });
    test("lange Texte: der Speicher des Moduls wächst, die Ergebnisse bleiben richtig", () => {
        const lang = "'".repeat(3_000_000) + "12";
        assert.equal(zahlwort(lang), "zwölf");
        assert.deepEqual(zahlwort(["1" + "'".repeat(2_000_000) + "0", "7"]), ["zehn", "sieben"]);
        assert.equal(zahlwort("12'003'123'011"), "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf");
    });
});

// The forms of numbers before a noun, years, digits and currencies: the worked cases as zahlwort words them.
const formenVorNomen = [
    ["Vorzeichen und Komma", [
        [rechtschreibung, "-5", undefined, "minus fünf"], [rechtschreibung, "3,5", undefined, "drei Komma fünf"],
        [rechtschreibung, "0,25", undefined, "null Komma zwei fünf"], [rechtschreibung, "-0", undefined, "null"],
        [zahl, "minus drei Komma zwei fünf", undefined, "-3,25"]]],
    ["Jahr", [
        [jahr, 1100, undefined, "elfhundert"], [jahr, 1980, undefined, "neunzehnhundertachtzig"],
        [jahr, 1909, undefined, "neunzehnhundertneun"], [jahr, 812, undefined, "achthundertzwölf"],
        [jahr, 2026, undefined, "zweitausendsechsundzwanzig"], [jahr, 10000, undefined, "zehntausend"],
        [jahr, 0, undefined, "null"]]],
    ["Ziffern", [
        [ziffern, "0171 234", undefined, "null eins sieben eins zwei drei vier"]]],
    ["zwo", [
        [ziffern, "22", { zwo: true }, "zwo zwo"], [rechtschreibung, 22, { zwo: true }, "zwoundzwanzig"],
        [rechtschreibung, 200, { zwo: true }, "zwohundert"], [rechtschreibung, 2000, { zwo: true }, "zwotausend"],
        [rechtschreibung, 2000000, { zwo: true }, "zwo Millionen"]]],
    // Duden, Grammatik der Zahladjektive: "ein" wird wie der unbestimmte Artikel gebeugt.
    ["Genus und Fall", [
        [rechtschreibung, 1, { genus: "m" }, "ein"], [rechtschreibung, 1, { genus: "f" }, "eine"],
        [rechtschreibung, 1, { genus: "n" }, "ein"], [rechtschreibung, 1, { genus: "m", fall: "akk" }, "einen"],
        [rechtschreibung, 1, { genus: "m", fall: "dat" }, "einem"], [rechtschreibung, 1, { genus: "f", fall: "dat" }, "einer"],
        [rechtschreibung, 1, { genus: "m", fall: "gen" }, "eines"], [rechtschreibung, 1, { genus: "f", fall: "gen" }, "einer"],
        [rechtschreibung, 2, { fall: "gen" }, "zweier"], [rechtschreibung, 3, { fall: "gen" }, "dreier"]]],
    // Duden: schwache Beugung nach dem bestimmten Artikel ("am dritten Mai").
    ["Endung der Ordnungszahl", [
        [ordnungszahl, 3, { endung: "e" }, "dritte"], [ordnungszahl, 3, { endung: "en" }, "dritten"],
        [ordnungszahl, 3, { endung: "er" }, "dritter"], [ordnungszahl, 3, { endung: "es" }, "drittes"],
        [ordnungszahl, 3, { endung: "em" }, "drittem"], [ordnungszahl, 101, { endung: "e" }, "einhunderterste"],
        [ordnungszahl, 2000000, { endung: "e" }, "zweimillionste"],
        [ordnungszahl, 3, { genus: "m", fall: "dat", artikel: "bestimmt" }, "dritten"]]],
    ["Cent als Bruch", [
        [betrag, "1000,56", { cent: "bruch" }, "eintausend Euro 56/100"], [betrag, "1000", { cent: "ohne" }, "eintausend Euro"]]],
    ["Währungen", [
        [betrag, "1", { waehrung: "SEK" }, "eine Krone"], [betrag, "21", { waehrung: "SEK" }, "einundzwanzig Kronen"],
        [betrag, "1", { waehrung: "GBP" }, "ein Pfund"],
        [betrag, "$1,234.56", undefined, "eintausendzweihundertvierunddreißig Dollar und sechsundfünfzig Cent"]]],
    ["Großer Anfangsbuchstabe", [
        [rechtschreibung, 1200, { gross: true }, "Eintausendzweihundert"], [betrag, "1200", { gross: true }, "Eintausendzweihundert Euro"]]],
];
describe("die Formen vor einem Nomen, Jahre, Ziffern und Währungen", () => {
    for (const [titel, faelle] of formenVorNomen) {
        test(titel, () => {
            for (const [form, eingabe, optionen, erwartet] of faelle) fall(form, eingabe, optionen, erwartet);
        });
    }
    test("ohne Cent wird ein Betrag mit Cent abgelehnt", () => {
        abgelehnt(() => betrag("1000,56", { cent: "ohne" }), /./);
    });
});
