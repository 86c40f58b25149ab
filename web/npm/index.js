// The npm package belvrano: German number words from the engine compiled to
// WebAssembly, in Node (18 and later) and in browsers. The module lies beside
// this file; bundlers find it through the URL below.
import { binde, BelvranoFehler } from "./core.js";

const adresse = new URL("./belvrano.wasm", import.meta.url);

async function bytes() {
    // Node's fetch reads no file: URLs; the check of process comes first, so that
    // a browser never touches node:fs.
    if (adresse.protocol === "file:" && typeof process === "object" && process.versions?.node) {
        const { readFile } = await import("node:fs/promises");
        return readFile(adresse);
    }
    const antwort = await fetch(adresse);
    if (!antwort.ok) throw new Error(`belvrano.wasm nicht geladen: ${antwort.status} ${antwort.statusText}`);
    return antwort.arrayBuffer();
}

const belvrano = await binde(await bytes());

export const { zahlwort, rechtschreibung, betrag, ordnungszahl, jahr, ziffern, zahl } = belvrano;
export { BelvranoFehler };
