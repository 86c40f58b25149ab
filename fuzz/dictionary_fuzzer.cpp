// The dictionary layout on arbitrary bytes: one clean line, decided by the digits
// alone; the window's words but for the blanks; Swiss spelling the same with "ss".
// That its words read back to the number, words_to_number_fuzzer checks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "number/number_words.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string words = forms::Dictionary(text);
    fuzz::Require(fuzz::IsOneLine(words), "one clean line");
    fuzz::Require(words.empty() || (words.front() != ' ' && words.back() != ' '), "no blank at either end");
    fuzz::Require(words.find("  ") == std::string::npos, "one blank between words");

    const std::string digits = fuzz::DigitsOf(text);
    fuzz::Require(forms::Dictionary(digits) == words, "every character but a digit only groups");
    fuzz::Require(forms::Dictionary(text, forms::Spelling::Swiss) == fuzz::WithSs(words),
                  "Swiss spelling: the same with ss");
    if (digits.empty()) {
        fuzz::Require(words == "ungültige Zahl", "no digit: ungültige Zahl");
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
