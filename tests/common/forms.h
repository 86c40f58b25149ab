#pragma once
// The engine's forms as the tests and the fuzz targets call them: a text in,
// and out its line, the words or the reason, and whether it was worded.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "number/amount.h"
#include "number/dictionary.h"
#include "number/lines.h"
#include "number/ordinal.h"
#include "number/words_to_number.h"

namespace forms {

using belvrano::Currency;
using belvrano::Spelling;

struct Line {
    bool ok = false;
    std::string text;  // the words, or the reason
};

using Form = belvrano::Result (*)(std::string_view, belvrano::Buffer &, const belvrano::Options &);

inline belvrano::Options OptionsOf(Spelling spelling, std::optional<Currency> currency = std::nullopt) {
    belvrano::Options options;
    options.spelling = spelling;
    options.currency = currency;
    return options;
}

inline Line Run(Form form, std::string_view text, belvrano::Options options = {}) {
    belvrano::Buffer buffer;
    const belvrano::Result result = form(text, buffer, options);
    return {result.ok(), std::string(result.ok() ? result.words() : result.reason())};
}

inline std::string Dictionary(std::string_view text, Spelling spelling = Spelling::Standard) {
    return Run(belvrano::DictionaryWords, text, OptionsOf(spelling)).text;
}

inline std::string Ordinal(std::string_view text, Spelling spelling = Spelling::Standard) {
    return Run(belvrano::OrdinalWords, text, OptionsOf(spelling)).text;
}

inline Line Amount(std::string_view text, std::optional<Currency> currency = std::nullopt,
                   Spelling spelling = Spelling::Standard) {
    return Run(belvrano::AmountWords, text, OptionsOf(spelling, currency));
}

inline Line Number(std::string_view words, Spelling spelling = Spelling::Standard) {
    return Run(belvrano::WordsToNumber, words, OptionsOf(spelling));
}

// A number in words read back: its digits, or the reason without the words that start every one.
struct Read {
    bool valid = false;
    std::string digits;
    std::string reason;
};

inline Read WordsToNumber(std::string_view words, Spelling spelling = Spelling::Standard) {
    static constexpr std::string_view Start = "ungültige Zahl in Worten: ";
    const Line line = Number(words, spelling);
    if (line.ok)
        return {true, line.text, {}};
    return {false, {}, line.text.starts_with(Start) ? line.text.substr(Start.size()) : "(ohne Anfang) " + line.text};
}

// The window's lines, split at their line feeds.
inline std::vector<std::string> Lines(std::string_view text, Spelling spelling = Spelling::Standard) {
    const std::string joined = Run(belvrano::NumberLines, text, OptionsOf(spelling)).text;
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t lf = joined.find('\n', at);
        lines.push_back(joined.substr(at, lf - at));
        if (lf == std::string::npos)
            return lines;
        at = lf + 1;
    }
}

// The text with every "ß" written "ss".
inline std::string WithSs(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "ß") {
            out += "ss";
            ++at;
        } else {
            out += text[at];
        }
    }
    return out;
}

}  // namespace forms
