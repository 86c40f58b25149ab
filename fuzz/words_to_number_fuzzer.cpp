// Words back to digits, both ways round, in a layout the first byte chooses
// among all this program writes (the window's lines joined as they stand or by
// blanks, the dictionary layout, each also in Swiss spelling). The rest after
// the second byte as words: a text that WordsToNumber accepts gives at most 60
// digits, and written out again it reads back to the same number; a text it
// refuses gives a reason on one clean line, and its first bytes as a number of
// as many digits as the second byte says, 1 to 60: its words read back to it.
// Either way it reads alike with a soft hyphen in front.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "tests/common/window_lines.h"

namespace {

void RequireReadsBack(const std::string &words, const std::string &number, const char *what) {
    const forms::Read back = forms::WordsToNumber(words);
    fuzz::Require(back.valid && back.digits == number, what);
    fuzz::Require(forms::WordsToNumber("\u00AD" + words).digits == number, "read back with a soft hyphen in front");
}

// The layouts this program writes, by number: the window's lines joined as they stand or by a
// blank, and the dictionary layout, each in the standard and the Swiss spelling.
std::string Layout(const std::string &digits, unsigned layout) {
    const forms::Spelling spelling = layout % 2 == 0 ? forms::Spelling::Standard : forms::Spelling::Swiss;
    switch (layout / 2 % 3) {
    case 0:
        return layouts::WindowLines(digits, spelling, "");
    case 1:
        return layouts::WindowLines(digits, spelling, " ");
    default:
        return forms::Dictionary(digits, spelling);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte chooses the layout, the second the count of digits; the rest is the text.
    const unsigned layout = data[0];
    const std::size_t count = 1 + data[1] % belvrano::MaxDigits;
    const std::string_view text(reinterpret_cast<const char *>(data + 2), size - 2);
    const forms::Read result = forms::WordsToNumber(text);
    // A soft hyphen in front changes nothing, and it sends the text the way of those that are not
    // plain as they stand: the words that are found at once are read as the trie reads them.
    const forms::Read plain = forms::WordsToNumber("\u00AD" + std::string(text));
    fuzz::Require(plain.valid == result.valid && plain.digits == result.digits && plain.reason == result.reason,
                  "read alike with a soft hyphen in front");
    if (result.valid && result.digits.find_first_of("-,") != std::string::npos) {
        // A sign or decimals: the dictionary layout writes the same number back.
        const forms::Line words = forms::Run(belvrano::DictionaryWords, result.digits);
        fuzz::Require(words.ok, "a number with sign or decimals is worded");
        fuzz::Require(forms::WordsToNumber(words.text).digits == result.digits, "written out again, read back");
        return 0;
    }
    if (result.valid) {
        fuzz::Require(result.reason.empty(), "no reason for a number");
        fuzz::Require(!result.digits.empty() && result.digits.size() <= belvrano::MaxDigits, "1 to 60 digits");
        fuzz::Require(fuzz::DigitsOf(result.digits) == result.digits, "digits only");
        fuzz::Require(fuzz::WithoutLeadingZeros(result.digits) == result.digits, "no leading zeros");
        RequireReadsBack(Layout(result.digits, layout), result.digits, "written out again, read back");
        return 0;
    }
    fuzz::Require(!result.reason.empty() && fuzz::IsOneLine(result.reason), "a reason on one clean line");

    // A text that is no number in words: its bytes as a number, each byte a digit.
    std::string digits;
    for (std::size_t i = 0; i < text.size() && digits.size() < count; ++i) {
        digits += static_cast<char>('0' + static_cast<unsigned char>(text[i]) % 10);
    }
    if (!digits.empty()) {
        RequireReadsBack(Layout(digits, layout), fuzz::WithoutLeadingZeros(digits), "its words read back");
    }
    return 0;
}
