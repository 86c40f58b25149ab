
#include <gtest/gtest.h>

#include "tests/common/forms.h"

#include <string>
#include <vector>

#include "number/number_words.h"
#include "sample_numbers.h"
#include "tests/common/window_lines.h"

namespace {

struct Case {
    std::string words;
    std::string digitsOrReason;  // the digits, or the reason when it starts with "!"
};

class WordsToNumberTest : public testing::TestWithParam<Case> {};

TEST_P(WordsToNumberTest, ReadsTheWordsOrNamesTheFault) {
    const forms::Read result = forms::WordsToNumber(GetParam().words);
    const std::string &expected = GetParam().digitsOrReason;
    if (expected.starts_with("!")) {
        EXPECT_FALSE(result.valid) << result.digits;
        EXPECT_EQ(result.reason, expected.substr(1));
    } else {
        EXPECT_TRUE(result.valid) << result.reason;
        EXPECT_EQ(result.digits, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WordsToNumberTest,
                         testing::ValuesIn(std::vector<Case>{
                             {"zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf", "12003123011"},
                             {"zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf", "12003123011"},
                             {"eintausend ", "1000"},
                             {"eintausend eins", "1001"},
                             {"eine Million ", "1000000"},
                             // the x01 forms as this program writes them, and as it wrote them before
                             {"zweihundertein Millionen ", "201000000"},
                             {"zweihunderteine Millionen ", "201000000"},
                             {"zweihunderteins Millionen ", "201000000"},
                             {"einhundertein Millionen einhunderteintausendeinhunderteins", "101101101"},
                             {"einhunderteinstausend", "101000"},
                             // the dictionary's scale names, and the older ones
                             {"zwei Sextillionen", "2" + std::string(36, '0')},
                             {"eine Sextilliarde", "1" + std::string(39, '0')},
                             {"zwei Hexillionen", "2" + std::string(36, '0')},
                             {"eine Hexilliarde", "1" + std::string(39, '0')},
                             {"drei Hexilliarden", "3" + std::string(39, '0')},
                             {"eine Qaudrillion", "1" + std::string(24, '0')},
                             {"zwei Qaudrillionen", "2" + std::string(24, '0')},
                             {"null", "0"},
                             {"NULL", "0"},
                             {"dreissig", "30"},
                             {"einhundert Nonilliarden", "1" + std::string(59, '0')},
                             {"eine Quadrillion", "1" + std::string(24, '0')},
                         }));

INSTANTIATE_TEST_SUITE_P(ByHand, WordsToNumberTest,
                         testing::ValuesIn(std::vector<Case>{
                             {"Einhundert", "100"},
                             {"ZWEIHUNDERTDREIUNDVIERZIG", "243"},
                             {"DREISSIG", "30"},
                             {"Dreißig", "30"},
                             {"ein", "1"},
                             {"eine", "1"},
                             {"eins", "1"},
                             {"hundert", "100"},
                             {"tausend", "1000"},
                             {"hunderttausend", "100000"},
                             {"hundert Millionen", "100000000"},
                             {"hundertundeins", "101"},
                             {"hundert und eins", "101"},
                             {"eintausendundeins", "1001"},
                             {"tausendundeine", "1001"},
                             {"tausend und zweihundert", "1200"},
                             {"ein-hundert-zwei-und-zwanzig", "122"},
                             // soft hyphens anywhere, as a hyphenated text has them at its syllables
                             {"ein\u00ADhun\u00ADdert", "100"},
                             {"zwei\u00ADhun\u00ADdert\u00ADdrei\u00ADund\u00ADvier\u00ADzig", "243"},
                             {"\u00ADzwan\u00ADzig\u00AD", "20"},
                             // NFC: a decomposed umlaut is the umlaut; the Kelvin sign is a K
                             {"fu\u0308nf", "5"},
                             {"ZWO\u0308LF", "12"},
                             {"eine O\u212Atillion", "1" + std::string(48, '0')},
                             // "ae", "oe", "ue", "ss" where a keyboard has no umlauts or ß (Duden)
                             {"fuenf", "5"},
                             {"zwoelf", "12"},
                             {"dreissig", "30"},
                             {"FUENFUNDNEUNZIG", "95"},
                             // "zwo", as two is said apart from three (Duden, "zwei")
                             {"zwo", "2"},
                             {"zwoundzwanzig", "22"},
                             {"zwohundertzwo", "202"},
                             // hundreds from eleven to ninety-nine, as years are spoken (Duden-Grammatik;
                             // leo.org, Dr. Bopp: elfhundert, neunzehnhundertneunundneunzig)
                             {"elfhundert", "1100"},
                             {"neunzehnhundertfünfundsechzig", "1965"},
                             {"neunzehnhundertundfünf", "1905"},
                             {"zweiundzwanzighundert", "2200"},
                             {"neunundneunzighundertneunundneunzig", "9999"},
                             {"eine Million elfhundert", "1001100"},
                             // "und" after a scale name (leo.org, Dr. Bopp: eine Million [und] eins)
                             {"eine Million und eins", "1000001"},
                             {"zwei Millionen und tausend", "2001000"},
                             {"zwei Milliarden und drei Millionen", "2003000000"},
                             {"  zwei   Millionen  ", "2000000"},
                             {"zwei\tMillionen", "2000000"},
                             {"eine Million eins", "1000001"},
                             {"Eine MILLION", "1000000"},
                             {"ein Million", "1000000"},
                             {"zwei Milliarden", "2000000000"},
                             {"eineMilliardeneun", "1000000009"},
                             {"zweiMilliardenneun", "2000000009"},
                         }));

INSTANTIATE_TEST_SUITE_P(Faults, WordsToNumberTest,
                         testing::ValuesIn(std::vector<Case>{
                             {"", "!leere Zeile"},
                             {"  - ", "!leere Zeile"},
                             {"zwanzigeins", "!„eins“ darf nicht auf „zwanzig“ folgen"},
                             {"tausend tausend", "!„tausend“ steht zweimal"},
                             {"zwei Millionen drei Millionen", "!„Millionen“ steht zweimal"},
                             {"tausend Millionen", "!„Millionen“ darf nicht nach der kleineren Stufe „tausend“ stehen"},
                             {"eine Million zwei Milliarden",
                              "!„Milliarden“ darf nicht nach der kleineren Stufe „Million“ stehen"},
                             {"Million", "!„Million“ braucht eine Zahl davor"},
                             {"eine Millionen", "!„Millionen“ nach eins: richtig ist „Million“"},
                             {"zwei Million", "!„Million“ nach mehr als eins: richtig ist „Millionen“"},
                             {"zwanzig", "20"},
                             {"zwan zig", "!unbekanntes Wort „zwan“"},
                             {"zwölf Äpfel", "!unbekanntes Wort „Äpfel“"},
                             {"12", "!unbekanntes Wort „12“"},
                             {"null eins", "!„null“ steht nur allein"},
                             {"und", "!„und“ darf nicht am Anfang stehen"},
                             {"hundertund", "!„und“ darf nicht am Ende stehen"},
                             {"tausendund", "!„und“ darf nicht am Ende stehen"},
                             {"einund", "!„und“ darf nicht am Ende stehen"},
                             {"einundelf", "!„elf“ darf nicht auf „und“ folgen"},
                             {"zwanzigundeins", "!„und“ darf nicht auf „zwanzig“ folgen"},
                             {"hundert hundert", "!„hundert“ darf nicht auf „hundert“ folgen"},
                             {"zwei drei", "!„drei“ darf nicht auf „zwei“ folgen"},
                             {"zehnhundert", "!„hundert“ darf nicht auf „zehn“ folgen"},
                             {"elftausendelfhundert", "!„elfhundert“ darf nicht auf „tausend“ folgen"},
                             {"elfhunderttausend", "!„tausend“ darf nicht auf „elfhundert“ folgen"},
                             {"zwölfhundert Millionen", "!„Millionen“ darf nicht auf „zwölfhundert“ folgen"},
                             {"hundertelfhundert", "!„hundert“ darf nicht auf „elf“ folgen"},
                             {"eine Million und", "!„und“ darf nicht am Ende stehen"},
                             {"eine Million und Milliarde", "!„Milliarde“ darf nicht auf „und“ folgen"},
                             {"Millionen zwei", "!„Millionen“ braucht eine Zahl davor"},
                             // a reason shows what is no number word, on one line, in at most 40 characters
                             {"fünf\u200B", "!unbekanntes Wort „fünf\\u200B“"},
                             {"hund\ns", "!unbekanntes Wort „hund\\u000As“"},
                             {"zwei\rdrei", "!unbekanntes Wort „zwei\\u000Ddrei“"},
                             {"zwеi", "!unbekanntes Wort „zw\\u0435i“"},  // a Cyrillic e
                             {"Café", "!unbekanntes Wort „Caf\\u00E9“"},
                             {"\xFFzwei", "!unbekanntes Wort „\\xFFzwei“"},
                             {"f\xC3<nf", "!unbekanntes Wort „f\\xC3<nf“"},  // no "ü", though ü is C3 BC
                             // a word that ends in the first byte of a letter of two bytes
                             {"&uennfun\xC3", "!unbekanntes Wort „&uennfun\\xC3“"},
                             {"zwölf\xC3", "!unbekanntes Wort „zwölf\\xC3“"},
                             {"\U0001F600", "!unbekanntes Wort „\\U0001F600“"},
                             {std::string(50, 'x'), "!unbekanntes Wort „" + std::string(40, 'x') + "…“"},
                         }));

// Hand-written words of a number: random case, "ein"/"eins"/"eine" for one,
// "zwei"/"zwo" for two, "hundert" and "tausend" alone, "und" after them and
// after the larger names, separators between parts, "ss" or "ae", "oe", "ue".
class HandWriter {
public:
    explicit HandWriter(samples::Numbers &random) : random_(random) {}

    std::string Write(const std::string &digits) {
        std::string text;
        const int groups = static_cast<int>((digits.size() + 2) / 3);
        const std::string filled = std::string(3 * groups - digits.size(), '0') + digits;
        for (int g = 0; g < groups; ++g) {
            const int value = std::stoi(filled.substr(3 * g, 3));
            const int index = groups - 1 - g;
            if (value == 0)
                continue;
            if (index == 1 && value == 1 && random_.Draw(2) == 0) {
                Add(text, "tausend");
            } else {
                Group(text, value);
                if (index >= 1)
                    Add(text, Scale(index, value != 1));
            }
            if (index >= 1 && filled.find_first_not_of('0', 3 * g + 3) != std::string::npos && random_.Draw(4) == 0)
                Add(text, "und");
        }
        return text;
    }

private:
    void Group(std::string &text, int value) {
        static const char *const units[] = {"",         "eins",     "zwei",     "drei",     "vier",
                                            "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                            "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                            "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
        static const char *const tens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                           "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};
        const int h = value / 100, r = value % 100;
        if (h == 1 && random_.Draw(2) == 0) {
            Add(text, "hundert");
        } else if (h != 0) {
            Add(text, h == 1 ? One() : h == 2 ? Two() : units[h]);
            Add(text, "hundert");
        }
        if (h != 0 && r != 0 && random_.Draw(4) == 0)
            Add(text, "und");
        if (r == 0)
            return;
        if (r < 20) {
            Add(text, r == 1 ? One() : r == 2 ? Two() : units[r]);
            return;
        }
        if (r % 10 != 0) {
            Add(text, r % 10 == 1 ? One() : r % 10 == 2 ? Two() : units[r % 10]);
            Add(text, "und");
        }
        Add(text, tens[r / 10]);
    }

    std::string Scale(int index, bool plural) {
        static const char *const names[] = {
            "",           "tausend",      "Million",       "Milliarde",   "Billion",       "Billiarde",  "Trillion",
            "Trilliarde", "Quadrillion",  "Quadrilliarde", "Quintillion", "Quintilliarde", "Sextillion", "Sextilliarde",
            "Septillion", "Septilliarde", "Oktillion",     "Oktilliarde", "Nonillion",     "Nonilliarde"};
        std::string name = names[index];
        if (index >= 2 && plural)
            name += name.back() == 'e' ? "n" : "en";
        return name;
    }

    const char *One() { return std::array{"ein", "eins", "eine"}[random_.Draw(3)]; }
    const char *Two() { return std::array{"zwei", "zwo"}[random_.Draw(2)]; }

    // Appends a part after a random separator, in a random case.
    void Add(std::string &text, std::string part) {
        if (!text.empty())
            text += std::array{"", "", " ", "-", "\u00AD", "  "}[random_.Draw(6)];
        const uint64_t style = random_.Draw(5);
        for (char &c : part) {
            if (style == 1 && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        if (style == 2 && !part.empty() && part[0] >= 'a' && part[0] <= 'z')
            part[0] = static_cast<char>(part[0] - 'a' + 'A');
        if (style == 3)
            part = forms::WithSs(part);
        if (style == 4) {
            for (const auto &[umlaut, plain] : {std::pair{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"}}) {
                for (std::size_t at; (at = part.find(umlaut)) != std::string::npos;)
                    part.replace(at, std::string_view(umlaut).size(), plain);
            }
        }
        text += part;
    }

    samples::Numbers &random_;
};

// A text is read the same whether it stands as it is read (ASCII and the
// umlauts) or must be made plain first: a soft hyphen at its end, which makes it
// so, changes nothing, neither the digits nor the reason of a text that is none.
TEST(WordsToNumber, ReadsTextsThatMustBeMadePlainAlike) {
    samples::Numbers numbers(77);
    HandWriter hand(numbers);
    for (int i = 0; i < 3000; ++i) {
        std::string text = hand.Write(numbers.Up(60));
        if (i % 3 == 1)
            text.insert(numbers.Draw(text.size() + 1), 1, "ab xyz-1"[numbers.Draw(8)]);
        if (i % 3 == 2)
            text.erase(numbers.Draw(text.size()), 1 + numbers.Draw(3));
        const forms::Read plain = forms::WordsToNumber(text);
        const forms::Read made = forms::WordsToNumber(text + "\u00AD");
        ASSERT_EQ(made.valid, plain.valid) << text;
        ASSERT_EQ(made.digits, plain.digits) << text;
        ASSERT_EQ(made.reason, plain.reason) << text;
    }
}

// Every layout of every number of 1 to 60 digits reads back to the number.
TEST(WordsToNumber, ReadsBackEveryLayoutOfRandomNumbers) {
    samples::Numbers numbers(60);
    HandWriter hand(numbers);
    for (int digits = 1; digits <= number::MaxDigits; ++digits) {
        for (int i = 0; i < 300; ++i) {
            const std::string n = numbers.Next(digits);
            for (const std::string &words : {layouts::WindowLines(n, forms::Spelling::Standard),
                                             layouts::WindowLines(n, forms::Spelling::Standard, " "),
                                             layouts::WindowLines(n, forms::Spelling::Swiss), forms::Dictionary(n),
                                             forms::Dictionary(n, forms::Spelling::Swiss), hand.Write(n)}) {
                const forms::Read result = forms::WordsToNumber(words);
                ASSERT_TRUE(result.valid) << words << ": " << result.reason;
                ASSERT_EQ(result.digits, n) << words;
            }
        }
    }
}

}  // namespace
