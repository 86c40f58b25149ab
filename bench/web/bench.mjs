// The npm package against the two npm libraries that word German numbers,
// n2words and to-words (development dependencies of this benchmark only), in one
// Node process on the same numbers; then the module's size, the time until the
// package is ready, and where the peers' German differs from the dictionary's.
//   node bench/web/bench.mjs [--kurz] BUILD/web/npm/node.js
// --kurz runs each measurement on a few numbers, once: that it works, not how fast.
// All timed figures are the best of RUNS runs, the rows taken by turns.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { gzipSync } from "node:zlib";
import { toCardinal } from "n2words/de-DE";
import { ToWords } from "to-words";

const args = process.argv.slice(2);
const kurz = args.includes("--kurz");
const paket = path.resolve(args.find((a) => !a.startsWith("--")) ?? "build-test/web/npm/node.js");
const belvrano = await import(pathToFileURL(paket).href);
const toWords = new ToWords({ localeCode: "de-DE" });
const anzahl = kurz ? 2000 : 200_000;
const laeufe = kurz ? 1 : 7;

// Numbers that every peer takes (up to 2^53), as numbers: 9 digits, and 1 to 15 digits.
let saat = 20261226;
const zufall = () => (saat = (Math.imul(saat, 1103515245) + 12345) >>> 0) / 4294967296;
const reihe = (ziffern) => Array.from({ length: anzahl }, () => {
    const n = ziffern ?? 1 + Math.floor(zufall() * 15);
    return Math.floor(10 ** (n - 1) + zufall() * 9 * 10 ** (n - 1));
});
const mengen = [["9 Ziffern", reihe(9)], ["1 bis 15 Ziffern", reihe(null)]];

const kandidaten = [
    ["n2words toCardinal, je Zahl", (xs) => { for (const x of xs) toCardinal(x); }],
    ["to-words convert, je Zahl", (xs) => { for (const x of xs) toWords.convert(x); }],
    ["belvrano rechtschreibung, je Zahl", (xs) => { for (const x of xs) belvrano.rechtschreibung(x); }],
    ["belvrano rechtschreibung, eine Liste", (xs) => { belvrano.rechtschreibung(xs); }],
];

console.log(`Node ${process.version}, ${anzahl} Zahlen je Menge, bester von ${laeufe} Läufen (abwechselnd)\n`);
for (const [name, zahlen] of mengen) {
    for (const [, f] of kandidaten) f(zahlen.slice(0, 2000));  // the JIT warms up
    const beste = kandidaten.map(() => Infinity);
    for (let lauf = 0; lauf < laeufe; lauf++) {
        kandidaten.forEach(([, f], i) => {
            const start = performance.now();
            f(zahlen);
            beste[i] = Math.min(beste[i], performance.now() - start);
        });
    }
    console.log(`${name}`.padEnd(42) + "µs je Zahl".padStart(12) + "n2words / dies".padStart(16));
    kandidaten.forEach(([titel], i) => {
        const us = (beste[i] * 1000) / zahlen.length;
        const gegen = (beste[0] * 1000) / zahlen.length / us;
        console.log(`  ${titel}`.padEnd(42) + us.toFixed(3).padStart(12) + `${gegen.toFixed(2)}x`.padStart(16));
    });
    console.log();
}

// The module: raw and gzipped (-9), as a server would send it.
const wasm = readFileSync(path.join(path.dirname(paket), "belvrano.wasm"));
console.log(`belvrano.wasm: ${(wasm.length / 1024).toFixed(1)} KB, mit gzip -9 ${(gzipSync(wasm, { level: 9 }).length / 1024).toFixed(1)} KB`);

// Ready: import of the package until its first words, in a fresh Node each time
// (the start of Node itself not counted; it is shown for comparison).
const probe = `const t = performance.now(); const b = await import(${JSON.stringify(pathToFileURL(paket).href)});
b.rechtschreibung(42); console.log(performance.now() - t);`;
let bereit = Infinity, node = Infinity;
for (let lauf = 0; lauf < (kurz ? 1 : 10); lauf++) {
    bereit = Math.min(bereit, Number(execFileSync(process.execPath, ["--input-type=module", "-e", probe], { encoding: "utf8" })));
    const start = performance.now();
    execFileSync(process.execPath, ["-e", "0"]);
    node = Math.min(node, performance.now() - start);
}
console.log(`bereit (import bis zu den ersten Wörtern): ${bereit.toFixed(1)} ms; Start von Node allein: ${node.toFixed(0)} ms\n`);

// Where the peers write something else than the dictionary layout, by kind, on
// the numbers of 1 to 15 digits above and on large ones (bigint, up to 60 digits).
// Who is right (Duden): numbers below a million are one word in lower case;
// Million, Milliarde and the larger names are nouns, written apart, with a
// plural, and feminine ("eine Million"); "eins" stands only at the end
// ("hunderteins"), before a noun it is "ein" ("hunderteintausend", "hundertein
// Millionen"); the names above 10^27 are Quintillion, Quintilliarde and on
// (Wikipedia, "Zahlennamen", the long scale).
const gross = Array.from({ length: kurz ? 50 : 2000 }, () =>
    BigInt(Math.floor(1 + zufall() * 9)) * 10n ** BigInt(15 + Math.floor(zufall() * 45)) + BigInt(Math.floor(zufall() * 1e6)));
const arten = {
    n2words: [
        ["„eins“ vor „tausend“ (einhunderteinstausend)", (w) => /einstausend/.test(w)],
        ["„eins“ vor „Million“ und den größeren Namen (vierhunderteins Millionen)", (w) => /eins (Million|Milliard|Billion|Billiard|Trillion|Trilliard|Quadrillion|Quadrilliard)/.test(w)],
        ["kein Name ab 10^30 („undefined“)", (w) => /undefined/.test(w)],
    ],
    "to-words": [
        ["jedes Wort groß und getrennt (Zehn Tausend, Hundert Eins)", (w) => /[a-zäöüß] [A-ZÄÖÜ]/.test(w) || /^[A-ZÄÖÜ]/.test(w)],
        ["Million ohne Plural (Zwei Million)", (w) => /(Zwei|Drei|Vier|Fünf|Sechs|Sieben|Acht|Neun|Zehn|Elf|Zwölf|zig|zehn|Hundert) (Million|Milliarde|Billion)\b(?!en|n)/.test(w)],
        ["„Eins Million“ statt „eine Million“", (w) => /\bEins (Million|Milliarde|Billion|Billiarde|Trillion)/.test(w)],
        ["kein Name ab 10^30 (Tausend Quadrilliarde)", (w) => /(Tausend|Million|Milliarde|Billion|Billiarde) Quadrilliarde/.test(w)],
    ],
};
const peers = { n2words: (x) => toCardinal(x), "to-words": (x) => toWords.convert(x) };
console.log("Abweichungen von der Wörterbuchschreibung (belvrano rechtschreibung):");
for (const [peer, f] of Object.entries(peers)) {
    const alle = [...mengen[1][1], ...gross];
    let anders = 0;
    const zaehler = new Map(arten[peer].map(([art]) => [art, { zahl: 0, beispiel: null }]));
    let sonst = null;
    for (const x of alle) {
        let ihre;
        try { ihre = f(x); } catch (fehler) { ihre = `Fehler: ${fehler.message}`; }
        const unsere = belvrano.rechtschreibung(x);
        if (ihre === unsere) continue;
        anders++;
        let erkannt = false;
        for (const [art, passt] of arten[peer]) {
            if (!passt(ihre)) continue;
            erkannt = true;
            const z = zaehler.get(art);
            z.zahl++;
            z.beispiel ??= [x, ihre, unsere];
        }
        if (!erkannt) sonst ??= [x, ihre, unsere];
    }
    console.log(`  ${peer}: ${anders} von ${alle.length} anders`);
    for (const [art, { zahl, beispiel }] of zaehler) {
        if (zahl === 0) continue;
        const [x, ihre, unsere] = beispiel;
        const kuerzen = (t) => (t.length > 90 ? `${t.slice(0, 90)}…` : t);
        console.log(`    ${zahl}× ${art}\n      ${x}: „${kuerzen(ihre)}“ statt „${kuerzen(unsere)}“`);
    }
    if (sonst) console.log(`    sonst, etwa ${sonst[0]}: „${sonst[1]}“ statt „${sonst[2]}“`);
}
