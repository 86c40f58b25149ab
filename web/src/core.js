// The engine's WebAssembly module bound to JavaScript: every form of the C
// interface as a function from strings (or bigint) to strings. This file
// neither loads nor fetches anything: the caller hands it the module's bytes,
// so the same code serves the npm package (index.js) and the offline page,
// which carries the bytes inside. The wording is the engine's alone; this file
// only moves texts in and out of its memory.

// A text or an option the engine refused; `message` is its German reason.
class BelvranoFehler extends Error {
    constructor(grund, index) {
        super(grund);
        this.name = "BelvranoFehler";
        // In a list: the place of the refused text.
        if (index !== undefined) this.index = index;
    }
}

// The forms: the C interface's functions belvrano_<form>, in the order of its belvrano_form.
const formen = ["zahlwort", "rechtschreibung", "betrag", "ordnungszahl", "jahr", "ziffern", "zahl"];

// belvrano_optionen as wasm32 lays it out: three ints, then six pointers to NUL-terminated strings.
const schalter = ["schweiz", "zwo", "gross"];
const werte = ["genus", "fall", "artikel", "endung", "waehrung", "cent"];
const optionenGroesse = 4 * (schalter.length + werte.length);
const optionenPlatz = 256;  // the option strings behind the struct
const bekannt = new Set([...schalter, ...werte, "fehler"]);

const OK = 0, UNGUELTIG = 1, ZU_KLEIN = 2;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The text of one input: a string as it is, a bigint or a whole number in its decimal digits.
function alsText(zahl) {
    if (typeof zahl === "string") return zahl;
    if (typeof zahl === "bigint") return zahl.toString();
    if (typeof zahl === "number") {
        if (Number.isSafeInteger(zahl)) return String(zahl);
        if (Number.isInteger(zahl))
            throw new BelvranoFehler(`ungenaue Zahl: ${zahl} ist größer als 2^53, als bigint oder Text übergeben`);
        throw new BelvranoFehler(`keine ganze Zahl: ${zahl} (Kommazahlen als Text übergeben, etwa "12,50")`);
    }
    throw new BelvranoFehler(`keine Zahl und kein Text: ${typeof zahl}`);
}

// Instantiates the module from its bytes and gives the forms as functions.
async function binde(bytes) {
    const imports = {
        env: { emscripten_notify_memory_growth() {} },
        wasi_snapshot_preview1: {
            proc_exit(status) { throw new Error(`belvrano.wasm abgebrochen (${status})`); },
        },
    };
    const { instance } = await WebAssembly.instantiate(bytes, imports);
    const e = instance.exports;
    e._initialize();

    // The module's memory grows up to 4 GB; a block it cannot give is an error, not address 0.
    const belege = (groesse) => {
        const adresse = e.malloc(groesse);
        if (adresse === 0) throw new RangeError(`belvrano.wasm: kein Speicher für ${groesse} Bytes`);
        return adresse;
    };
    const optionen = belege(optionenGroesse + optionenPlatz);
    const laenge = belege(4);
    let eingabeGroesse = 4096, eingabe = belege(eingabeGroesse);
    let ausgabeGroesse = 4096, ausgabe = belege(ausgabeGroesse);
    let speicher = new Uint8Array(e.memory.buffer), worte32 = new Uint32Array(e.memory.buffer);
    // The views of the memory are made anew after it grows (the old buffer is then detached).
    const frisch = () => {
        if (speicher.buffer !== e.memory.buffer) {
            speicher = new Uint8Array(e.memory.buffer);
            worte32 = new Uint32Array(e.memory.buffer);
        }
        return speicher;
    };
    // malloc aligns every block to 8 bytes, so a size_t is always one element of worte32.
    const u32 = (adresse) => (frisch(), worte32[adresse >>> 2]);
    let eingabeSicht = speicher.subarray(eingabe, eingabe + eingabeGroesse);

    // Writes the options into the struct; gives its address, or 0 for none.
    function schreibeOptionen(o) {
        if (o === undefined || o === null) return 0;
        if (typeof o !== "object") throw new BelvranoFehler(`Optionen müssen ein Objekt sein, nicht ${typeof o}`);
        for (const name of Object.keys(o))
            if (!bekannt.has(name)) throw new BelvranoFehler(`unbekannte Option: ${name}`);
        const sicht = new DataView(e.memory.buffer);
        let feld = optionen;
        // A switch is true or false (or absent): "nein" must not switch the Swiss spelling on.
        for (const name of schalter) {
            const wert = o[name] ?? false;
            if (typeof wert !== "boolean") throw new BelvranoFehler(`${name} muss true oder false sein, nicht ${JSON.stringify(wert)}`);
            sicht.setInt32(feld, wert ? 1 : 0, true);
            feld += 4;
        }
        let frei = optionen + optionenGroesse;
        const ende = frei + optionenPlatz;
        for (const name of werte) {
            const wert = o[name];
            if (wert === undefined || wert === null) {
                sicht.setUint32(feld, 0, true);
            } else {
                const text = String(wert);
                if (text.includes("\0")) throw new BelvranoFehler(`ungültiger Wert von ${name}: enthält ein NUL-Zeichen`);
                const { read, written } = encoder.encodeInto(text, frisch().subarray(frei, ende - 1));
                if (read < text.length) throw new BelvranoFehler(`zu langer Wert von ${name}: ${text.slice(0, 40)}`);
                speicher[frei + written] = 0;
                sicht.setUint32(feld, frei, true);
                frei += written + 1;
            }
            feld += 4;
        }
        return optionen;
    }

    // The UTF-8 of text in the input area, grown when it is too small; gives its length in bytes.
    function schreibeText(text) {
        if (text.length * 3 > eingabeGroesse) {
            e.free(eingabe);
            eingabeGroesse = text.length * 3 + 16;
            eingabe = belege(eingabeGroesse);
        }
        if (eingabeSicht.buffer !== e.memory.buffer || eingabeSicht.byteOffset !== eingabe || eingabeSicht.length !== eingabeGroesse)
            eingabeSicht = frisch().subarray(eingabe, eingabe + eingabeGroesse);
        // A short ASCII text (a number's digits) byte by byte: faster than encodeInto and its result object.
        if (text.length <= 64) {
            let i = 0;
            for (; i < text.length; i++) {
                const c = text.charCodeAt(i);
                if (c >= 0x80) break;
                eingabeSicht[i] = c;
            }
            if (i === text.length) return i;
        }
        return encoder.encodeInto(text, eingabeSicht).written;
    }

    // The result's bytes as a string (TextDecoder on the memory itself: in Node 20 twice as
    // fast as a decoding loop in JavaScript).
    function lies(adresse, n) {
        return decoder.decode(frisch().subarray(adresse, adresse + n));
    }

    // One text through one form: its words or reason; its status in `status`.
    let status = OK;
    function eins(funktion, text, optionenAdresse) {
        const n = schreibeText(text);
        status = funktion(eingabe, n, optionenAdresse, ausgabe, ausgabeGroesse, laenge);
        if (status === ZU_KLEIN) {
            e.free(ausgabe);
            ausgabeGroesse = u32(laenge) + 1;
            ausgabe = belege(ausgabeGroesse);
            status = funktion(eingabe, n, optionenAdresse, ausgabe, ausgabeGroesse, laenge);
        }
        return lies(ausgabe, u32(laenge));
    }

    // Many texts in one call of belvrano_stapel, in chunks of up to `stapel` texts: the
    // texts packed into the input area with their limits, the results packed, each
    // NUL-terminated, into one output area of `stapelAusgabe` bytes, read back by one decode.
    const stapel = 4096, stapelAusgabe = 1 << 18;
    let grenzen = 0, ausgabeGrenzen = 0, stati = 0, fertig = 0, stapelPlatz = 0;
    function viele(nummer, texte, optionenAdresse, fehlerArt) {
        if (grenzen === 0) {
            grenzen = belege(4 * (stapel + 1));
            ausgabeGrenzen = belege(4 * (stapel + 1));
            stati = belege(stapel);
            fertig = belege(4);
            stapelPlatz = belege(stapelAusgabe);
        }
        const liste = new Array(texte.length);
        for (let anfang = 0; anfang < texte.length; anfang += stapel) {
            const stueck = texte.slice(anfang, anfang + stapel);
            // All in one encodeInto: when every text is ASCII (digits are), the limits are the lengths.
            const zusammen = stueck.join("");
            let n = schreibeText(zusammen);
            let sicht = new Uint32Array(e.memory.buffer, grenzen, stueck.length + 1);
            if (n === zusammen.length) {
                let grenze = 0;
                sicht[0] = 0;
                for (let i = 0; i < stueck.length; i++) sicht[i + 1] = grenze += stueck[i].length;
            } else {
                n = 0;
                sicht[0] = 0;
                for (let i = 0; i < stueck.length; i++) {
                    n += encoder.encodeInto(stueck[i], frisch().subarray(eingabe + n, eingabe + eingabeGroesse)).written;
                    sicht[i + 1] = n;
                }
            }
            let erledigt = 0;
            while (erledigt < stueck.length) {
                const gesamt = e.belvrano_stapel(nummer, eingabe, grenzen + 4 * erledigt, stueck.length - erledigt,
                    optionenAdresse, stapelPlatz, stapelAusgabe, ausgabeGrenzen, stati + erledigt, fertig);
                if (gesamt === UNGUELTIG) throw new BelvranoFehler(lies(stapelPlatz, frisch().indexOf(0, stapelPlatz) - stapelPlatz));
                const geschafft = u32(fertig);
                const benutzt = u32(ausgabeGrenzen + 4 * geschafft);
                const teile = decoder.decode(frisch().subarray(stapelPlatz, stapelPlatz + benutzt)).split("\0");
                const status8 = speicher.subarray(stati + erledigt, stati + erledigt + geschafft);
                for (let i = 0; i < geschafft; i++) {
                    const index = anfang + erledigt + i;
                    if (status8[i] === OK) liste[index] = teile[i];
                    else if (fehlerArt === "leer") liste[index] = "";
                    else throw new BelvranoFehler(teile[i], index);
                }
                erledigt += geschafft;
            }
        }
        return liste;
    }

    function form(name, nummer) {
        const funktion = e[`belvrano_${name}`];
        return (zahl, o) => {
            const adresse = schreibeOptionen(o);
            const fehlerArt = o?.fehler ?? "raise";
            if (fehlerArt !== "raise" && fehlerArt !== "leer")
                throw new BelvranoFehler(`unbekannte Art für fehler: ${fehlerArt} (raise oder leer)`);
            if (typeof zahl === "object" && zahl !== null && typeof zahl[Symbol.iterator] === "function")
                return viele(nummer, Array.from(zahl, alsText), adresse, fehlerArt);
            const text = eins(funktion, alsText(zahl), adresse);
            if (status !== OK) throw new BelvranoFehler(text);
            return text;
        };
    }

    const api = { BelvranoFehler };
    formen.forEach((name, nummer) => { api[name] = form(name, nummer); });
    return api;
}

export { BelvranoFehler, binde };
