
#include <gtest/gtest.h>

#include "tests/common/forms.h"

#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "peers.h"
#include "sample_numbers.h"

namespace {

struct Case {
    std::string text;
    std::string words;
};

class DictionaryWordsTest : public testing::TestWithParam<Case> {};

TEST_P(DictionaryWordsTest, WordsTheNumberAsOneLine) {
    EXPECT_EQ(forms::Dictionary(GetParam().text), GetParam().words);
}

// The x01 forms: "ein" without ending before a plural scale name (hundertein
// Gründe, Duden; leo.org, Dr. Bopp: "Tausendundeine Nacht oder tausendundein
// Nächte"), "eine" before a singular one (eine Million). The scale names as
// Wikipedia's "Zahlennamen" lists them: Sextillion 10^36, Sextilliarde 10^39.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryWordsTest,
    testing::ValuesIn(std::vector<Case>{
        {"12003123011", "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf"},
        {"12'003'123'011", "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf"},
        {"1000", "eintausend"},
        {"1001", "eintausendeins"},
        {"1", "eins"},
        {"101101101", "einhundertein Millionen einhunderteintausendeinhunderteins"},
        {"201000000", "zweihundertein Millionen"},
        {"901001000000", "neunhundertein Milliarden eine Million"},
        {"1000000", "eine Million"},
        {"2000000", "zwei Millionen"},
        {"1000001", "eine Million eins"},
        {"999999", "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {"1001001001", "eine Milliarde eine Million eintausendeins"},
        {"1000000000000000000000000", "eine Quadrillion"},
        {"1" + std::string(36, '0'), "eine Sextillion"},
        {"101" + std::string(36, '0'), "einhundertein Sextillionen"},
        {"1" + std::string(39, '0'), "eine Sextilliarde"},
        {"2" + std::string(39, '0'), "zwei Sextilliarden"},
        {"1" + std::string(59, '0'), "einhundert Nonilliarden"},
        {"1" + std::string(57, '0'), "eine Nonilliarde"},
        {std::string(60, '1'),
         "einhundertelf Nonilliarden einhundertelf Nonillionen einhundertelf Oktilliarden einhundertelf "
         "Oktillionen einhundertelf Septilliarden einhundertelf Septillionen einhundertelf Sextilliarden "
         "einhundertelf Sextillionen einhundertelf Quintilliarden einhundertelf Quintillionen einhundertelf "
         "Quadrilliarden einhundertelf Quadrillionen einhundertelf Trilliarden einhundertelf Trillionen "
         "einhundertelf Billiarden einhundertelf Billionen einhundertelf Milliarden einhundertelf Millionen "
         "einhundertelftausendeinhundertelf"},
        {"0", "null"},
        {"00", "null"},
        {"0,00", "null Komma null null"},
        {"-5", "minus fünf"},
        {"30", "dreißig"},
        {"abc", "ungültige Zahl: unerwartetes Zeichen „a“"},
        {"", "ungültige Zahl: keine Ziffer"},
        {std::string(61, '1'), "zu große Zahl"},
        {"0" + std::string(60, '1'), "zu große Zahl"},
    }));

TEST(DictionaryWords, SwissSpellingWritesSs) {
    EXPECT_EQ(forms::Dictionary("33033", forms::Spelling::Swiss), "dreiunddreissigtausenddreiunddreissig");
    EXPECT_EQ(forms::Dictionary(std::string(61, '1'), forms::Spelling::Swiss), "zu grosse Zahl");
}

// ICU 72 writes "…hunderteine Millionen", the "eine" of a singular noun before
// the plural, where the dictionaries write "…hundertein Millionen"
// (leo.org, Dr. Bopp: "hundertein Gründe"; "hunderteins"/"hunderteine" with a
// plural they count as wrong). Its 64-bit numbers reach 18 digits.
TEST(DictionaryWords, AgreesWithIcuForRandomNumbersUpTo18DigitsButForTheX01Forms) {
    peers::Icu icu;
    ASSERT_TRUE(icu.Ready());
    samples::Numbers numbers(18);
    peers::Differences differences;
    static const std::regex oneBeforePlural("hunderteine ([MBT])");
    for (int digits = 1; digits <= 18; ++digits) {
        for (int i = 0; i < 3000; ++i) {
            const std::string n = numbers.Next(digits);
            std::string peer = icu.Numbering(std::stoll(n));
            if (std::regex_search(peer, oneBeforePlural)) {
                peer = std::regex_replace(peer, oneBeforePlural, "hundertein $1");
                ++differences.kinds["ICU „…hunderteine Millionen“, richtig „…hundertein Millionen“"];
            }
            ASSERT_EQ(forms::Dictionary(n), peer) << n;
            ++differences.compared;
        }
    }
    differences.Print("ICU %spellout-numbering");
    EXPECT_GT(differences.kinds.size(), 0u);  // the samples hold x01 groups before plural names
}

// libnumbertext writes the x01 forms as the dictionaries do; it words numbers below 10^24.
TEST(DictionaryWords, AgreesWithLibnumbertextUpTo24Digits) {
    peers::Numbertext peer;
    samples::Numbers numbers(24);
    peers::Differences differences;
    for (int digits = 1; digits <= peers::NumbertextDigits; ++digits) {
        for (int i = 0; i < 1000; ++i) {
            const std::string n = numbers.Next(digits);
            ASSERT_EQ(forms::Dictionary(n), peer.Words("", n)) << n;
            ++differences.compared;
        }
    }
    differences.Print("libnumbertext \"de\"");
}

}  // namespace
