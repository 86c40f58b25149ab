// The npm package belvrano in Node (18 and later): the module read from beside
// this file (Node's fetch reads no file: URLs). Browsers take index.js, so that
// no bundler meets node:fs.
import { readFile } from "node:fs/promises";
import { binde, BelvranoFehler } from "./core.js";

const belvrano = await binde(await readFile(new URL("./belvrano.wasm", import.meta.url)));

export const { zahlwort, rechtschreibung, betrag, ordnungszahl, jahr, ziffern, zahl } = belvrano;
export { BelvranoFehler };
