#include "number/amount.h"

#include <gtest/gtest.h>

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
    number::Currency currency = number::Currency::Euro;
};

class AmountToWordsTest : public testing::TestWithParam<Case> {};

TEST_P(AmountToWordsTest, WordsTheAmount) {
    EXPECT_EQ(number::AmountToWords(GetParam().text, GetParam().currency), GetParam().words);
}

constexpr auto Chf = number::Currency::Franken;

INSTANTIATE_TEST_SUITE_P(
    Cases, AmountToWordsTest,
    testing::ValuesIn(std::vector<Case>{
        {"1.234,56", "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent"},
        {"1,01", "ein Euro und ein Cent"},
        {"0,99", "null Euro und neunundneunzig Cent"},
        {"0,50", "null Euro und fünfzig Cent"},
        {"201000000", "zweihundertein Millionen Euro"},
        {"101", "einhundertein Euro"},
        {"1000001", "eine Million ein Euro"},
        {"21,21", "einundzwanzig Euro und einundzwanzig Cent"},
        {"1000", "eintausend Euro"},
        {"1001", "eintausendein Euro"},
        // the separator: the last ",", or a "." with one or two digits after it and no digit further on
        {"1234.5", "eintausendzweihundertvierunddreißig Euro und fünfzig Cent"},
        {"12.50 €", "zwölf Euro und fünfzig Cent"},
        {"1.234", "eintausendzweihundertvierunddreißig Euro"},
        {"1.234.567", "eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig Euro"},
        {"1,234.5", "ungültiger Betrag"},
        {"1.234,5", "eintausendzweihundertvierunddreißig Euro und fünfzig Cent"},
        {"12. 50", "eintausendzweihundertfünfzig Euro"},
        {"12.5.", "zwölf Euro und fünfzig Cent"},
        {"12,5 0", "zwölf Euro und fünfzig Cent"},
        {"12,-", "zwölf Euro"},
        {"12,–", "zwölf Euro"},
        {"12,", "zwölf Euro"},
        {"12.", "zwölf Euro"},
        {",05", "null Euro und fünf Cent"},
        {"0,00", "null Euro"},
        {"0", "null Euro"},
        {"12,00", "zwölf Euro"},
        {"EUR 12,30", "zwölf Euro und dreißig Cent"},
        {"1,234", "ungültiger Betrag"},
        {"", "ungültiger Betrag"},
        {"Euro", "ungültiger Betrag"},
        {",", "ungültiger Betrag"},
        {"-5", "ungültiger Betrag"},
        {"− 5,00", "ungültiger Betrag"},
        {"€ -12,50", "ungültiger Betrag"},
        {"5-", "fünf Euro"},
        {std::string(60, '9') + ",99",
         "neunhundertneunundneunzig Nonilliarden neunhundertneunundneunzig Nonillionen neunhundertneunundneunzig "
         "Oktilliarden neunhundertneunundneunzig Oktillionen neunhundertneunundneunzig Septilliarden "
         "neunhundertneunundneunzig Septillionen neunhundertneunundneunzig Sextilliarden neunhundertneunundneunzig "
         "Sextillionen neunhundertneunundneunzig Quintilliarden neunhundertneunundneunzig Quintillionen "
         "neunhundertneunundneunzig Quadrilliarden neunhundertneunundneunzig Quadrillionen "
         "neunhundertneunundneunzig Trilliarden neunhundertneunundneunzig Trillionen neunhundertneunundneunzig "
         "Billiarden neunhundertneunundneunzig Billionen neunhundertneunundneunzig Milliarden "
         "neunhundertneunundneunzig Millionen neunhundertneunundneunzigtausendneunhundertneunundneunzig Euro und "
         "neunundneunzig Cent"},
        {"000" + std::string(59, '0') + "1,01", "ein Euro und ein Cent"},
        {std::string(61, '1'), "zu großer Betrag"},
        {std::string(61, '1') + ",123", "ungültiger Betrag"},
        {"1'000'000.00", "eine Million Franken", Chf},
        {"0,05", "null Franken und fünf Rappen", Chf},
        {"1,01", "ein Franken und ein Rappen", Chf},
    }));

TEST(AmountToWords, SwissSpellingForASwissReceipt) {
    EXPECT_EQ(number::AmountToWords("1'030.35", Chf, number::Spelling::Swiss),
              "eintausenddreissig Franken und fünfunddreissig Rappen");
    EXPECT_EQ(number::AmountToWords(std::string(61, '1'), Chf, number::Spelling::Swiss), "zu grosser Betrag");
}

// Where libnumbertext is wrong, and what it should have written: each kind of
// difference is a rewrite of its text, counted, and anything else fails.
struct Differences {
    std::map<std::string, int> kinds;
    int compared = 0;
    int outOfRange = 0;

    // libnumbertext's text with its known faults mended.
    std::string Mended(std::string peer) {
        if (peer.starts_with(" ")) {
            peer = "null" + peer;
            ++kinds["„ Euro und … Cent“ ohne „null“"];
        }
        if (const std::size_t at = peer.find("Schweizer Franken"); at != std::string::npos) {
            peer.erase(at, std::string_view("Schweizer ").size());
            ++kinds["„Schweizer Franken“ statt „Franken“"];
        }
        return peer;
    }

    void Print(const char *what) const {
        std::printf("libnumbertext %s: %d compared, %d beyond its 24 digits\n", what, compared, outOfRange);
        for (const auto &[kind, count] : kinds)
            std::printf("  %6d  %s\n", count, kind.c_str());
    }
};

TEST(AmountToWords, AgreesWithLibnumbertextWhereverItIsRight) {
    peers::Numbertext peer;
    samples::Numbers numbers(24);
    Differences differences;
    for (int i = 0; i < 20000; ++i) {
        const bool chf = i % 4 == 3;
        std::string units = numbers.Up(30);
        if (i % 5 == 0)
            units = "0";
        const int cents = static_cast<int>(numbers.Draw(100));
        const std::string amount = units + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
        const std::string ours = number::AmountToWords(amount, chf ? Chf : number::Currency::Euro);
        if (units.size() > peers::NumbertextDigits) {
            ++differences.outOfRange;
            continue;
        }
        ++differences.compared;
        ASSERT_EQ(ours, differences.Mended(peer.Words(chf ? "CHF" : "EUR", amount))) << amount;
    }
    differences.Print("--betrag");
}

}  // namespace
