// The offline page in a real browser: Debian's Chromium, headless, driven by
// puppeteer-core (no browser of its own). Once opened from the disk (file://) and
// once from a static server on 127.0.0.1 that the test starts: each form with an
// input and a refused one, the options, the keyboard alone, labels for screen
// readers, the clipboard, light and dark, a phone's width and a desktop's. Any
// request other than for the page itself, any failed request and any console
// error fails the test. Screenshots go to BELVRANO_WEB/shots.
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { belvrano, web } from "./helfer.mjs";

const seite = path.join(web, "site", "index.html");
const bilder = path.join(web, "shots");
const chromium = process.env.BELVRANO_CHROMIUM ?? "/usr/bin/chromium";

let server, origin, browser, profil;
before(async () => {
    // The page's folder and nothing else, as any static server would serve it.
    // Beside it, under /npm/, the npm package as a browser takes it, and a page that imports it.
    const html = readFileSync(seite);
    const paket = {
        "/npm/probe.html": ["text/html; charset=utf-8", '<!DOCTYPE html><meta charset="utf-8"><link rel="icon" href="data:,">' +
            '<script type="module">import { zahlwort } from "./index.js"; document.title = zahlwort(42);</script>'],
    };
    for (const datei of ["index.js", "core.js", "belvrano.wasm"])
        paket[`/npm/${datei}`] = [datei.endsWith(".js") ? "text/javascript" : "application/wasm", readFileSync(path.join(web, "npm", datei))];
    server = http.createServer((anfrage, antwort) => {
        const pfad = new URL(anfrage.url, "http://127.0.0.1").pathname;
        if (pfad === "/" || pfad === "/index.html") antwort.writeHead(200, { "content-type": "text/html; charset=utf-8" }).end(html);
        else if (paket[pfad]) antwort.writeHead(200, { "content-type": paket[pfad][0] }).end(paket[pfad][1]);
        else antwort.writeHead(404).end();
    });
    await new Promise((fertig) => server.listen(0, "127.0.0.1", fertig));
    origin = `http://127.0.0.1:${server.address().port}`;
    profil = mkdtempSync(path.join(tmpdir(), "belvrano-chromium-"));
    browser = await puppeteer.launch({
        executablePath: chromium,
        headless: true,
        userDataDir: profil,
        args: [
            ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []),
            "--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--disable-dev-shm-usage",
            // Only the test's own server resolves: a request elsewhere fails here, it never leaves the machine.
            "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
        ],
    });
    mkdirSync(bilder, { recursive: true });
});
after(async () => {
    await browser?.close();
    server?.close();
    if (profil) rmSync(profil, { recursive: true, force: true });
});

// Opens the page and collects every problem: foreign or failed requests, console errors, uncaught errors.
async function oeffne(adresse, eigene = adresse.startsWith("file:") ? [adresse] : [`${origin}/`, `${origin}/index.html`]) {
    const page = await browser.newPage();
    const probleme = [];
    page.on("request", (r) => { if (!eigene.includes(r.url()) && !r.url().startsWith("data:")) probleme.push(`Anfrage: ${r.url()}`); });
    page.on("requestfailed", (r) => probleme.push(`fehlgeschlagen: ${r.url()} ${r.failure()?.errorText}`));
    page.on("console", (m) => { if (m.type() === "error") probleme.push(`Konsole: ${m.text()}`); });
    page.on("pageerror", (f) => probleme.push(`Fehler: ${f.message}`));
    await page.goto(adresse, { waitUntil: "load" });
    if (!adresse.includes("/npm/")) await page.waitForSelector("html[data-bereit]", { timeout: 10000 });
    return { page, probleme };
}

const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
async function tippe(page, eingabe) {
    await page.click("#zahl", { clickCount: 3 });
    await page.keyboard.press("Backspace");
    await page.keyboard.type(eingabe);
}

// Each form: an input with its words, and a refused one with its reason.
const formen = [
    ["zahlwort", "12'003'123'011", "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf", "x", "ungültige Zahl"],
    ["rechtschreibung", "1000001", "eine Million eins", "", null],
    ["betrag", "1.234,56", "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent", "12,345",
        "ungültiger Betrag: „12,345“ hat mehr als zwei Nachkommastellen"],
    ["ordnungszahl", "1000001", "einemillionerste", "1".repeat(61), "zu große Zahl"],
    ["jahr", "1980", "neunzehnhundertachtzig", null, null],
    ["ziffern", "0171 234", "null eins sieben eins zwei drei vier", null, null],
    ["zahl", "zweihundertdreiundvierzig", "243", "zwei Äpfel", "ungültige Zahl in Worten: unbekanntes Wort „Äpfel“"],
];

async function pruefeFormen(page) {
    for (const [form, eingabe, worte, falsch, grund] of formen) {
        await page.select("#form", form);
        await tippe(page, eingabe);
        assert.equal(await text(page, "ergebnis"), worte, form);
        assert.equal(await text(page, "fehler"), "", form);
        if (falsch === null) continue;
        await tippe(page, falsch);
        if (grund === null) continue;
        assert.equal(await text(page, "fehler"), grund, `${form}: Grund`);
        assert.equal(await text(page, "ergebnis"), "", form);
        assert.equal(await page.$eval("#zahl", (e) => e.getAttribute("aria-invalid")), "true");
        assert.equal(await page.$eval("#kopieren", (e) => e.disabled), true);
    }
    // An option of the form: the Swiss spelling and the currency of an amount.
    await page.select("#form", "betrag");
    await tippe(page, "1'000.50");
    await page.select("#waehrung", "CHF");
    await page.click("#schweiz");
    assert.equal(await text(page, "ergebnis"), "eintausend Franken und fünfzig Rappen");
    await page.click("#schweiz");
    await page.select("#waehrung", "");
    // Genus, Fall and Artikel choose the ordinal's ending ("am dritten Mai").
    await page.select("#form", "ordnungszahl");
    await tippe(page, "3");
    await page.select("#genus", "m");
    await page.select("#fall", "dat");
    await page.select("#artikel", "bestimmt");
    assert.equal(await text(page, "ergebnis"), "dritten");
    for (const id of ["genus", "fall", "artikel"]) await page.select(`#${id}`, "");
    // Options the form does not have are hidden.
    await page.select("#form", "zahl");
    assert.equal(await page.$eval("#optionen", (e) => e.hidden), true);
    await page.select("#form", "ordnungszahl");
    const sichtbar = await page.$$eval(".option:not([hidden]) select, .option:not([hidden]) input", (l) => l.map((e) => e.id));
    assert.deepEqual(sichtbar.sort(), ["artikel", "endung", "fall", "genus", "gross", "schweiz"]);
}

describe("die Seite", () => {
    test("von der Platte (file://): jede Form, ihre Ablehnung, nur die eigene Datei", async () => {
        const { page, probleme } = await oeffne(pathToFileURL(seite).href);
        const [bereit, modul] = await page.$eval("html", (e) => [e.dataset.bereit, e.dataset.modul]);
        await pruefeFormen(page);
        assert.deepEqual(probleme, []);
        console.log(`file://: bereit nach ${bereit} ms, davon ${modul} ms vom Beginn des Skripts`);
        await page.close();
    });

    test("vom Server auf 127.0.0.1: jede Form, nur mit der Tastatur, Kopieren in die Zwischenablage", async () => {
        await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
        const { page, probleme } = await oeffne(`${origin}/`);
        await pruefeFormen(page);
        await page.reload({ waitUntil: "load" });
        await page.waitForSelector("html[data-bereit]");

        // The keyboard alone: Tab leads through form, field, options and the copy button, in this order.
        const reihe = [];
        await page.evaluate(() => document.activeElement?.blur());
        for (let i = 0; i < 4; i++) {
            await page.keyboard.press("Tab");
            reihe.push(await page.evaluate(() => document.activeElement.id));
        }
        assert.deepEqual(reihe, ["form", "zahl", "schweiz", "kopieren"]);
        // Back to the form's list: arrow keys choose the form, typing words the number.
        await page.keyboard.down("Shift");
        for (let i = 0; i < 3; i++) await page.keyboard.press("Tab");
        await page.keyboard.up("Shift");
        assert.equal(await page.evaluate(() => document.activeElement.id), "form");
        await page.keyboard.press("ArrowDown");
        assert.equal(await page.$eval("#form", (e) => e.value), "rechtschreibung");
        await page.keyboard.press("Tab");
        await page.keyboard.down("Control");
        await page.keyboard.press("KeyA");
        await page.keyboard.up("Control");
        await page.keyboard.type("42");
        assert.equal(await text(page, "ergebnis"), "zweiundvierzig");
        await page.keyboard.press("Tab");
        await page.keyboard.press("Space");  // Schweiz on: nothing changes for 42
        await page.keyboard.press("Space");
        for (let i = 0; i < 5; i++) {
            await page.keyboard.press("Tab");
            if (await page.evaluate(() => document.activeElement.id) === "kopieren") break;
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), "kopieren");
        await page.keyboard.press("Enter");
        await page.waitForFunction(() => document.getElementById("kopiert").textContent !== "");
        assert.equal(await text(page, "kopiert"), "Kopiert.");
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), "zweiundvierzig");

        // Every control has a name for screen readers.
        const baum = await page.accessibility.snapshot({ interestingOnly: true });
        const ohneNamen = [];
        (function gehe(knoten) {
            if (["combobox", "textbox", "checkbox", "button"].includes(knoten.role) && !knoten.name?.trim()) ohneNamen.push(knoten.role);
            for (const kind of knoten.children ?? []) gehe(kind);
        })(baum);
        assert.deepEqual(ohneNamen, []);
        assert.deepEqual(probleme, []);
        await page.close();
    });

    test("hell und dunkel, 390 und 1280 Pixel breit: nichts ragt heraus", async () => {
        const { page, probleme } = await oeffne(`${origin}/`);
        await page.select("#form", "betrag");
        await tippe(page, "1.234.567,89 €");
        const farben = {};
        for (const schema of ["light", "dark"]) {
            await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: schema }]);
            farben[schema] = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
            for (const breite of [390, 1280]) {
                await page.setViewport({ width: breite, height: 900 });
                const [weite, innen] = await page.evaluate(() => [document.documentElement.scrollWidth, innerWidth]);
                assert.ok(weite <= innen, `${schema} ${breite}: ${weite} px Inhalt in ${innen} px`);
                await page.screenshot({ path: path.join(bilder, `seite-${breite}-${schema === "light" ? "hell" : "dunkel"}.png`), fullPage: true });
            }
        }
        assert.notEqual(farben.light, farben.dark);
        // A refused amount: the reason under the empty result.
        await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
        await page.setViewport({ width: 390, height: 900 });
        await tippe(page, "12,345 €");
        await page.screenshot({ path: path.join(bilder, "seite-390-abgelehnt.png"), fullPage: true });
        assert.deepEqual(probleme, []);
        await page.close();
    });

    test("das npm-Paket im Browser: index.js lädt sein Modul mit fetch", async () => {
        const eigene = ["probe.html", "index.js", "core.js", "belvrano.wasm"].map((d) => `${origin}/npm/${d}`);
        const { page, probleme } = await oeffne(`${origin}/npm/probe.html`, eigene);
        await page.waitForFunction(() => document.title !== "", { timeout: 10000 });
        assert.equal(await page.title(), "zweiundvierzig");
        assert.deepEqual(probleme, []);
        await page.close();
    });

    test("eine Anfrage an einen anderen Rechner wird bemerkt", async () => {
        const { page, probleme } = await oeffne(`${origin}/`);
        await page.evaluate(() => { const bild = new Image(); bild.src = "https://example.com/x.png"; document.body.append(bild); });
        await new Promise((fertig) => setTimeout(fertig, 300));
        assert.ok(probleme.some((p) => p.includes("example.com")), JSON.stringify(probleme));
        await page.close();
    });
});
