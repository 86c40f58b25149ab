// The window's format in Swiss spelling on arbitrary bytes: one to four clean
// lines of at most 254 characters, which joined are the standard lines joined
// with every "ß" written "ss", decided by the digits alone.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "number/number_words.h"
#include "tests/common/forms.h"

namespace {

std::vector<std::string> Swiss(std::string_view text) {
    return forms::Lines(text, forms::Spelling::Swiss);
}

BELVRANO_FUZZ_HARNESS std::string Joined(const std::vector<std::string> &lines) {
    std::string text;
    for (const std::string &line : lines) {
        text += line;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> swiss = Swiss(text);
    fuzz::Require(!swiss.empty() && swiss.size() <= 4, "one to four lines");
    for (const std::string &line : swiss) {
        fuzz::Require(fuzz::IsOneLine(line), "each a clean line");
        fuzz::Require(fuzz::CodePoints(line) <= number::MaxLineLength, "of at most 254 characters");
        fuzz::Require(line.find("ß") == std::string::npos, "no ß");
    }
    std::string standard;
    number::WordingState state;
    number::NumberToWords(state, text, [&](std::string_view line) { standard += line; });
    fuzz::Require(Joined(swiss) == fuzz::WithSs(standard), "the standard words with ss");
    fuzz::Require(Swiss(fuzz::DigitsOf(text)) == swiss, "every character but a digit only groups");
    return 0;
}
