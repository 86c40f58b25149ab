#include "number/number_words.h"

#include "number/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "sample_numbers.h"

namespace {

using Lines = std::vector<std::string>;

Lines Convert(std::string_view text) {
    number::WordingState state;
    Lines lines;
    number::NumberToWords(state, text, [&](const std::string &line) { lines.push_back(line); });
    return lines;
}

std::vector<int> Lengths(const Lines &lines) {
    std::vector<int> lengths;
    for (const auto &line : lines) {
        lengths.push_back(number::CharacterCount(line));
    }
    return lengths;
}

struct GroupCase {
    int value;
    const char *words;
};

class HundredsToWordsTest : public testing::TestWithParam<GroupCase> {};

TEST_P(HundredsToWordsTest, WordsTheValueAndMarksTheGroupWorded) {
    number::WordingState state;
    EXPECT_EQ(number::HundredsToWords(state, static_cast<int16_t>(GetParam().value)), GetParam().words);
    EXPECT_TRUE(state.GroupWorded);
}

INSTANTIATE_TEST_SUITE_P(Values, HundredsToWordsTest,
                         testing::ValuesIn(std::vector<GroupCase>{
                             {0, ""},
                             {1, "eins"},
                             {7, "sieben"},
                             {10, "zehn"},
                             {11, "elf"},
                             {19, "neunzehn"},
                             {20, "zwanzig"},
                             {21, "einundzwanzig"},
                             {22, "zweiundzwanzig"},
                             {30, "dreißig"},
                             {99, "neunundneunzig"},
                             {100, "einhundert"},
                             {101, "einhunderteins"},
                             {110, "einhundertzehn"},
                             {112, "einhundertzwölf"},
                             {121, "einhunderteinundzwanzig"},
                             {191, "einhunderteinundneunzig"},
                             {200, "zweihundert"},
                             {201, "zweihunderteins"},
                             {727, "siebenhundertsiebenundzwanzig"},
                             {919, "neunhundertneunzehn"},
                             {999, "neunhundertneunundneunzig"},
                             {1000, "ERROR"},
                         }));

TEST(HundredsToWords, NoValueHasMoreThan29Characters) {
    number::WordingState state;
    for (int16_t v = 0; v <= 999; ++v) {
        EXPECT_LE(number::CharacterCount(number::HundredsToWords(state, v)), 29) << v;
    }
    EXPECT_EQ(number::CharacterCount(number::HundredsToWords(state, 727)), 29);
}

TEST(DigitsToValue, ReadsThreeDigits) {
    EXPECT_EQ(number::DigitsToValue("000"), 0);
    EXPECT_EQ(number::DigitsToValue("007"), 7);
    EXPECT_EQ(number::DigitsToValue("999"), 999);
}

struct ConversionCase {
    const char *name;
    std::string text;
    Lines lines;
};

void PrintTo(const ConversionCase &c, std::ostream *os) {
    *os << c.name;
}

class NumberToWordsTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(NumberToWordsTest, GivesTheWordingLines) {
    EXPECT_EQ(Convert(GetParam().text), GetParam().lines);
}

const std::string Ones60(60, '1');

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberToWordsTest,
    testing::ValuesIn(std::vector<ConversionCase>{
        {"start_value", "12'003'123'011", {"zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf"}},
        {"zero", "0", {"null"}},
        {"two_zeros", "00", {"null"}},
        {"three_zeros", "000", {"null"}},
        {"zero_point_zero", "0.0", {"null"}},
        {"zero_comma_zeros", "0,00", {"null"}},
        {"sixty_zeros", std::string(60, '0'), {"null"}},
        {"sixty_one_zeros", std::string(61, '0'), {"zu große Zahl"}},
        {"leading_zeros", "0000001", {"eins"}},
        {"hundred", "100", {"einhundert"}},
        {"thousand", "1000", {"eintausend "}},
        {"thousand_one", "1001", {"eintausend eins"}},
        {"thousand_hundred", "1100", {"eintausend einhundert"}},
        {"twentyone_thousand", "21000", {"einundzwanzigtausend "}},
        {"million", "1'000'000", {"eine Million "}},
        {"million_thousand", "1'001'000", {"eine Million eintausend "}},
        {"two_millions", "2000000", {"zwei Millionen "}},
        {"milliard", "1'000'000'000", {"eine Milliarde "}},
        {"minus_sign", "-5", {"fünf"}},
        {"decimal_comma", "3,5", {"fünfunddreißig"}},
        {"with_letters", "1.5 Mio", {"fünfzehn"}},
        {"letters_only", "abc", {"ungültige Zahl"}},
        {"empty", "", {"ungültige Zahl"}},
        {"umlauts_are_marks", "ü1ß2€", {"zwölf"}},
        {"sixty_digits", "1" + std::string(59, '0'), {"einhundert Nonilliarden "}},
        {"fifty_eight_digits", "1" + std::string(57, '0'), {"eine Nonilliarde "}},
        {"sixty_one_digits", std::string(61, '1'), {"zu große Zahl"}},
        {"sixty_one_digits_grouped", "1'" + std::string(30, '2') + " " + std::string(30, '3'), {"zu große Zahl"}},
        {"quadrillion", "1" + std::string(24, '0'), {"eine Quadrillion "}},
        {"quadrillions", "2" + std::string(24, '0'), {"zwei Quadrillionen "}},
        {"hundred_one_thousand", "101000", {"einhunderteintausend "}},
        // A group ending in 01 reads "ein" before a plural scale name (hundertein Gründe: Duden;
        // leo.org, Dr. Bopp), "eine" only as the group 1 before a singular one, "ein" before "tausend".
        {"two_hundred_one_millions", "201000000", {"zweihundertein Millionen "}},
        {"hundred_one_each", "101101101", {"einhundertein Millionen einhunderteintausend einhunderteins"}},
        {"nine_hundred_one_milliards", "901000000000", {"neunhundertein Milliarden "}},
        {"one_milliard_one_million", "1001000000", {"eine Milliarde eine Million "}},
        {"hundred_one_trillions", "101" + std::string(18, '0'), {"einhundertein Trillionen "}},
        {"one_trillion_one_million",
         "1" + std::string(11, '0') + "1" + std::string(6, '0'),
         {"eine Trillion eine Million "}},
        {"units_keep_eins", "101", {"einhunderteins"}},
        // 10^36 and 10^39 as Wikipedia's "Zahlennamen" name them.
        {"sextillion", "1" + std::string(36, '0'), {"eine Sextillion "}},
        {"sextillions", "201" + std::string(36, '0'), {"zweihundertein Sextillionen "}},
        {"sextilliards", "2" + std::string(39, '0'), {"zwei Sextilliarden "}},
        // The whole text counts, however long: 40 digits behind 300 marks.
        {"long_text", std::string(300, '.') + "1" + std::string(39, '0'), {"eine Sextilliarde "}},
        {"long_text_too_many",
         [] {
             std::string s;
             for (int i = 0; i < 61; ++i)
                 s += "1......";
             return s;
         }(),
         {"zu große Zahl"}},
    }),
    [](const testing::TestParamInfo<ConversionCase> &info) { return std::string(info.param.name); });

TEST(NumberToWords, SixtyOnesBreakIntoThreeLines) {
    const Lines lines = Convert(Ones60);
    EXPECT_EQ(Lengths(lines), (std::vector<int>{245, 247, 21}));
    EXPECT_TRUE(lines[0].ends_with("Quintilliarden ")) << lines[0];
    EXPECT_EQ(lines[2], "tausend einhundertelf");
}

TEST(NumberToWords, SixtyNinesKeepALineOfExactly254Characters) {
    EXPECT_EQ(Lengths(Convert(std::string(60, '9'))), (std::vector<int>{233, 241, 254, 25}));
}

TEST(NumberToWords, SixtySevensStartTheSecondLineWithAScaleName) {
    const Lines lines = Convert(std::string(60, '7'));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[1].starts_with(" Septillionen")) << lines[1];
}

TEST(NumberToWords, NoLineIsLongerThan254Characters) {
    for (const char d : std::string("123456789")) {
        for (const auto &line : Convert(std::string(60, d))) {
            EXPECT_LE(number::CharacterCount(line), 254);
        }
    }
}

TEST(NumberToWords, LinesBreakOnlyBetweenPieces) {
    // Joined again, the lines give the wording that a single line would hold.
    std::string joined;
    for (const auto &line : Convert(Ones60))
        joined += line;
    EXPECT_TRUE(joined.starts_with("einhundertelf Nonilliarden einhundertelf Nonillionen ")) << joined;
    EXPECT_TRUE(joined.ends_with(" einhundertelftausend einhundertelf")) << joined;
}

// Digits are read eight characters at a time while all eight are digits: a mark
// in any place of such a run, also one that looks almost like a digit (its high
// half 3, or just below '0', or a byte that carries when 6 is added), counts for nothing.
TEST(NumberToWords, AMarkAnywhereInARunOfDigitsCountsForNothing) {
    const std::string digits = "123456789012345678";
    const Lines expected = Convert(digits);
    for (const char mark : {'/', ':', ';', '?', '.', ' ', '\x80', '\xB9', '\xF9', '\xFF'}) {
        for (std::size_t at = 0; at <= digits.size(); ++at) {
            std::string text = digits;
            text.insert(at, 1, mark);
            EXPECT_EQ(Convert(text), expected) << "mark " << int(static_cast<unsigned char>(mark)) << " at " << at;
        }
    }
    // Runs of eight up to the limit: 60 digits are worded, a 61st after marks is too many.
    const std::string sixty = std::string(56, '1') + "'" + "2345";
    EXPECT_EQ(Convert(sixty), Convert(std::string(56, '1') + "2345"));
    EXPECT_EQ(Convert(sixty + "'6"), Lines{"zu große Zahl"});
    EXPECT_EQ(Convert(std::string(59, '0') + "'" + std::string(8, '0')), Lines{"zu große Zahl"});
    EXPECT_EQ(Convert(std::string(16, '0') + "'0"), Lines{"null"});
}

TEST(NumberToWords, SetsGroupWordedOnlyWhenItWordsGroups) {
    for (const std::string &text :
         {std::string("abc"), std::string("0"), std::string("00"), std::string(60, '0'), std::string(61, '1')}) {
        number::WordingState state;
        number::NumberToWords(state, text, [](const std::string &) {});
        EXPECT_FALSE(state.GroupWorded) << text;
    }
    number::WordingState state;
    number::NumberToWords(state, "001", [](const std::string &) {});
    EXPECT_TRUE(state.GroupWorded);
}

TEST(NumberToWords, ARefusedLineEndsTheConversionAndKeepsWhatWasAdded) {
    number::WordingState state;
    Lines lines;
    auto refuseSecond = [&](const std::string &line) {
        if (lines.size() == 1)
            throw std::runtime_error("Kann Zeile nicht einfügen");
        lines.push_back(line);
    };
    EXPECT_THROW(number::NumberToWords(state, std::string(60, '9'), refuseSecond), std::runtime_error);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(number::CharacterCount(lines[0]), 233);
}

// The public form of the window's format gives the lines that NumberToWords
// hands to its sink, joined by line feeds, whatever the text: messages, zeros,
// short numbers (the fast path) and long ones (the general path).
TEST(NumberLines, AreTheSinksLinesJoined) {
    std::vector<std::string> texts = {"",
                                      "abc",
                                      "0",
                                      "00",
                                      std::string(60, '0'),
                                      "1",
                                      "12",
                                      "101",
                                      "1001",
                                      "001001001",
                                      "12'003'123'011",
                                      "-5",
                                      "1.5 Mio",
                                      std::string(60, '1'),
                                      std::string(60, '7'),
                                      std::string(60, '9'),
                                      std::string(61, '1')};
    samples::Numbers numbers(42);
    for (int i = 0; i < 3000; ++i)
        texts.push_back(numbers.Up(60));
    for (const std::string &text : texts) {
        std::string expected;
        for (const std::string &line : Convert(text))
            expected += (expected.empty() ? "" : "\n") + line;
        belvrano::Buffer buffer;
        const belvrano::Result result = belvrano::NumberLines(text, buffer);
        EXPECT_EQ(result.ok() ? result.words() : result.reason(), expected) << text;
        EXPECT_EQ(result.ok(), text.find_first_of("0123456789") != std::string::npos && expected != "zu große Zahl")
            << text;
    }
}

TEST(CharacterCount, CountsUmlautsAsOneCharacter) {
    EXPECT_EQ(number::CharacterCount("zwölf"), 5);
    EXPECT_EQ(number::CharacterCount("große"), 5);
    EXPECT_EQ(number::CharacterCount("€"), 1);
}

}  // namespace
