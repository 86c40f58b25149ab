// The npm package belvrano in browsers and their bundlers: German number words
// from the engine compiled to WebAssembly. The module lies beside this file;
// bundlers find it through the URL below. Node takes node.js instead.
import { binde, BelvranoFehler } from "./core.js";

const antwort = await fetch(new URL("./belvrano.wasm", import.meta.url));
if (!antwort.ok) throw new Error(`belvrano.wasm nicht geladen: ${antwort.status} ${antwort.statusText}`);
const belvrano = await binde(await antwort.arrayBuffer());

export const { zahlwort, rechtschreibung, betrag, ordnungszahl, jahr, ziffern, zahl } = belvrano;
export { BelvranoFehler };
