// Makes the offline page: web/page/index.html with its style, its script and
// the WebAssembly module (base64) inside, one file that works from file:// and
// from any server. The Content-Security-Policy allows exactly this style and
// this script (by their hashes) and the module, and no request to anywhere.
//   node page.mjs WEB_SOURCE_DIR BELVRANO_WASM OUTPUT_HTML VERSION
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const [quelle, wasm, ausgabe, version] = process.argv.slice(2);
const lies = (datei) => readFileSync(path.join(quelle, datei), "utf8");

// core.js is an ES module with one export line at its end; in the page it is a
// function's body that gives what the line exports, so that its names stay its own.
const exportZeile = /^export \{([^}]*)\};\s*$/m;
const quelleCore = lies("src/core.js");
const namen = quelleCore.match(exportZeile)?.[1];
if (!namen) throw new Error("core.js: no export line at its end");
const core = quelleCore.replace(exportZeile, `return {${namen}};`);
if (/^\s*(export|import)\b/m.test(core)) throw new Error("core.js: import or export left for a classic script");
const skript = `const BELVRANO_WASM = "${readFileSync(wasm).toString("base64")}";
const {${namen}} = (() => {
${core}
})();
${lies("page/page.js")}`;
const stil = lies("page/page.css");
const hash = (text) => `'sha256-${createHash("sha256").update(text, "utf8").digest("base64")}'`;
const csp = [
    "default-src 'none'",
    `script-src ${hash(skript)} 'wasm-unsafe-eval'`,
    `style-src ${hash(stil)}`,
    "img-src data:",
    "base-uri 'none'",
    "form-action 'none'",
].join("; ");

const platz = { CSP: csp, STYLE: stil, SCRIPT: skript, VERSION: version };
const seite = lies("page/index.html").replace(/@(CSP|STYLE|SCRIPT|VERSION)@/g, (_, name) => platz[name]);
if (skript.includes("</script") || stil.includes("</style")) throw new Error("a closing tag inside the page's script or style");
mkdirSync(path.dirname(ausgabe), { recursive: true });
writeFileSync(ausgabe, seite);
