// The C interface <belvrano/belvrano.h> over the C++ API: the options read from their strings, each
// form's result copied from a buffer on the stack into the caller's. Nothing here words a number.
#include "number/belvrano.h"

#include <cstring>
#include <string_view>

#include "number/amount.h"
#include "number/base.h"
#include "number/dictionary.h"
#include "number/lines.h"
#include "number/ordinal.h"
#include "number/words_to_number.h"

static_assert(BELVRANO_AUSGABE_MAX == belvrano::Buffer::MaxSize + 1, "BELVRANO_AUSGABE_MAX is the engine's result");

namespace {

using belvrano::Buffer;
using belvrano::Options;
using Form = belvrano::Result (*)(std::string_view text, Buffer &buffer, const Options &options);

// A German reason written into a buffer: pieces of text, and the caller's values quoted.
class Reason {
public:
    explicit Reason(Buffer &buffer) : begin_(buffer.bytes), at_(buffer.bytes) {}

    Reason &operator<<(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
        return *this;
    }
    // At most 40 bytes of a caller's value, every byte but printable ASCII as "?".
    Reason &Quoted(const char *value) {
        for (int i = 0; value[i] != '\0' && i < 40; ++i)
            *at_++ = value[i] >= ' ' && value[i] <= '~' ? value[i] : '?';
        return *this;
    }
    std::string_view Text() const { return {begin_, static_cast<std::size_t>(at_ - begin_)}; }

private:
    char *begin_;
    char *at_;
};

bool Is(const char *value, std::string_view expected) {
    return value == expected;
}

// What the engine does not have yet is refused here, and only here: when the engine has a form or an
// option, its line below becomes the call of the form or the field of belvrano::Options it sets.
constexpr std::string_view NotYet = " wird noch nicht unterstützt";

constexpr Form Forms[] = {
    belvrano::NumberLines,      // BELVRANO_FORM_ZAHLWORT
    belvrano::DictionaryWords,  // BELVRANO_FORM_RECHTSCHREIBUNG
    belvrano::AmountWords,      // BELVRANO_FORM_BETRAG
    belvrano::OrdinalWords,     // BELVRANO_FORM_ORDNUNGSZAHL
    nullptr,                    // BELVRANO_FORM_JAHR
    nullptr,                    // BELVRANO_FORM_ZIFFERN
    belvrano::WordsToNumber,    // BELVRANO_FORM_ZAHL
};
constexpr std::string_view FormNames[] = {"zahlwort", "rechtschreibung", "betrag", "ordnungszahl",
                                          "jahr",     "ziffern",         "zahl"};
constexpr int FormCount = sizeof Forms / sizeof Forms[0];

// The options of in (NULL: the defaults) for the engine; false, with the reason, for options refused.
bool ReadOptions(const belvrano_optionen *in, Options &options, Reason &reason) {
    if (in == nullptr)
        return true;
    options.spelling = in->schweiz != 0 ? belvrano::Spelling::Swiss : belvrano::Spelling::Standard;
    if (in->zwo != 0) {
        reason << "die Option zwo" << NotYet;
        return false;
    }
    if (in->gross != 0) {
        reason << "die Option gross" << NotYet;
        return false;
    }
    const struct {
        const char *value;
        std::string_view name;
    } keywords[] = {{in->genus, "genus"}, {in->fall, "fall"}, {in->artikel, "artikel"}, {in->endung, "endung"}};
    for (const auto &keyword : keywords) {
        if (keyword.value != nullptr) {
            reason << "die Option " << keyword.name << NotYet;
            return false;
        }
    }
    if (in->waehrung != nullptr) {
        if (Is(in->waehrung, "EUR")) {
            options.currency = belvrano::Currency::Euro;
        } else if (Is(in->waehrung, "CHF")) {
            options.currency = belvrano::Currency::Franken;
        } else {
            reason << "die Währung ";
            reason.Quoted(in->waehrung) << NotYet;
            return false;
        }
    }
    if (in->cent != nullptr && !Is(in->cent, "worte")) {
        reason << "die Option cent=";
        reason.Quoted(in->cent) << NotYet;
        return false;
    }
    return true;
}

// The form and the options for the engine; nullptr, with the reason, when either is refused.
Form Prepare(belvrano_form form, const belvrano_optionen *in, Options &options, Reason &reason) {
    const int index = static_cast<int>(form);
    if (index < 0 || index >= FormCount) {
        reason << "ungültiger Aufruf: unbekannte Form";
        return nullptr;
    }
    if (Forms[index] == nullptr) {
        reason << "die Form " << FormNames[index] << NotYet;
        return nullptr;
    }
    return ReadOptions(in, options, reason) ? Forms[index] : nullptr;
}

// Copies result and its NUL into ausgabe, or says how much room it needs.
belvrano_status Deliver(belvrano_status status, std::string_view result, char *ausgabe, std::size_t groesse,
                        std::size_t *geschrieben) {
    if (geschrieben != nullptr)
        *geschrieben = result.size();
    if (ausgabe == nullptr || groesse <= result.size()) {
        if (ausgabe != nullptr && groesse > 0)
            ausgabe[0] = '\0';
        return BELVRANO_ZU_KLEIN;
    }
    std::memcpy(ausgabe, result.data(), result.size());
    ausgabe[result.size()] = '\0';
    return status;
}

belvrano_status One(belvrano_form which, const char *text, std::size_t laenge, const belvrano_optionen *optionen,
                    char *ausgabe, std::size_t groesse, std::size_t *geschrieben) {
    Buffer buffer;
    Reason reason(buffer);
    Options options;
    const Form form = Prepare(which, optionen, options, reason);
    if (form == nullptr)
        return Deliver(BELVRANO_UNGUELTIG, reason.Text(), ausgabe, groesse, geschrieben);
    if (text == nullptr && laenge > 0) {
        reason << "ungültiger Aufruf: kein Text";
        return Deliver(BELVRANO_UNGUELTIG, reason.Text(), ausgabe, groesse, geschrieben);
    }
    const belvrano::Result result = form(std::string_view(text, laenge), buffer, options);
    return result.ok() ? Deliver(BELVRANO_OK, result.words(), ausgabe, groesse, geschrieben)
                       : Deliver(BELVRANO_UNGUELTIG, result.reason(), ausgabe, groesse, geschrieben);
}

}  // namespace

extern "C" {

belvrano_status belvrano_zahlwort(const char *text, size_t laenge, const belvrano_optionen *optionen, char *ausgabe,
                                  size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_ZAHLWORT, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_rechtschreibung(const char *text, size_t laenge, const belvrano_optionen *optionen,
                                         char *ausgabe, size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_RECHTSCHREIBUNG, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_betrag(const char *text, size_t laenge, const belvrano_optionen *optionen, char *ausgabe,
                                size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_BETRAG, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_ordnungszahl(const char *text, size_t laenge, const belvrano_optionen *optionen, char *ausgabe,
                                      size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_ORDNUNGSZAHL, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_jahr(const char *text, size_t laenge, const belvrano_optionen *optionen, char *ausgabe,
                              size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_JAHR, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_ziffern(const char *text, size_t laenge, const belvrano_optionen *optionen, char *ausgabe,
                                 size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_ZIFFERN, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_zahl(const char *text, size_t laenge, const belvrano_optionen *optionen, char *ausgabe,
                              size_t groesse, size_t *geschrieben) noexcept {
    return One(BELVRANO_FORM_ZAHL, text, laenge, optionen, ausgabe, groesse, geschrieben);
}

belvrano_status belvrano_stapel(belvrano_form which, const char *texte, const size_t *grenzen, size_t anzahl,
                                const belvrano_optionen *optionen, char *ausgabe, size_t groesse,
                                size_t *ausgabe_grenzen, unsigned char *stati, size_t *fertig) noexcept {
    if (fertig != nullptr)
        *fertig = 0;
    Buffer buffer;
    Reason reason(buffer);
    Options options;
    const Form form = Prepare(which, optionen, options, reason);
    if (form == nullptr) {
        Deliver(BELVRANO_UNGUELTIG, reason.Text(), ausgabe, groesse, nullptr);
        return BELVRANO_UNGUELTIG;
    }
    if (fertig == nullptr || (anzahl > 0 && (grenzen == nullptr || ausgabe_grenzen == nullptr || stati == nullptr)) ||
        (texte == nullptr && anzahl > 0 && grenzen[anzahl] != grenzen[0])) {
        reason << "ungültiger Aufruf: fertig, grenzen, ausgabe_grenzen, stati oder texte fehlt";
        Deliver(BELVRANO_UNGUELTIG, reason.Text(), ausgabe, groesse, nullptr);
        return BELVRANO_UNGUELTIG;
    }
    if (anzahl == 0)
        return BELVRANO_OK;
    ausgabe_grenzen[0] = 0;
    std::size_t used = 0;
    std::size_t done = 0;
    for (; done < anzahl; ++done) {
        std::string_view result;
        bool ok = false;
        if (grenzen[done + 1] < grenzen[done]) {
            Reason wrong(buffer);
            wrong << "ungültiger Aufruf: die Grenzen der Texte fallen";
            result = wrong.Text();
        } else {
            const belvrano::Result worded =
                form(std::string_view(texte + grenzen[done], grenzen[done + 1] - grenzen[done]), buffer, options);
            ok = worded.ok();
            result = ok ? worded.words() : worded.reason();
        }
        if (ausgabe == nullptr || groesse - used <= result.size())
            break;
        std::memcpy(ausgabe + used, result.data(), result.size());
        used += result.size();
        ausgabe[used++] = '\0';
        ausgabe_grenzen[done + 1] = used;
        stati[done] = static_cast<unsigned char>(ok ? BELVRANO_OK : BELVRANO_UNGUELTIG);
    }
    *fertig = done;
    return done == anzahl ? BELVRANO_OK : BELVRANO_ZU_KLEIN;
}

}  // extern "C"
