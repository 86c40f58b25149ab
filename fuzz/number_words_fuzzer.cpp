// The wording engine on arbitrary bytes: at most four valid UTF-8 lines of at
// most 254 characters, the same each time, from the window's routine and from
// the public form alike, and decided by the digits alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "number/number_words.h"
#include "tests/common/forms.h"

namespace {

std::vector<std::string> Words(std::string_view text) {
    number::WordingState state;
    std::vector<std::string> lines;
    number::NumberToWords(state, text, [&](const std::string &line) { lines.push_back(line); });
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> lines = Words(text);

    fuzz::Require(!lines.empty() && lines.size() <= 4, "one to four lines");
    for (const std::string &line : lines) {
        fuzz::Require(fuzz::IsUtf8(line), "line is valid UTF-8");
        fuzz::Require(number::CharacterCount(line) == fuzz::CodePoints(line), "characters counted as code points");
        fuzz::Require(number::CharacterCount(line) <= number::MaxLineLength, "line of at most 254 characters");
    }
    fuzz::Require(Words(text) == lines, "same result again with a fresh state");
    fuzz::Require(forms::Lines(text) == lines, "the public form gives the same lines");

    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    fuzz::Require(Words(digits) == lines, "every character but a digit only groups");
    if (digits.empty()) {
        fuzz::Require(lines == std::vector<std::string>{"ungültige Zahl"}, "no digit: ungültige Zahl");
    } else if (digits.size() > number::MaxDigits) {
        fuzz::Require(lines == std::vector<std::string>{"zu große Zahl"}, "more than 60 digits: zu große Zahl");
    } else {
        fuzz::Require(lines.front() != "ungültige Zahl" && lines.front() != "zu große Zahl", "digits are worded");
    }
    return 0;
}
