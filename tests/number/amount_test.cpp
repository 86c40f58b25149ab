
#include <gtest/gtest.h>

#include "tests/common/forms.h"

#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "peers.h"
#include "sample_numbers.h"

namespace {

struct Case {
    std::string text;
    std::string line;
    std::optional<forms::Currency> currency = std::nullopt;
};

class AmountWordsTest : public testing::TestWithParam<Case> {};

// A refused amount says why and is not valid; a worded one is.
TEST_P(AmountWordsTest, WordsTheAmountOrNamesWhyItIsNone) {
    const forms::Line amount = forms::Amount(GetParam().text, GetParam().currency);
    EXPECT_EQ(amount.text, GetParam().line);
    EXPECT_EQ(amount.ok, !amount.text.starts_with("ungültiger Betrag") && amount.text != "zu großer Betrag");
}

constexpr auto Eur = forms::Currency::Euro;
constexpr auto Chf = forms::Currency::Franken;
const std::string Refused = "ungültiger Betrag: ";

// The plain amounts, worded as they always were but for the x01 forms before a
// plural name ("ein" without ending: leo.org, Dr. Bopp, "hundertein Gründe").
INSTANTIATE_TEST_SUITE_P(
    Plain, AmountWordsTest,
    testing::ValuesIn(std::vector<Case>{
        {"1.234,56", "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent"},
        {"1 234,56", "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent"},
        {"1\u202F234,56", "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent"},
        {"1\u00A0234\u00A0567", "eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig Euro"},
        {"1'030.35", "eintausenddreißig Euro und fünfunddreißig Cent"},
        {"1’030.35", "eintausenddreißig Euro und fünfunddreißig Cent"},
        {"12,-", "zwölf Euro"},
        {"12,–", "zwölf Euro"},
        {"12,--", "zwölf Euro"},
        {"0,01", "null Euro und ein Cent"},
        {"12.50 €", "zwölf Euro und fünfzig Cent"},
        {"1,01", "ein Euro und ein Cent"},
        {"0,99", "null Euro und neunundneunzig Cent"},
        {"0,50", "null Euro und fünfzig Cent"},
        {"201000000", "zweihundertein Millionen Euro"},
        {"101", "einhundertein Euro"},
        {"1000001", "eine Million ein Euro"},
        {"21,21", "einundzwanzig Euro und einundzwanzig Cent"},
        {"1001", "eintausendein Euro"},
        {"1234.5", "eintausendzweihundertvierunddreißig Euro und fünfzig Cent"},
        {"1.234,5", "eintausendzweihundertvierunddreißig Euro und fünfzig Cent"},
        {"1.234", "eintausendzweihundertvierunddreißig Euro"},
        {"1.234.567", "eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig Euro"},
        {"1.234.567,-", "eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig Euro"},
        {"0,00", "null Euro"},
        {"0", "null Euro"},
        {"007", "sieben Euro"},
        {"EUR 12,30", "zwölf Euro und dreißig Cent"},
        {"  Euro\t12,30  ", "zwölf Euro und dreißig Cent"},
        {"12,30EUR", "zwölf Euro und dreißig Cent"},
        {"€12", "zwölf Euro"},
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
        {"0" + std::string(59, '0') + ",01", "null Euro und ein Cent"},
    }));

// The currency: --waehrung's, else the text's, else Euro; for Franken "." only ever separates the Rappen.
INSTANTIATE_TEST_SUITE_P(Currencies, AmountWordsTest,
                         testing::ValuesIn(std::vector<Case>{
                             {"1'000'000.00", "eine Million Franken", Chf},
                             {"0,05", "null Franken und fünf Rappen", Chf},
                             {"1,01", "ein Franken und ein Rappen", Chf},
                             {"CHF 12.50", "zwölf Franken und fünfzig Rappen"},
                             {"Fr. 12.50", "zwölf Franken und fünfzig Rappen"},
                             {"12.50 SFr.", "zwölf Franken und fünfzig Rappen"},
                             {"SFr.12", "zwölf Franken"},
                             {"12 CHF", "zwölf Franken", Chf},
                             {"12 €", "zwölf Euro", Eur},
                             {"1 234.05 CHF", "eintausendzweihundertvierunddreißig Franken und fünf Rappen"},
                             {"CHF 12.50", Refused + "Währung „CHF“ passt nicht zur gewählten Währung Euro", Eur},
                             {"12 €", Refused + "Währung „€“ passt nicht zur gewählten Währung Franken", Chf},
                             {"12.345", Refused + "„12.345“ hat mehr als zwei Nachkommastellen", Chf},
                             {"1.234,50 CHF", Refused + "„1.234,50“: bei Franken ist „.“ nur das Dezimalzeichen"},
                             {"€ 12 €", Refused + "zweite Währung „€“"},
                             {"12 € CHF", Refused + "zweite Währung „CHF“"},
                             {"12 Europa", Refused + "unbekanntes Wort „Europa“"},
                             {"12 USD", "zwölf Dollar"},
                         }));

// Every text that is no plain amount is refused, naming what was found: none is read as some other amount.
INSTANTIATE_TEST_SUITE_P(Refused, AmountWordsTest,
                         testing::ValuesIn(std::vector<Case>{
                             {"Rechnung Nr. 4711: 99,90 €", Refused + "unbekanntes Wort „Rechnung“"},
                             {"12.50 CHF, inkl. MwSt.", Refused + "unerwartetes Zeichen „,“"},
                             {"99 Euro 50", Refused + "zweite Zahl „50“"},
                             {"1e3", Refused + "unbekanntes Wort „e“"},
                             {"€ –5,00", Refused + "Minuszeichen „–“: ein Betrag ist nie negativ"},
                             {"5,00-", Refused + "Minuszeichen „-“: ein Betrag ist nie negativ"},
                             {"-5", Refused + "Minuszeichen „-“: ein Betrag ist nie negativ"},
                             {"− 5,00", Refused + "Minuszeichen „−“: ein Betrag ist nie negativ"},
                             {"‐5", Refused + "Minuszeichen „‐“: ein Betrag ist nie negativ"},
                             {"€ -12,50", Refused + "Minuszeichen „-“: ein Betrag ist nie negativ"},
                             {"5-", Refused + "Minuszeichen „-“: ein Betrag ist nie negativ"},
                             {"12,---", Refused + "Minuszeichen „-“: ein Betrag ist nie negativ"},
                             {"+5", Refused + "unerwartetes Zeichen „+“"},
                             {"1.2345", Refused + "„1.2345“ hat mehr als zwei Nachkommastellen"},
                             {"1,234", Refused + "„1,234“ hat mehr als zwei Nachkommastellen"},
                             {"1.234.56", Refused + "„1.234.56“ nutzt „.“ zum Gliedern und als Dezimalzeichen"},
                             {"1,234.5", Refused + "„1,234.5“ hat Ziffern nach den Nachkommastellen"},
                             {"12,5 0", Refused + "„12,5 0“ hat Ziffern nach den Nachkommastellen"},
                             {"1,23,45", Refused + "„1,23,45“ hat mehr als ein Dezimalzeichen"},
                             {"1,23,-", Refused + "„1,23,-“ hat mehr als ein Dezimalzeichen"},
                             {"1'234.567", Refused + "„1'234.567“ mischt Gliederungszeichen"},
                             {"4711 99,90", Refused + "„4711 99,90“ ist nicht in Gruppen zu drei Ziffern gegliedert"},
                             {"12'34", Refused + "„12'34“ ist nicht in Gruppen zu drei Ziffern gegliedert"},
                             {"1.23.456", Refused + "„1.23.456“ ist nicht in Gruppen zu drei Ziffern gegliedert"},
                             {"12  345", Refused + "zweite Zahl „345“"},
                             {"1\t234", Refused + "zweite Zahl „234“"},
                             {"12. 50", Refused + "„.“ ohne Ziffer danach"},
                             {"12.5.", Refused + "„.“ ohne Ziffer danach"},
                             {"12,", Refused + "„,“ ohne Ziffer danach"},
                             {"12.", Refused + "„.“ ohne Ziffer danach"},
                             {",05", Refused + "keine Ziffer vor „,“"},
                             {"", Refused + "keine Ziffer"},
                             {"Euro", Refused + "keine Ziffer"},
                             {",", Refused + "keine Ziffer"},
                             {"12\u200B", Refused + "unerwartetes Zeichen „\\u200B“"},
                             {"12\n", Refused + "unerwartetes Zeichen „\\u000A“"},
                             {"12 \xFF", Refused + "unerwartetes Zeichen „\\xFF“"},
                             {std::string(61, '1'), "zu großer Betrag"},
                             {"0" + std::string(60, '1') + ",00", "zu großer Betrag"},
                             {std::string(61, '1') + ",123",
                              Refused + "„" + std::string(40, '1') + "…“ hat mehr als zwei Nachkommastellen"},
                         }));

TEST(AmountWords, SwissSpellingForASwissReceipt) {
    EXPECT_EQ(forms::Amount("1'030.35", Chf, forms::Spelling::Swiss).text,
              "eintausenddreissig Franken und fünfunddreissig Rappen");
    EXPECT_EQ(forms::Amount(std::string(61, '1'), Chf, forms::Spelling::Swiss).text, "zu grosser Betrag");
}

// The same amount written in every way the grammar allows reads the same, and its words read back to it.
TEST(AmountWords, EveryWritingOfARandomAmountReadsBackToIt) {
    samples::Numbers numbers(60);
    for (int i = 0; i < 5000; ++i) {
        const std::string units = numbers.Up(60);
        const int cents = static_cast<int>(numbers.Draw(100));
        const bool chf = numbers.Draw(2) == 0;
        // the units grouped by a mark in threes from the right, or not at all
        static const std::vector<std::string> marks = {"", "'", "’", " ", "\u00A0", "\u202F", "."};
        const std::string mark = marks[numbers.Draw(chf ? marks.size() - 1 : marks.size())];
        std::string grouped;
        for (std::size_t at = 0; at < units.size(); ++at) {
            if (at > 0 && (units.size() - at) % 3 == 0)
                grouped += mark;
            grouped += units[at];
        }
        const std::string two = (cents < 10 ? "0" : "") + std::to_string(cents);
        // "." groups or separates the cents, never both
        const std::string decimal = mark != "." && numbers.Draw(2) == 0 ? "." : ",";
        const std::string tail = cents == 0 && numbers.Draw(2) == 0 ? ",-" : decimal + two;
        const std::string text = (chf ? "CHF " : "") + grouped + tail + (chf ? "" : " €");
        const forms::Line amount = forms::Amount(text);
        ASSERT_TRUE(amount.ok) << text << ": " << amount.text;
        const std::string unitName = chf ? " Franken" : " Euro";
        const std::size_t at = amount.text.find(unitName);
        ASSERT_NE(at, std::string::npos) << amount.text;
        std::string plainUnits = units;
        plainUnits.erase(0, std::min(plainUnits.find_first_not_of('0'), plainUnits.size() - 1));
        EXPECT_EQ(forms::WordsToNumber(amount.text.substr(0, at)).digits, plainUnits) << text;
        const std::string rest = amount.text.substr(at + unitName.size());
        if (cents == 0) {
            EXPECT_EQ(rest, "") << text;
        } else {
            ASSERT_TRUE(rest.starts_with(" und ")) << amount.text;
            const std::string centWords = rest.substr(5, rest.rfind(' ') - 5);
            EXPECT_EQ(forms::WordsToNumber(centWords).digits, std::to_string(cents)) << text;
        }
    }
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

TEST(AmountWords, AgreesWithLibnumbertextWhereverItIsRight) {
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
        const std::string ours = forms::Amount(amount, chf ? Chf : Eur).text;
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
