// The page's behaviour: each change of the field, the form or an option words
// the text anew with the module it carries (BELVRANO_WASM, base64) and binde()
// from core.js, both placed before this script in the same <script> element.
"use strict";
const skriptStart = performance.now();

// What the field holds in each form: its label and its hint.
const felder = {
    zahlwort: ["Zahl", "Nur die Ziffern zählen, alle anderen Zeichen gliedern: 12'003'123'011."],
    rechtschreibung: ["Zahl", "Mit Vorzeichen und Komma: -5, 3,5, 1.234.567."],
    betrag: ["Betrag", "Mit Währung und Cent: 1.234,56 €, CHF 1'000.50, $1,234.56."],
    ordnungszahl: ["Zahl", "Eine ganze Zahl: 3 ergibt „dritte“."],
    jahr: ["Jahr", "Eine Jahreszahl: 1980."],
    ziffern: ["Ziffern", "Jede Ziffer ein Wort: 0171 234."],
    zahl: ["Zahl in Worten", "Etwa „zweihundertdreiundvierzig“ oder „minus drei Komma zwei fünf“."],
};

const $ = (id) => document.getElementById(id);
const feld = $("zahl"), formWahl = $("form"), ergebnis = $("ergebnis"), fehler = $("fehler");
const kopieren = $("kopieren"), kopiert = $("kopiert");
const schalter = ["schweiz", "zwo", "gross"];
const auswahlen = ["waehrung", "cent", "endung", "genus", "fall", "artikel"];

// Uint8Array.fromBase64 (Chromium 140, Firefox 133, Safari 18.2) takes 0.3 ms where
// atob and a loop take about 11 ms in Chromium.
function modulBytes() {
    if (typeof Uint8Array.fromBase64 === "function") return Uint8Array.fromBase64(BELVRANO_WASM);
    const text = atob(BELVRANO_WASM);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    return bytes;
}

// The options the chosen form shows, as the engine takes them.
function optionen(form) {
    const o = {};
    for (const option of document.querySelectorAll(".option")) {
        if (option.hidden) continue;
        for (const element of option.querySelectorAll("input, select")) {
            if (element.type === "checkbox") {
                if (element.checked) o[element.id] = true;
            } else if (element.value !== "") {
                o[element.id] = element.value;
            }
        }
    }
    return form === "zahl" ? {} : o;
}

function zeigeForm() {
    const form = formWahl.value;
    for (const option of document.querySelectorAll(".option"))
        option.hidden = !option.dataset.formen.split(" ").includes(form);
    $("optionen").hidden = !document.querySelector(".option:not([hidden])");
    const [titel, hinweis] = felder[form];
    $("zahl-titel").textContent = titel;
    $("hinweis").textContent = hinweis;
}

let kopiertZeit = 0;
function meldeKopiert(text) {
    kopiert.textContent = text;
    clearTimeout(kopiertZeit);
    kopiertZeit = setTimeout(() => { kopiert.textContent = ""; }, 2500);
}

async function start() {
    const belvrano = await binde(modulBytes());

    function wandle() {
        const form = formWahl.value;
        const text = feld.value;
        let worte = "", grund = "";
        if (text.trim() !== "") {
            try {
                worte = belvrano[form](text, optionen(form));
            } catch (f) {
                if (!(f instanceof belvrano.BelvranoFehler)) throw f;
                grund = f.message;
            }
        }
        ergebnis.textContent = worte;
        fehler.textContent = grund;
        feld.setAttribute("aria-invalid", grund ? "true" : "false");
        kopieren.disabled = worte === "";
        kopiert.textContent = "";
    }

    kopieren.addEventListener("click", async () => {
        const worte = ergebnis.textContent;
        try {
            await navigator.clipboard.writeText(worte);
            meldeKopiert("Kopiert.");
        } catch {
            // Without the clipboard's permission: the words selected, for Strg+C.
            const auswahl = getSelection();
            auswahl.selectAllChildren(ergebnis);
            meldeKopiert("Nicht kopiert: der Browser erlaubt es nicht. Das Ergebnis ist markiert, Strg+C kopiert es.");
        }
    });
    $("formular").addEventListener("submit", (ereignis) => ereignis.preventDefault());
    feld.addEventListener("input", wandle);
    formWahl.addEventListener("change", () => { zeigeForm(); wandle(); });
    for (const id of [...schalter, ...auswahlen]) $(id).addEventListener("change", wandle);

    zeigeForm();
    wandle();
    // Ready: since the page was opened, and since this script began (the module's decoding,
    // compiling and first words).
    document.documentElement.dataset.modul = (performance.now() - skriptStart).toFixed(1);
    document.documentElement.dataset.bereit = performance.now().toFixed(1);
}

start().catch((f) => {
    fehler.textContent = `Die Wortschreibung ließ sich nicht laden: ${f.message}`;
    throw f;
});
