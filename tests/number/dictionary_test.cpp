#include "number/dictionary.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(number::DictionaryWords(GetParam().text), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryWordsTest,
    testing::ValuesIn(std::vector<Case>{
        {"12003123011", "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf"},
        {"12'003'123'011", "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf"},
        {"1000", "eintausend"},
        {"1001", "eintausendeins"},
        {"1", "eins"},
        {"101101101", "einhunderteine Millionen einhunderteintausendeinhunderteins"},
        {"201000000", "zweihunderteine Millionen"},
        {"1000000", "eine Million"},
        {"2000000", "zwei Millionen"},
        {"1000001", "eine Million eins"},
        {"999999", "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {"1001001001", "eine Milliarde eine Million eintausendeins"},
        {"1000000000000000000000000", "eine Quadrillion"},
        {"1" + std::string(59, '0'), "einhundert Nonilliarden"},
        {"1" + std::string(57, '0'), "eine Nonilliarde"},
        {std::string(60, '1'),
         "einhundertelf Nonilliarden einhundertelf Nonillionen einhundertelf Oktilliarden einhundertelf "
         "Oktillionen einhundertelf Septilliarden einhundertelf Septillionen einhundertelf Hexilliarden "
         "einhundertelf Hexillionen einhundertelf Quintilliarden einhundertelf Quintillionen einhundertelf "
         "Quadrilliarden einhundertelf Quadrillionen einhundertelf Trilliarden einhundertelf Trillionen "
         "einhundertelf Billiarden einhundertelf Billionen einhundertelf Milliarden einhundertelf Millionen "
         "einhundertelftausendeinhundertelf"},
        {"0", "null"},
        {"00", "null"},
        {"0,00", "null"},
        {"-5", "fünf"},
        {"30", "dreißig"},
        {"abc", "ungültige Zahl"},
        {"", "ungültige Zahl"},
        {std::string(61, '1'), "zu große Zahl"},
        {"0" + std::string(60, '1'), "zu große Zahl"},
    }));

TEST(DictionaryWords, SwissSpellingWritesSs) {
    EXPECT_EQ(number::DictionaryWords("33033", number::Spelling::Swiss), "dreiunddreissigtausenddreiunddreissig");
    EXPECT_EQ(number::DictionaryWords(std::string(61, '1'), number::Spelling::Swiss), "zu grosse Zahl");
}

// ICU's cardinals write the same layout; its 64-bit numbers reach 18 digits.
TEST(DictionaryWords, AgreesWithIcuForRandomNumbersUpTo18Digits) {
    peers::Icu icu;
    ASSERT_TRUE(icu.Ready());
    samples::Numbers numbers(18);
    int compared = 0;
    for (int digits = 1; digits <= 18; ++digits) {
        for (int i = 0; i < 3000; ++i) {
            const std::string n = numbers.Next(digits);
            ASSERT_EQ(number::DictionaryWords(n), icu.Numbering(std::stoll(n))) << n;
            ++compared;
        }
    }
    std::printf("ICU %%spellout-numbering: %d numbers compared, 0 differences\n", compared);
}

}  // namespace
