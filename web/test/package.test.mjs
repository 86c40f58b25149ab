// The npm tarball: what it holds, that packing again gives the same bytes, that it
// installs into an empty folder with nothing fetched and works from a five-line
// script, and that its TypeScript declarations accept the right calls and refuse wrong ones.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";
import { fileURLToPath } from "node:url";
import { web } from "./helfer.mjs";

const tarball = process.env.BELVRANO_TARBALL;
const hier = path.dirname(fileURLToPath(import.meta.url));
const ordner = mkdtempSync(path.join(tmpdir(), "belvrano-npm-"));
after(() => rmSync(ordner, { recursive: true, force: true }));
// npm with a registry that answers nothing: an install that tried to fetch would fail.
const npm = (args, cwd) => execFileSync("npm", [...args, "--registry=http://127.0.0.1:9/", "--offline",
    "--no-audit", "--no-fund", "--loglevel=error"], { cwd, encoding: "utf8", env: { ...process.env, npm_config_update_notifier: "false" } });
const sha = (datei) => createHash("sha256").update(readFileSync(datei)).digest("hex");

test("der Tarball enthält das Modul, die Bindung und die Deklarationen, und nichts sonst", () => {
    const dateien = execFileSync("tar", ["-tzf", tarball], { encoding: "utf8" }).trim().split("\n").sort();
    assert.deepEqual(dateien, ["package/README.md", "package/belvrano.wasm", "package/core.js", "package/index.d.ts",
        "package/index.js", "package/node.js", "package/package.json"]);
    const paket = JSON.parse(execFileSync("tar", ["-xzOf", tarball, "package/package.json"], { encoding: "utf8" }));
    assert.equal(paket.type, "module");
    assert.equal(paket.dependencies, undefined);
    assert.equal(paket.engines.node, ">=18");
});

test("npm pack gibt wieder dieselben Bytes", () => {
    const zweiter = path.join(ordner, "pack");
    execFileSync("mkdir", ["-p", zweiter]);
    npm(["pack", "--pack-destination", zweiter], path.join(web, "npm"));
    assert.equal(sha(path.join(zweiter, path.basename(tarball))), sha(tarball));
});

test("in einen leeren Ordner installiert, ohne Netz, und aus fünf Zeilen benutzt", () => {
    const nutzer = path.join(ordner, "nutzer");
    execFileSync("mkdir", ["-p", nutzer]);
    // Without a package.json of its own, npm would install into the nearest folder above that has one.
    writeFileSync(path.join(nutzer, "package.json"), '{ "private": true }\n');
    npm(["install", tarball], nutzer);
    writeFileSync(path.join(nutzer, "probe.mjs"), [
        'import { zahlwort, betrag, BelvranoFehler } from "belvrano";',
        'console.log(zahlwort(42));',
        'console.log(betrag("1.234,56"));',
        'try { betrag("12,345"); } catch (f) { console.log(f instanceof BelvranoFehler, f.message); }',
        'console.log(zahlwort(["1", "2"]).join(", "));',
    ].join("\n"));
    const ausgabe = execFileSync(process.execPath, ["probe.mjs"], { cwd: nutzer, encoding: "utf8" });

    // The README's example prints what its comments say.
    const readme = readFileSync(path.join(hier, "..", "..", "README.md"), "utf8");
    const beispiel = readme.split("## In the browser and in Node")[1].match(/```js\n([\s\S]*?)```/)[1];
    writeFileSync(path.join(nutzer, "readme.mjs"), beispiel);
    const gesagt = [...beispiel.matchAll(/\/\/ → (.*)$/gm)].map((m) => m[1] + "\n").join("");
    assert.equal(execFileSync(process.execPath, ["readme.mjs"], { cwd: nutzer, encoding: "utf8" }), gesagt);
    assert.equal(ausgabe, "zweiundvierzig\neintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent\n" +
        "true ungültiger Betrag: „12,345“ hat mehr als zwei Nachkommastellen\neins, zwei\n");

    // The declarations, as a TypeScript program of the user checks them (tsc of web/test's own packages).
    writeFileSync(path.join(nutzer, "probe.ts"), [
        'import { zahlwort, rechtschreibung, betrag, ordnungszahl, jahr, ziffern, zahl, BelvranoFehler } from "belvrano";',
        'const a: string = zahlwort("12\'003");',
        'const b: string[] = rechtschreibung([1, 2n, "3"], { fehler: "leer", genus: "f", fall: "dat" });',
        'const c: string = betrag("1,50", { waehrung: "CHF", cent: "bruch", schweiz: true });',
        'const d: string = ordnungszahl(3n, { endung: "en" }) + jahr(1980) + ziffern("0171", { zwo: true }) + zahl("drei");',
        'const e: number | undefined = new BelvranoFehler().index;',
        '// @ts-expect-error: a list gives a list',
        'const f: string = zahlwort([1]);',
        '// @ts-expect-error: no such gender',
        'rechtschreibung(1, { genus: "x" });',
        '// @ts-expect-error: no such option',
        'zahlwort(1, { schwiez: true });',
        '// @ts-expect-error: zahl takes words',
        'zahl(5);',
        'export { a, b, c, d, e, f };',
    ].join("\n"));
    const tsc = path.join(hier, "node_modules", "typescript", "bin", "tsc");
    execFileSync(process.execPath, [tsc, "--noEmit", "--strict", "--target", "es2022", "--module", "nodenext",
        "--moduleResolution", "nodenext", "probe.ts"], { cwd: nutzer, encoding: "utf8" });
});
