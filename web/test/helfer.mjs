// What the tests of web/ share: the built package (BELVRANO_WEB, set by CTest),
// and zahlwort of the same build.
import { spawnSync } from "node:child_process";
import path from "node:path";
import { pathToFileURL } from "node:url";

export const web = process.env.BELVRANO_WEB ?? path.resolve("build-test/web");
export const zahlwortProgramm = process.env.BELVRANO_ZAHLWORT ?? path.resolve("build-test/cli/zahlwort");
export const belvrano = await import(pathToFileURL(path.join(web, "npm", "node.js")).href);

// zahlwort with options on the given texts, one per line of standard input: its lines of output.
export function zahlwort(optionen, texte) {
    const lauf = spawnSync(zahlwortProgramm, optionen, {
        input: texte.map((t) => t + "\n").join(""),
        maxBuffer: 1 << 30,
        env: { PATH: "/usr/bin:/bin", LC_ALL: "C.UTF-8" },
    });
    if (lauf.error) throw lauf.error;
    if (lauf.status > 1) throw new Error(`zahlwort ${optionen.join(" ")}: Status ${lauf.status}: ${lauf.stderr}`);
    const ausgabe = lauf.stdout.toString("utf8");
    return ausgabe.endsWith("\n") ? ausgabe.slice(0, -1).split("\n") : ausgabe.split("\n");
}

// The result of a form for a text, or the reason it was refused: what zahlwort prints for it.
export function ergebnisOderGrund(form, text, optionen) {
    try {
        return form(text, optionen);
    } catch (fehler) {
        if (!(fehler instanceof belvrano.BelvranoFehler)) throw fehler;
        return fehler.message;
    }
}
