#include "number/ordinal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "peers.h"
#include "sample_numbers.h"

namespace {

struct Case {
    std::string text;
    std::string words;
};

class OrdinalToWordsTest : public testing::TestWithParam<Case> {};

TEST_P(OrdinalToWordsTest, WordsTheOrdinal) {
    EXPECT_EQ(number::OrdinalToWords(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrdinalToWordsTest,
                         testing::ValuesIn(std::vector<Case>{
                             {"1", "erste"},
                             {"2", "zweite"},
                             {"3", "dritte"},
                             {"7", "siebte"},
                             {"8", "achte"},
                             {"11", "elfte"},
                             {"13", "dreizehnte"},
                             {"17", "siebzehnte"},
                             {"18", "achtzehnte"},
                             {"19", "neunzehnte"},
                             {"20", "zwanzigste"},
                             {"21", "einundzwanzigste"},
                             {"30", "dreißigste"},
                             {"100", "einhundertste"},
                             {"101", "einhunderterste"},
                             {"102", "einhundertzweite"},
                             {"103", "einhundertdritte"},
                             {"107", "einhundertsiebte"},
                             {"1000", "eintausendste"},
                             {"1001", "eintausenderste"},
                             {"101000", "einhunderteintausendste"},
                             {"1000000", "einmillionste"},
                             {"2000000", "zweimillionste"},
                             {"101000000", "einhunderteinmillionste"},
                             {"1000000000", "einmilliardste"},
                             {"3001000000", "drei Milliarden einmillionste"},
                             {"1000001", "eine Million erste"},
                             {"2000003", "zwei Millionen dritte"},
                             {"1001000", "eine Million eintausendste"},
                             {"1" + std::string(57, '0'), "einnonilliardste"},
                             {"1" + std::string(59, '0'), "einhundertnonilliardste"},
                             {"1" + std::string(56, '0') + "1", "eine Nonilliarde erste"},
                             {"0", "nullte"},
                             {"000", "nullte"},
                             {"x", "ungültige Zahl"},
                             {std::string(61, '1'), "zu große Zahl"},
                         }));

TEST(OrdinalToWords, SwissSpellingWritesSs) {
    EXPECT_EQ(number::OrdinalToWords("30", number::Spelling::Swiss), "dreissigste");
}

// libnumbertext's ordinals follow the same rules below 10^24, but for its
// "…hundertein" before a feminine name and for zero.
TEST(OrdinalToWords, AgreesWithLibnumbertextWhereverItIsRight) {
    peers::Numbertext peer;
    samples::Numbers numbers(25);
    std::map<std::string, int> kinds;
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string n = numbers.Up(peers::NumbertextDigits);
        std::string expected = peer.Words("ordinal", n);
        for (std::size_t at = 0; (at = expected.find("hundertein ", at)) != std::string::npos;) {
            expected.insert(at + std::string_view("hundertein").size(), "e");
            ++kinds["„…hundertein Millionen“ statt „…hunderteine Millionen“"];
        }
        ++compared;
        ASSERT_EQ(number::OrdinalToWords(n), expected) << n;
    }
    EXPECT_EQ(peer.Words("ordinal", "0"), "te");  // the zero it leaves out
    std::printf("libnumbertext --ordnungszahl: %d compared, and 0 (\"te\" for \"nullte\")\n", compared);
    for (const auto &[kind, count] : kinds)
        std::printf("  %6d  %s\n", count, kind.c_str());
}

}  // namespace
