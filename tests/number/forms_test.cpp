// The forms that read a number strictly and agree with a noun: worked cases
// with the German rule each follows, the round trip through WordsToNumber, and
// ICU's rule sets for the same forms on random numbers of 1 to 18 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "number/amount.h"
#include "number/dictionary.h"
#include "number/digit_words.h"
#include "number/options.h"
#include "number/ordinal.h"
#include "number/words_to_number.h"
#include "number/year.h"
#include "peers.h"
#include "sample_numbers.h"
#include "tests/common/forms.h"

namespace {

using belvrano::Options;

// Options from "name=value" pairs, as zahlwort and the bindings give them.
Options With(std::vector<std::pair<std::string, std::string>> pairs) {
    Options options;
    belvrano::Buffer buffer;
    for (const auto &[name, value] : pairs) {
        const belvrano::Result set = belvrano::SetOption(options, name, value, buffer);
        EXPECT_TRUE(set.ok()) << set.reason();
    }
    return options;
}

struct Case {
    forms::Form form;
    std::vector<std::pair<std::string, std::string>> options;
    std::string text;
    std::string line;  // the words, or the reason
};

void Check(const std::vector<Case> &cases) {
    for (const Case &c : cases)
        EXPECT_EQ(forms::Run(c.form, c.text, With(c.options)).text, c.line) << c.text;
}

const auto Dictionary = belvrano::DictionaryWords;
const auto Ordinal = belvrano::OrdinalWords;
const auto Year = belvrano::YearWords;
const auto Digits = belvrano::DigitWords;
const auto Amount = belvrano::AmountWords;

// The strict reading: a sign, groups of three, the decimal part as for amounts.
// Decimals are read digit by digit (Duden, "Komma": "drei Komma eins vier").
TEST(StrictReading, SignsDecimalsAndGroups) {
    Check({
        {Dictionary, {}, "-5", "minus fünf"},
        {Dictionary, {}, "−5", "minus fünf"},
        {Dictionary, {}, "+5", "fünf"},
        {Dictionary, {}, "3,5", "drei Komma fünf"},
        {Dictionary, {}, "3.5", "drei Komma fünf"},
        {Dictionary, {}, "0,25", "null Komma zwei fünf"},
        {Dictionary, {}, "-0", "null"},
        {Dictionary, {}, "00", "null"},
        {Dictionary, {}, "1.234", "eintausendzweihundertvierunddreißig"},
        {Dictionary, {}, " 1 234 567 ", "eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig"},
        {Dictionary, {}, "1’234", "eintausendzweihundertvierunddreißig"},
        {Dictionary, {}, "-1.234,05", "minus eintausendzweihundertvierunddreißig Komma null fünf"},
        {Dictionary, {}, "1.23.456", "ungültige Zahl: „1.23.456“ ist nicht in Gruppen zu drei Ziffern gegliedert"},
        {Dictionary, {}, "1.234 567", "ungültige Zahl: „1.234 567“ mischt Gliederungszeichen"},
        {Dictionary, {}, "1.234.5", "ungültige Zahl: „1.234.5“ nutzt „.“ zum Gliedern und als Dezimalzeichen"},
        {Dictionary, {}, "–5", "ungültige Zahl: Minuszeichen „–“: als Vorzeichen gelten nur „-“, „−“ und „+“"},
        {Dictionary, {}, "5-", "ungültige Zahl: unerwartetes Zeichen „-“"},
        {Dictionary, {}, "3,", "ungültige Zahl: „,“ ohne Ziffer danach"},
        {Dictionary, {}, ",5", "ungültige Zahl: keine Ziffer vor „,“"},
        {Dictionary, {}, "12  34", "ungültige Zahl: zweite Zahl „34“"},
        {Dictionary, {}, "abc", "ungültige Zahl: unerwartetes Zeichen „a“"},
        {Dictionary, {}, "", "ungültige Zahl: keine Ziffer"},
        {Dictionary, {}, "-", "ungültige Zahl: keine Ziffer nach dem Vorzeichen"},
        {Dictionary, {}, std::string(61, '1'), "zu große Zahl"},
        {Dictionary, {}, "1," + std::string(61, '1'), "ungültige Zahl: mehr als 60 Nachkommastellen"},
        {Ordinal, {}, "-3", "ungültige Zahl: eine Ordnungszahl hat kein Vorzeichen"},
        {Ordinal, {}, "3,5", "ungültige Zahl: eine Ordnungszahl hat keine Nachkommastellen"},
        {Ordinal, {}, "1.000", "eintausendste"},
        {Year, {}, "-44", "ungültige Zahl: eine Jahreszahl hat kein Vorzeichen"},
        {Year, {}, "1.5", "ungültige Zahl: eine Jahreszahl hat keine Nachkommastellen"},
    });
}

// "ein" as the indefinite article (Duden, "ein"); a compound number keeps "ein"
// before the plural noun (canoo.net: "hundertein Gründe", "mit tausendundein
// Seiten"); "zweier", "dreier" in the genitive without an article (Duden, "zwei").
TEST(Agreement, OneTakesTheArticlesForms) {
    Check({
        {Dictionary, {{"genus", "m"}}, "1", "ein"},
        {Dictionary, {{"genus", "f"}}, "1", "eine"},
        {Dictionary, {{"genus", "n"}}, "1", "ein"},
        {Dictionary, {{"genus", "m"}, {"fall", "akk"}}, "1", "einen"},
        {Dictionary, {{"genus", "m"}, {"fall", "dat"}}, "1", "einem"},
        {Dictionary, {{"genus", "f"}, {"fall", "dat"}}, "1", "einer"},
        {Dictionary, {{"genus", "n"}, {"fall", "gen"}}, "1", "eines"},
        {Dictionary, {{"genus", "f"}, {"fall", "gen"}}, "1", "einer"},
        {Dictionary, {{"genus", "n"}, {"fall", "akk"}}, "1", "ein"},
        {Dictionary, {{"genus", "f"}, {"fall", "dat"}}, "101", "einhundertein"},
        {Dictionary, {{"genus", "f"}, {"fall", "dat"}}, "1.001", "eintausendein"},
        {Dictionary, {{"genus", "m"}}, "1000001", "eine Million ein"},
        {Dictionary, {{"fall", "gen"}}, "2", "zweier"},
        {Dictionary, {{"fall", "gen"}}, "3", "dreier"},
        {Dictionary, {{"fall", "dat"}}, "2", "zwei"},
        {Dictionary, {{"genus", "f"}}, "-1", "minus eine"},
        {Dictionary, {{"genus", "f"}}, "1,5", "eins Komma fünf"},
        {Dictionary, {}, "1", "eins"},
    });
}

// Years by hundreds from 1100 to 1999 (Duden, "Jahreszahlen": neunzehnhundertachtzig).
TEST(Years, ByHundredsFrom1100To1999) {
    Check({
        {Year, {}, "1100", "elfhundert"},
        {Year, {}, "1980", "neunzehnhundertachtzig"},
        {Year, {}, "1909", "neunzehnhundertneun"},
        {Year, {}, "1901", "neunzehnhunderteins"},
        {Year, {}, "1999", "neunzehnhundertneunundneunzig"},
        {Year, {}, "1099", "eintausendneunundneunzig"},
        {Year, {}, "812", "achthundertzwölf"},
        {Year, {}, "2026", "zweitausendsechsundzwanzig"},
        {Year, {}, "10000", "zehntausend"},
        {Year, {}, "0", "null"},
        {Year, {}, "01980", "neunzehnhundertachtzig"},
        {Year, {{"gross", "1"}}, "1980", "Neunzehnhundertachtzig"},
    });
}

// Digits one by one; "zwo" for "zwei" in telephone and radio usage (Duden, "zwo").
TEST(DigitsAndZwo, OneByOneAndZwoEverywhere) {
    Check({
        {Digits, {}, "0171 234", "null eins sieben eins zwei drei vier"},
        {Digits, {}, "+49 (0)171/234-5", "plus vier neun null eins sieben eins zwei drei vier fünf"},
        {Digits, {{"zwo", "1"}}, "22", "zwo zwo"},
        {Digits, {}, "12a", "ungültige Zahl: unerwartetes Zeichen „a“"},
        {Digits, {}, "--", "ungültige Zahl: keine Ziffer"},
        {Digits, {}, std::string(257, '7'), "ungültige Zahl: mehr als 256 Ziffern"},
        {Dictionary, {{"zwo", "1"}}, "2", "zwo"},
        {Dictionary, {{"zwo", "1"}}, "22", "zwoundzwanzig"},
        {Dictionary, {{"zwo", "1"}}, "200", "zwohundert"},
        {Dictionary, {{"zwo", "1"}}, "2000", "zwotausend"},
        {Dictionary, {{"zwo", "1"}}, "2000000", "zwo Millionen"},
        {Dictionary, {{"zwo", "1"}}, "12", "zwölf"},
        {Dictionary, {{"zwo", "1"}}, "0,2", "null Komma zwo"},
        {Amount, {{"zwo", "1"}}, "2,22", "zwo Euro und zwoundzwanzig Cent"},
    });
    EXPECT_EQ(forms::Run(belvrano::NumberLines, "2002", With({{"zwo", "1"}})).text, "zwotausend zwo");
    // The longest result of this form fits the buffer.
    EXPECT_LE(forms::Run(Digits, std::string(256, '7'), {}).text.size(), belvrano::Buffer::MaxSize);
}

// The adjective declension (Duden, "Deklination des Adjektivs"): weak after
// der/die/das, mixed after ein/eine, strong without an article; or the ending itself.
TEST(DeclinedOrdinals, ByEndingOrByDeclension) {
    Check({
        {Ordinal, {{"endung", "e"}}, "3", "dritte"},
        {Ordinal, {{"endung", "en"}}, "3", "dritten"},
        {Ordinal, {{"endung", "er"}}, "3", "dritter"},
        {Ordinal, {{"endung", "es"}}, "3", "drittes"},
        {Ordinal, {{"endung", "em"}}, "3", "drittem"},
        {Ordinal, {{"endung", "e"}}, "101", "einhunderterste"},
        {Ordinal, {{"endung", "e"}}, "2000000", "zweimillionste"},
        {Ordinal, {{"endung", "en"}}, "0", "nullten"},
        {Ordinal, {{"genus", "m"}, {"fall", "dat"}, {"artikel", "bestimmt"}}, "3", "dritten"},  // am dritten Mai
        {Ordinal, {{"genus", "m"}, {"fall", "nom"}, {"artikel", "unbestimmt"}}, "3", "dritter"},
        {Ordinal, {{"genus", "n"}, {"fall", "akk"}, {"artikel", "unbestimmt"}}, "3", "drittes"},
        {Ordinal, {{"genus", "f"}, {"fall", "dat"}, {"artikel", "ohne"}}, "3", "dritter"},
        {Ordinal, {{"genus", "m"}, {"fall", "dat"}, {"artikel", "ohne"}}, "3", "drittem"},
        {Ordinal, {{"genus", "f"}, {"fall", "akk"}, {"artikel", "bestimmt"}}, "3", "dritte"},
        {Ordinal, {{"genus", "m"}, {"fall", "dat"}, {"endung", "es"}}, "3", "drittes"},
        {Ordinal, {{"gross", "1"}}, "1", "Erste"},
    });
}

struct CurrencyCase {
    std::string code;
    std::vector<std::string> units;     // 1, 2, 21, 101, 1,000,001
    std::vector<std::string> subunits;  // of 0 units: 1, 2, 21
};

// Duden's names and genders: der Euro, der Franken, der Dollar, das Pfund (der
// Penny, die Pence), der Yen, die Krone (Kronen), das Öre, der Heller, der
// Złoty, der Grosz (Groszy). A feminine unit takes "eine" for 1 alone.
TEST(Currencies, OneTwoTwentyOneHundredOneAndAMillionAndOne) {
    const std::vector<CurrencyCase> cases = {
        {"EUR",
         {"ein Euro", "zwei Euro", "einundzwanzig Euro", "einhundertein Euro", "eine Million ein Euro"},
         {"ein Cent", "zwei Cent", "einundzwanzig Cent"}},
        {"CHF",
         {"ein Franken", "zwei Franken", "einundzwanzig Franken", "einhundertein Franken", "eine Million ein Franken"},
         {"ein Rappen", "zwei Rappen", "einundzwanzig Rappen"}},
        {"USD",
         {"ein Dollar", "zwei Dollar", "einundzwanzig Dollar", "einhundertein Dollar", "eine Million ein Dollar"},
         {"ein Cent", "zwei Cent", "einundzwanzig Cent"}},
        {"GBP",
         {"ein Pfund", "zwei Pfund", "einundzwanzig Pfund", "einhundertein Pfund", "eine Million ein Pfund"},
         {"ein Penny", "zwei Pence", "einundzwanzig Pence"}},
        {"JPY", {"ein Yen", "zwei Yen", "einundzwanzig Yen", "einhundertein Yen", "eine Million ein Yen"}, {}},
        {"SEK",
         {"eine Krone", "zwei Kronen", "einundzwanzig Kronen", "einhundertein Kronen", "eine Million ein Kronen"},
         {"ein Öre", "zwei Öre", "einundzwanzig Öre"}},
        {"NOK",
         {"eine Krone", "zwei Kronen", "einundzwanzig Kronen", "einhundertein Kronen", "eine Million ein Kronen"},
         {"ein Öre", "zwei Öre", "einundzwanzig Öre"}},
        {"DKK",
         {"eine Krone", "zwei Kronen", "einundzwanzig Kronen", "einhundertein Kronen", "eine Million ein Kronen"},
         {"ein Öre", "zwei Öre", "einundzwanzig Öre"}},
        {"CZK",
         {"eine Krone", "zwei Kronen", "einundzwanzig Kronen", "einhundertein Kronen", "eine Million ein Kronen"},
         {"ein Heller", "zwei Heller", "einundzwanzig Heller"}},
        {"PLN",
         {"ein Złoty", "zwei Złoty", "einundzwanzig Złoty", "einhundertein Złoty", "eine Million ein Złoty"},
         {"ein Grosz", "zwei Groszy", "einundzwanzig Groszy"}},
    };
    const std::vector<std::string> units = {"1", "2", "21", "101", "1000001"};
    const std::vector<std::string> cents = {"0.01", "0.02", "0.21"};
    for (const CurrencyCase &c : cases) {
        const Options options = With({{"waehrung", c.code}});
        for (std::size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(forms::Run(Amount, units[i], options).text, c.units[i]) << c.code;
        const std::string zero = forms::Run(Amount, "0", options).text;
        for (std::size_t i = 0; i < c.subunits.size(); ++i)
            EXPECT_EQ(forms::Run(Amount, cents[i], options).text, zero + " und " + c.subunits[i]) << c.code;
    }
}

TEST(Currencies, MarksSignsAndCents) {
    Check({
        {Amount, {}, "$1,234.56", "eintausendzweihundertvierunddreißig Dollar und sechsundfünfzig Cent"},
        {Amount, {}, "£1 234.50", "eintausendzweihundertvierunddreißig Pfund und fünfzig Pence"},
        {Amount, {}, "¥1,000", "eintausend Yen"},
        {Amount, {}, "¥1.5", "ungültiger Betrag: „1.5“: Yen haben keine Untereinheit"},
        {Amount, {}, "$1,5", "ungültiger Betrag: „1,5“ ist nicht in Gruppen zu drei Ziffern gegliedert"},
        {Amount, {}, "$1.234.567", "ungültiger Betrag: „1.234.567“ hat mehr als ein Dezimalzeichen"},
        {Amount, {}, "1.234,50 Kč", "eintausendzweihundertvierunddreißig Kronen und fünfzig Heller"},
        {Amount, {}, "zł 1,21", "ein Złoty und einundzwanzig Groszy"},
        {Amount, {{"waehrung", "DKK"}}, "1.000 kr.", "eintausend Kronen"},
        {Amount, {{"waehrung", "SEK"}}, "1 kr", "eine Krone"},
        {Amount,
         {},
         "1 kr",
         "ungültiger Betrag: „kr“ nennt schwedische, norwegische und dänische Kronen: die Währung muss gewählt sein"},
        {Amount,
         {{"waehrung", "NOK"}},
         "12 €",
         "ungültiger Betrag: Währung „€“ passt nicht zur gewählten Währung norwegische Kronen"},
        {Amount, {}, "CHF 1'000.50", "eintausend Franken und fünfzig Rappen"},
        {Amount, {{"cent", "bruch"}}, "1.000,56", "eintausend Euro 56/100"},
        {Amount, {{"cent", "bruch"}}, "1.000,5", "eintausend Euro 50/100"},
        {Amount, {{"cent", "bruch"}}, "1000", "eintausend Euro 00/100"},
        {Amount, {{"cent", "bruch"}, {"waehrung", "JPY"}}, "1000", "eintausend Yen"},
        {Amount,
         {{"cent", "ohne"}},
         "1.000,56",
         "ungültiger Betrag: „1.000,56“ hat Nachkommastellen: nur ganze Beträge"},
        {Amount, {{"cent", "ohne"}}, "1.000,00", "eintausend Euro"},
        {Amount, {{"cent", "ohne"}}, "1.000,-", "eintausend Euro"},
        {Amount, {{"gross", "1"}}, "1200", "Eintausendzweihundert Euro"},
    });
}

TEST(Options, UnknownNamesAndValuesHaveAGermanReason) {
    Options options;
    belvrano::Buffer buffer;
    const auto reason = [&](std::string_view name, std::string_view value) {
        return std::string(belvrano::SetOption(options, name, value, buffer).reason());
    };
    EXPECT_EQ(reason("genus", "x"), "unbekanntes Genus: „x“ (m, f oder n)");
    EXPECT_EQ(reason("fall", "dativ"), "unbekannter Fall: „dativ“ (nom, gen, dat oder akk)");
    EXPECT_EQ(reason("artikel", ""), "unbekannter Artikel: „“ (bestimmt, unbestimmt oder ohne)");
    EXPECT_EQ(reason("endung", "est"), "unbekannte Endung: „est“ (e, en, er, es oder em)");
    EXPECT_EQ(reason("cent", "x"), "unbekannte Form der Cent: „x“ (worte, bruch oder ohne)");
    EXPECT_EQ(reason("waehrung", "XYZ"),
              "unbekannte Währung: „XYZ“ (EUR, CHF, USD, GBP, JPY, SEK, NOK, DKK, CZK oder PLN)");
    EXPECT_EQ(reason("zwo", "ja"), "unbekannter Wert: „ja“ (0 oder 1)");
    EXPECT_EQ(reason("farbe", "rot"), "unbekannte Option: „farbe“");
    EXPECT_FALSE(options.gender || options.grammaticalCase || options.article || options.ending || options.currency);
    EXPECT_TRUE(belvrano::SetOption(options, "schweiz", "1", buffer).ok());
    EXPECT_EQ(options.spelling, belvrano::Spelling::Swiss);
}

// Every cardinal form reads back through WordsToNumber to its number.
TEST(RoundTrip, EveryCardinalFormReadsBack) {
    samples::Numbers numbers(4711);
    const std::vector<Options> variants = {With({}), With({{"zwo", "1"}}), With({{"genus", "f"}, {"fall", "dat"}}),
                                           With({{"schweiz", "1"}}), With({{"gross", "1"}})};
    for (int i = 0; i < 20000; ++i) {
        const std::string units = numbers.Up(60);
        std::string digits = units.substr(
            units.find_first_not_of('0') == std::string::npos ? units.size() - 1 : units.find_first_not_of('0'));
        const bool negative = i % 3 == 0, decimal = i % 4 == 0;
        const std::string decimals = decimal ? numbers.Up(10) : "";
        std::string text = (negative ? "-" : "") + units + (decimal ? "," + decimals : "");
        std::string expected = digits + (decimal ? "," + decimals : "");
        if (negative && expected.find_first_not_of("0,") != std::string::npos)
            expected = "-" + expected;
        const Options &options = variants[i % variants.size()];
        const forms::Line words = forms::Run(Dictionary, text, options);
        ASSERT_TRUE(words.ok) << text << ": " << words.text;
        EXPECT_EQ(forms::Run(belvrano::WordsToNumber, words.text, options).text, expected) << words.text;
        if (!negative && !decimal) {
            const forms::Line year = forms::Run(Year, units, options);
            EXPECT_EQ(forms::Run(belvrano::WordsToNumber, year.text, options).text, digits) << year.text;
            // The window's lines joined, as a reader copies them.
            std::string lines = forms::Run(belvrano::NumberLines, units, options).text;
            std::replace(lines.begin(), lines.end(), '\n', ' ');
            EXPECT_EQ(forms::Run(belvrano::WordsToNumber, lines, options).text, digits) << lines;
        }
    }
}

// ICU 72 writes "…hunderteine Millionen" where the dictionaries write
// "…hundertein Millionen" (leo.org, Dr. Bopp: "hundertein Gründe").
std::string MendX01BeforePlural(std::string peer, peers::Differences &differences) {
    static const std::regex oneBeforePlural("hunderteine ([MBT])");
    if (std::regex_search(peer, oneBeforePlural)) {
        ++differences.kinds["ICU „…hunderteine Millionen“, richtig „…hundertein Millionen“ (Duden, leo.org)"];
        return std::regex_replace(peer, oneBeforePlural, "hundertein $1");
    }
    return peer;
}

TEST(Peers, IcuYearsAgreeButForTheX01Forms) {
    peers::Icu icu("%spellout-numbering-year");
    ASSERT_TRUE(icu.Ready());
    samples::Numbers numbers(18);
    peers::Differences differences;
    for (int digits = 1; digits <= 18; ++digits) {
        for (int i = 0; i < 2000; ++i) {
            const std::string n = digits == 4 && i % 2 == 0 ? "1" + numbers.Next(3) : numbers.Next(digits);
            const std::string peer = MendX01BeforePlural(icu.Numbering(std::stoll(n)), differences);
            ASSERT_EQ(forms::Run(Year, n, {}).text, peer) << n;
            ++differences.compared;
        }
    }
    differences.Print("ICU %spellout-numbering-year");
}

// ICU's cardinal rule sets by gender and case: masculine, feminine, neuter
// (nominative), -n (einen), -r (einer), -s (eines), -m (einem). ICU declines
// the "ein" of every number ending in 01; the dictionaries keep "ein" in a
// compound number, whose noun is plural (canoo.net: "hundertein Gründe",
// "mit tausendundein Seiten").
TEST(Peers, IcuCardinalsByGenderAndCaseAgreeButForCompoundsEndingIn01) {
    struct Set {
        const char *name;
        std::vector<std::pair<std::string, std::string>> options;
        const char *one;
    };
    const std::vector<Set> sets = {
        {"%spellout-cardinal-masculine", {{"genus", "m"}}, "ein"},
        {"%spellout-cardinal-feminine", {{"genus", "f"}}, "eine"},
        {"%spellout-cardinal-neuter", {{"genus", "n"}}, "ein"},
        {"%spellout-cardinal-n", {{"genus", "m"}, {"fall", "akk"}}, "einen"},
        {"%spellout-cardinal-r", {{"genus", "f"}, {"fall", "dat"}}, "einer"},
        {"%spellout-cardinal-s", {{"genus", "m"}, {"fall", "gen"}}, "eines"},
        {"%spellout-cardinal-m", {{"genus", "m"}, {"fall", "dat"}}, "einem"},
    };
    for (const Set &set : sets) {
        peers::Icu icu(set.name);
        ASSERT_TRUE(icu.Ready()) << set.name;
        const Options options = With(set.options);
        const bool genitive = options.grammaticalCase == belvrano::Case::Genitive;
        samples::Numbers numbers(18);
        peers::Differences differences;
        const std::string declined = std::string(set.one) + "$";
        const std::regex compound("(.)" + declined);
        for (int digits = 1; digits <= 18; ++digits) {
            for (int i = 0; i < 1000; ++i) {
                const std::string n = numbers.Next(digits);
                std::string peer = MendX01BeforePlural(icu.Numbering(std::stoll(n)), differences);
                const long long value = std::stoll(n);
                if (value > 1 && std::regex_search(peer, compound) && std::string(set.one) != "ein") {
                    peer = std::regex_replace(peer, compound, "$1ein");
                    ++differences.kinds[std::string("ICU „…hundert") + set.one +
                                        "“ in einer zusammengesetzten Zahl, richtig „…hundertein“ (canoo.net)"];
                } else if (value > 1 && std::string(set.one) == "ein" && peer.ends_with(" ein")) {
                    // "eine Million ein": the same as ours.
                }
                if (genitive && (value == 2 || value == 3)) {
                    peer = value == 2 ? "zweier" : "dreier";
                    ++differences.kinds["ICU „zwei“/„drei“ im Genitiv, Duden „zweier“/„dreier“"];
                }
                ASSERT_EQ(forms::Run(Dictionary, n, options).text, peer) << set.name << " " << n;
                ++differences.compared;
            }
        }
        differences.Print(set.name);
    }
}

// ICU's ordinal rule sets: the ending e (and -n, -r, -s, -m); ICU writes
// ordinals from a million on apart ("eine Millionste", "zwei Millionenste"),
// the dictionaries as one word (Duden, "Million": "millionste", "dreimillionste").
TEST(Peers, IcuOrdinalsAgreeBelowOneMillion) {
    const std::vector<std::pair<const char *, std::string>> sets = {{"%spellout-ordinal", "e"},
                                                                    {"%spellout-ordinal-n", "en"},
                                                                    {"%spellout-ordinal-r", "er"},
                                                                    {"%spellout-ordinal-s", "es"},
                                                                    {"%spellout-ordinal-m", "em"}};
    for (const auto &[name, ending] : sets) {
        peers::Icu icu(name);
        ASSERT_TRUE(icu.Ready()) << name;
        const Options options = With({{"endung", ending}});
        samples::Numbers numbers(18);
        peers::Differences differences;
        for (int digits = 1; digits <= 18; ++digits) {
            for (int i = 0; i < 1000; ++i) {
                const std::string n = numbers.Next(digits);
                const std::string peer = icu.Numbering(std::stoll(n));
                const std::string ours = forms::Run(Ordinal, n, options).text;
                ++differences.compared;
                if (std::stoll(n) < 1000000) {
                    ASSERT_EQ(ours, peer) << name << " " << n;
                } else if (ours != peer) {
                    ASSERT_NE(peer.find(' '), std::string::npos) << name << " " << n;
                    ASSERT_EQ(ours.find(' '), std::string::npos) << name << " " << n;
                    ++differences.kinds["ICU getrennt „eine Millionste“, Duden ein Wort „einmillionste“"];
                }
            }
        }
        differences.Print(name);
    }
}

// libnumbertext knows EUR, CHF (amount_test), USD, GBP and JPY. It names the
// currencies in full, "US-Dollar" and "Pfund Sterling", where an amount in words
// names the unit (Duden: der Dollar, das Pfund; the code or the sign says which);
// after a number it writes "Cents", where Duden has the unit uninflected ("5 Cent");
// and it leaves out the "null" of an amount below one unit.
TEST(Peers, LibnumbertextAgreesOnDollarPoundAndYenButForItsNames) {
    peers::Numbertext peer;
    samples::Numbers numbers(24);
    peers::Differences differences;
    const std::vector<std::pair<std::string, std::string>> mends = {
        {"US-Dollar", "Dollar"}, {"Pfund Sterling", "Pfund"}, {"Cents", "Cent"}};
    for (const std::string code : {"USD", "GBP", "JPY"}) {
        const Options options = With({{"waehrung", code}});
        for (int i = 0; i < 2000; ++i) {
            const std::string units = i % 7 == 0 ? "0" : numbers.Up(peers::NumbertextDigits);
            const int cents = static_cast<int>(numbers.Draw(100));
            const std::string amount =
                code == "JPY" ? units : units + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
            std::string theirs = peer.Words(code, amount);
            for (const auto &[from, to] : mends) {
                if (const std::size_t at = theirs.find(from); at != std::string::npos) {
                    theirs.replace(at, from.size(), to);
                    ++differences.kinds["libnumbertext „" + from + "“, Duden „" + to + "“"];
                }
            }
            if (theirs.starts_with(" ")) {
                theirs = "null" + theirs;
                ++differences.kinds["libnumbertext ohne „null“ vor der Einheit"];
            }
            ASSERT_EQ(forms::Run(Amount, amount, options).text, theirs) << code << " " << amount;
            ++differences.compared;
        }
    }
    differences.Print("libnumbertext USD, GBP, JPY");
}

}  // namespace
