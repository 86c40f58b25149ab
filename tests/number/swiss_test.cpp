// The window's format in Swiss spelling: the words of the core's Swiss tables,
// laid out and broken into lines as the standard ones are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "number/number_words.h"
#include "sample_numbers.h"
#include "tests/common/forms.h"

namespace {

using Lines = std::vector<std::string>;

Lines Window(std::string_view text) {
    number::WordingState state;
    Lines lines;
    number::NumberToWords(state, text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

Lines Swiss(std::string_view text) {
    return forms::Lines(text, forms::Spelling::Swiss);
}

std::string Joined(const Lines &lines) {
    std::string text;
    for (const std::string &line : lines)
        text += line;
    return text;
}

TEST(SwissLines, AreTheWindowsFormatWithSs) {
    EXPECT_EQ(Swiss("30"), Lines{"dreissig"});
    EXPECT_EQ(Swiss("1000"), Lines{"eintausend "});
    EXPECT_EQ(Swiss("1001"), Lines{"eintausend eins"});
    EXPECT_EQ(Swiss("1'000'000"), Lines{"eine Million "});
    EXPECT_EQ(Swiss("101000"), Lines{"einhunderteintausend "});
    EXPECT_EQ(Swiss("0"), Lines{"null"});
    EXPECT_EQ(Swiss("000"), Lines{"null"});
    EXPECT_EQ(Swiss("x"), Lines{"ungültige Zahl"});
    EXPECT_EQ(Swiss(std::string(61, '3')), Lines{"zu grosse Zahl"});
}

// A line of the window's format ends where the next piece would pass 254
// characters; with "ss" the pieces grow, so the lines break anew.
TEST(SwissLines, BreakTheLongerWordsIntoLinesOfAtMost254Characters) {
    const Lines lines = Swiss(std::string(60, '3'));
    ASSERT_GT(lines.size(), 1u);
    for (const std::string &line : lines)
        EXPECT_LE(number::CharacterCount(line), number::MaxLineLength);
    EXPECT_EQ(Joined(lines), forms::WithSs(Joined(Window(std::string(60, '3')))));
}

TEST(SwissLines, MatchTheWindowsFormatForRandomNumbers) {
    samples::Numbers numbers(41);
    for (int i = 0; i < 20000; ++i) {
        const std::string n = numbers.Up(60);
        const Lines window = Window(n), swiss = Swiss(n);
        const std::string joined = Joined(window);
        ASSERT_EQ(Joined(swiss), forms::WithSs(joined)) << n;
        if (joined.find("ß") == std::string::npos) {
            ASSERT_EQ(swiss, window) << n;  // the same words break alike
        }
        for (const std::string &line : swiss)
            ASSERT_LE(number::CharacterCount(line), number::MaxLineLength) << n;
    }
}

}  // namespace
