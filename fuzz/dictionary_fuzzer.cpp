// The dictionary layout on arbitrary bytes: one clean line; for digits alone the
// window's words but for the blanks; Swiss spelling the same with "ss"; any other
// text refused with its reason, or worded so that the words read back to a number
// that is worded the same (signs and decimals too); "zwo" for each "zwei"; and the
// other strict forms on the same text: years, digits one by one, agreement of "ein".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "number/digit_words.h"
#include "number/number_words.h"
#include "number/year.h"
#include "tests/common/forms.h"

namespace {

BELVRANO_FUZZ_HARNESS std::string WithoutBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

BELVRANO_FUZZ_HARNESS std::string ReplacedZwei(std::string text) {
    for (std::size_t at = text.find("zwei"); at != std::string::npos; at = text.find("zwei", at))
        text.replace(at, 4, "zwo");
    return text;
}

BELVRANO_FUZZ_HARNESS std::size_t Count(std::string_view text, char c) {
    std::size_t n = 0;
    for (const char t : text)
        n += t == c;
    return n;
}

BELVRANO_FUZZ_HARNESS std::string DigitsOf(std::string_view text) {
    return fuzz::DigitsOf(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string words = forms::Dictionary(text);
    fuzz::Require(fuzz::IsOneLine(words), "one clean line");
    fuzz::Require(words.empty() || (words.front() != ' ' && words.back() != ' '), "no blank at either end");
    fuzz::Require(words.find("  ") == std::string::npos, "one blank between words");

    fuzz::Require(forms::Dictionary(text, forms::Spelling::Swiss) == fuzz::WithSs(words),
                  "Swiss spelling: the same with ss");
    const std::string digits = fuzz::DigitsOf(text);
    const bool worded = !words.starts_with("ungültige Zahl") && words != "zu große Zahl";
    belvrano::Options zwo;
    zwo.zwo = true;
    fuzz::Require(forms::Run(belvrano::DictionaryWords, text, zwo).text == (worded ? ReplacedZwei(words) : words),
                  "zwo for each zwei");
    const forms::Line year = forms::Run(belvrano::YearWords, text);
    fuzz::Require(
        !year.ok || (worded && words.find("minus") == std::string::npos && words.find("Komma") == std::string::npos),
        "a year only where the number is worded, without sign or decimals");
    fuzz::Require(year.ok || !worded || year.text.find("eine Jahreszahl hat k") != std::string::npos,
                  "a number that is worded is a year but for a sign or decimals");
    if (year.ok)
        fuzz::Require(
            forms::Run(belvrano::WordsToNumber, year.text).text == forms::Run(belvrano::WordsToNumber, words).text,
            "the year reads back to the number");
    const forms::Line spoken = forms::Run(belvrano::DigitWords, text);
    if (spoken.ok)
        fuzz::Require(Count(spoken.text, ' ') + 1 == digits.size() + (spoken.text.starts_with("plus") ? 1 : 0),
                      "a word for each digit");
    belvrano::Options agreeing;
    agreeing.gender = belvrano::Gender::Feminine;
    agreeing.grammaticalCase = belvrano::Case::Dative;
    const forms::Line agreed = forms::Run(belvrano::DictionaryWords, text, agreeing);
    fuzz::Require(agreed.ok == worded, "agreement words what is worded");
    if (agreed.ok && words.find("Komma") == std::string::npos)
        fuzz::Require(
            forms::Run(belvrano::WordsToNumber, agreed.text).text == forms::Run(belvrano::WordsToNumber, words).text,
            "the agreeing words read back to the number");
    if (DigitsOf(text) != text) {
        if (worded) {
            const forms::Line read = forms::Run(belvrano::WordsToNumber, words);
            fuzz::Require(read.ok && forms::Dictionary(read.text) == words, "the words read back to the same number");
        } else {
            fuzz::Require(words.starts_with("ungültige Zahl: ") || words == "zu große Zahl", "a reason");
        }
        return 0;
    }
    if (digits.empty()) {
        fuzz::Require(words == "ungültige Zahl: keine Ziffer", "no digit: ungültige Zahl");
        return 0;
    }
    if (digits.size() > belvrano::MaxDigits) {
        fuzz::Require(words == "zu große Zahl", "more than 60 digits: zu große Zahl");
        return 0;
    }
    std::string window;
    number::WordingState state;
    number::NumberToWords(state, digits, [&](std::string_view line) { window += line; });
    fuzz::Require(WithoutBlanks(window) == WithoutBlanks(words), "the window's words but for the blanks");
    return 0;
}
