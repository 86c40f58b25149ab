// The npm package words 100,000 random inputs per form exactly as zahlwort of the
// same build does (one zahlwort run per form), refusals and their reasons included,
// one text at a time and as one list.
import assert from "node:assert/strict";
import { test } from "node:test";
import { belvrano, ergebnisOderGrund, zahlwort } from "./helfer.mjs";

const anzahl = 100_000;

// A small seeded generator, so that a failure comes again with the same inputs.
function zufall(saat) {
    let s = saat >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = Math.imul(s ^ (s >>> 15), 1 | s);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const wahl = (r, liste) => liste[Math.floor(r() * liste.length)];

// Digits of 1 to 62 (a few too many), mostly in groups of three with a mark
// between them, at times with other characters or a sign or a decimal part.
function ziffernText(r) {
    const laenge = r() < 0.03 ? 61 + Math.floor(r() * 2) : 1 + Math.floor(r() ** 2 * 60);
    let ziffern = String(1 + Math.floor(r() * 9));
    for (let i = 1; i < laenge; i++) ziffern += r() < 0.3 ? "0" : String(Math.floor(r() * 10));
    const marke = wahl(r, ["", "", "'", ".", " ", "’", "x"]);
    let text = "";
    for (let i = 0; i < ziffern.length; i++) {
        if (i > 0 && (ziffern.length - i) % 3 === 0) text += marke;
        text += ziffern[i];
    }
    if (r() < 0.1) text = wahl(r, ["-", "+", "−", "a", " "]) + text;
    if (r() < 0.1) text += wahl(r, [",5", ",25", ".5", "-", "%", "abc"]);
    return text;
}
function betragText(r) {
    const einheiten = ziffernText(r).replace(/[^0-9'. ]/g, "").replace(/^[ .']+/, "") || "0";
    const cent = wahl(r, ["", ",5", ",56", ".05", ",–", ",-", ",123", ""]);
    return wahl(r, ["", "", "€ ", "EUR ", "CHF ", "Fr. "]) + einheiten + cent + wahl(r, ["", "", " €", " Euro", " CHF", " SFr."]);
}

const formen = [
    ["zahlwort", [], belvrano.zahlwort, ziffernText, undefined],
    ["rechtschreibung", ["--rechtschreibung"], belvrano.rechtschreibung, ziffernText, undefined],
    ["rechtschreibung, Schweiz", ["--rechtschreibung", "--schweiz"], belvrano.rechtschreibung, ziffernText, { schweiz: true }],
    ["betrag", ["--betrag"], belvrano.betrag, betragText, undefined],
    ["betrag in Franken", ["--betrag", "--waehrung=CHF"], belvrano.betrag, betragText, { waehrung: "CHF" }],
    ["ordnungszahl", ["--ordnungszahl"], belvrano.ordnungszahl, ziffernText, undefined],
    ["jahr", ["--jahr"], belvrano.jahr, (r) => (r() < 0.8 ? String(Math.floor(r() * 1e4)) : ziffernText(r)), undefined],
    ["ziffern", ["--ziffern"], belvrano.ziffern, ziffernText, undefined],
    // Words of every layout, some changed so that they are refused.
    ["zahl", ["--zahl"], belvrano.zahl, (r) => {
        const n = ziffernText(r).replace(/\D/g, "").slice(0, 60) || "0";
        let worte = wahl(r, [belvrano.rechtschreibung, belvrano.zahlwort, belvrano.ordnungszahl])(n).replaceAll("\n", " ");
        if (r() < 0.2) worte = worte.toUpperCase();
        if (r() < 0.1) worte = worte.replace("e", wahl(r, ["", "x", "\u200B", "ä"]));
        return worte;
    }, undefined],
];

for (const [name, optionen, form, erzeuge, jsOptionen] of formen) {
    test(`${name}: wie zahlwort ${optionen.join(" ")}`, () => {
        const r = zufall(name.length * 7919);
        const texte = Array.from({ length: anzahl }, () => erzeuge(r));
        const ausgabe = zahlwort(optionen, texte);
        let erwartet;
        if (optionen.length === 0) {
            // The window's format may take several lines: zahlwort --echo puts each text before its lines.
            const echo = zahlwort(["--echo"], texte);
            erwartet = [];
            let i = 0;
            for (const zeile of echo) {
                if (i < texte.length && zeile === texte[i]) { erwartet.push([]); i++; }
                else erwartet[erwartet.length - 1].push(zeile);
            }
            erwartet = erwartet.map((zeilen) => zeilen.join("\n"));
        } else {
            erwartet = ausgabe;
        }
        assert.equal(erwartet.length, texte.length, "eine Ausgabe je Text");
        let abweichungen = 0;
        for (let i = 0; i < texte.length; i++) {
            const ergebnis = ergebnisOderGrund(form, texte[i], jsOptionen);
            if (ergebnis !== erwartet[i] && abweichungen++ < 5)
                assert.fail(`${JSON.stringify(texte[i])}: ${JSON.stringify(ergebnis)} statt ${JSON.stringify(erwartet[i])}`);
        }
        // The same texts as one list: refused ones give an empty string.
        const liste = form(texte, { ...jsOptionen, fehler: "leer" });
        const einzeln = texte.map((t) => { try { return form(t, jsOptionen); } catch { return ""; } });
        assert.deepEqual(liste, einzeln);
        const abgelehnt = einzeln.filter((x) => x === "").length;
        // Both kinds are among them: texts worded and texts refused.
        assert.ok(abgelehnt > 0 && abgelehnt < texte.length * 0.9, `${abgelehnt} von ${texte.length} abgelehnt`);
    });
}
