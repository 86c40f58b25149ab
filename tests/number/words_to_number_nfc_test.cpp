// WordsToNumber reads a text as after Unicode's NFC: compared with ICU's NFC on
// number words whose umlauts are decomposed, with combining marks, look-alike
// letters and the characters that NFC writes otherwise mixed in.
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <gtest/gtest.h>

#include "tests/common/forms.h"

#include <string>
#include <vector>

#include "sample_numbers.h"

namespace {

std::string Nfc(const std::string &text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    EXPECT_TRUE(U_SUCCESS(status));
    const icu::UnicodeString normal = nfc->normalize(icu::UnicodeString::fromUTF8(text), status);
    std::string out;
    return normal.toUTF8String(out);
}

TEST(WordsToNumber, ReadsEveryTextAsItsNfcForm) {
    samples::Numbers numbers(7);
    // What may stand in place of a letter of the words: NFC composes or replaces each of these.
    const std::vector<std::pair<std::string, std::vector<std::string>>> swaps = {
        {"ü", {"u\u0308", "u\u0308\u0301", "u\u0323\u0308", "u\u0308\u0323", "\u00FC\u0308", "u\u00AD\u0308"}},
        {"ö", {"o\u0308", "O\u0308", "o\u0344"}},
        {"k", {"\u212A", "k\u0301"}},
        {"a", {"a\u0308", "\u212B", "a\u030A"}},
        {"e", {"e\u0301", "\u0435"}},
        {" ", {" \u0308", "\u00A0", "\u2000"}},
    };
    for (int i = 0; i < 20000; ++i) {
        std::string text = forms::Dictionary(numbers.Up(60));
        for (int changes = static_cast<int>(numbers.Draw(3)); changes > 0; --changes) {
            const auto &[letter, replacements] = swaps[numbers.Draw(swaps.size())];
            const std::size_t at = text.find(letter, numbers.Draw(text.size()));
            if (at != std::string::npos)
                text.replace(at, letter.size(), replacements[numbers.Draw(replacements.size())]);
        }
        const forms::Read asIs = forms::WordsToNumber(text);
        const forms::Read normal = forms::WordsToNumber(Nfc(text));
        ASSERT_EQ(asIs.valid, normal.valid) << text << ": " << asIs.reason << " / " << normal.reason;
        ASSERT_EQ(asIs.digits, normal.digits) << text;
    }
}

}  // namespace
