// Ordinals on arbitrary bytes: one clean word, decided by the digits alone, Swiss
// spelling the same with "ss", and made from the cardinal of the dictionary
// layout by the ending rules, which are written here once more on their own:
// the parts joined, the scale names in lower case; a round end as its
// multiplier ("ein" for "eine"), the singular name without its final "e", and
// "ste"; else the last word with "erste", "dritte", "siebte", "achte", "-ste"
// after "-zig", "-ßig", "hundert", "tausend", and "-te" after all others.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "tests/common/forms.h"

namespace {

BELVRANO_FUZZ_HARNESS bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

BELVRANO_FUZZ_HARNESS std::string Lower(std::string word) {
    if (!word.empty() && word[0] >= 'A' && word[0] <= 'Z') {
        word[0] = static_cast<char>(word[0] - 'A' + 'a');
    }
    return word;
}

BELVRANO_FUZZ_HARNESS std::string OrdinalOf(const std::string &cardinal) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at <= cardinal.size();) {
        const std::size_t blank = cardinal.find(' ', at);
        words.push_back(cardinal.substr(at, blank == std::string::npos ? std::string::npos : blank - at));
        at = blank == std::string::npos ? cardinal.size() + 1 : blank + 1;
    }
    std::string ordinal;
    const std::string &last = words.back();
    const bool round = last[0] >= 'A' && last[0] <= 'Z';
    for (std::size_t i = 0; i + (round ? 2 : 1) < words.size(); ++i) {
        ordinal += Lower(words[i]);
    }
    if (round) {
        const std::string &multiplier = words[words.size() - 2];
        ordinal += multiplier == "eine" ? "ein" : multiplier;
        std::string name = Lower(last);
        for (const char *plural : {"en", "n"}) {  // Millionen, Milliarden
            if (EndsWith(name, plural) && !EndsWith(name, "ion") && multiplier != "eine") {
                name.resize(name.size() - std::string_view(plural).size());
                break;
            }
        }
        if (name.back() == 'e') {
            name.pop_back();
        }
        return ordinal + name + "ste";
    }
    const auto replaced = [&](std::string_view end, std::string_view by) {
        return ordinal + last.substr(0, last.size() - end.size()) + std::string(by);
    };
    if (EndsWith(last, "eins")) {
        return replaced("eins", "erste");
    }
    if (EndsWith(last, "drei")) {
        return replaced("drei", "dritte");
    }
    if (EndsWith(last, "sieben")) {
        return replaced("sieben", "siebte");
    }
    if (EndsWith(last, "acht")) {
        return ordinal + last + "e";
    }
    for (const char *end : {"zig", "ßig", "hundert", "tausend"}) {
        if (EndsWith(last, end)) {
            return ordinal + last + "ste";
        }
    }
    return ordinal + last + "te";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string ordinal = forms::Ordinal(text);
    fuzz::Require(fuzz::IsOneLine(ordinal), "one clean line");
    fuzz::Require(forms::Ordinal(text, forms::Spelling::Swiss) == fuzz::WithSs(ordinal),
                  "Swiss spelling: the same with ss");
    const std::string cardinal = forms::Dictionary(text);
    if (cardinal.starts_with("ungültige Zahl") || cardinal == "zu große Zahl") {
        fuzz::Require(ordinal == cardinal, "the cardinal's message");
        return 0;
    }
    if (ordinal.starts_with("ungültige Zahl: eine Ordnungszahl hat ")) {
        return 0;  // a sign or decimals, which the cardinal words
    }
    fuzz::Require(cardinal.find("minus") == std::string::npos && cardinal.find("Komma") == std::string::npos,
                  "no ordinal of a sign or decimals");
    // Every ending is the "e" and a letter; the declension chooses one of them.
    belvrano::Options options;
    options.ending = static_cast<belvrano::Ending>(size % 5);
    const std::string ended = forms::Run(belvrano::OrdinalWords, text, options).text;
    fuzz::Require(ended.starts_with(ordinal) && ended.size() <= ordinal.size() + 1, "the ending on the stem");
    options.ending.reset();
    options.gender = static_cast<belvrano::Gender>(size % 3);
    options.grammaticalCase = static_cast<belvrano::Case>(size % 4);
    options.article = static_cast<belvrano::Article>(size / 4 % 3);
    const std::string declined = forms::Run(belvrano::OrdinalWords, text, options).text;
    fuzz::Require(declined.starts_with(ordinal) && declined.size() <= ordinal.size() + 1, "declined on the stem");
    fuzz::Require(ordinal.find(' ') == std::string::npos, "one word");
    fuzz::Require(ordinal == OrdinalOf(cardinal), "the cardinal with the ending rules");
    return 0;
}
