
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

class OrdinalWordsTest : public testing::TestWithParam<Case> {};

TEST_P(OrdinalWordsTest, WordsTheOrdinal) {
    EXPECT_EQ(forms::Ordinal(GetParam().text), GetParam().words);
}

// Ordinals are one word (Duden, "Million": "die dreimillionste Fruchtfliege";
// leo.org, Dr. Bopp, "Der 2.000.024. Besucher in Worten": einemillion[und]erste,
// zweimillionenvierundzwanzigste; only a round end drops the "e" of "eine" and
// the plural's "en": einmillionste, zweimillionste). The endings: -te up to
// nineteen, -ste from twenty on, erste, dritte, siebte, achte (Duden; canoo.net,
// Dr. Bopp, "Zum 101. Mal": hunderterste, hundertdritte).
INSTANTIATE_TEST_SUITE_P(Cases, OrdinalWordsTest,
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
                             {"2000000000", "zweimilliardste"},
                             {"1000001", "einemillionerste"},
                             {"2000024", "zweimillionenvierundzwanzigste"},
                             {"1500000", "einemillionfünfhunderttausendste"},
                             {"1002000000", "einemilliardezweimillionste"},
                             {"3001000000", "dreimilliardeneinmillionste"},
                             {"101001000000", "einhunderteinmilliardeneinmillionste"},
                             {"2000003", "zweimillionendritte"},
                             {"1001000", "einemillioneintausendste"},
                             {"1" + std::string(36, '0'), "einsextillionste"},
                             {"1" + std::string(57, '0'), "einnonilliardste"},
                             {"1" + std::string(59, '0'), "einhundertnonilliardste"},
                             {"1" + std::string(56, '0') + "1", "einenonilliardeerste"},
                             {"0", "nullte"},
                             {"000", "nullte"},
                             {"x", "ungültige Zahl: unerwartetes Zeichen „x“"},
                             {std::string(61, '1'), "zu große Zahl"},
                         }));

TEST(OrdinalWords, SwissSpellingWritesSs) {
    EXPECT_EQ(forms::Ordinal("30", forms::Spelling::Swiss), "dreissigste");
}

// However long, an ordinal is one word.
TEST(OrdinalWords, IsOneWordForEveryRandomNumber) {
    samples::Numbers numbers(61);
    for (int i = 0; i < 5000; ++i) {
        const std::string n = numbers.Up(60);
        const std::string words = forms::Ordinal(n);
        ASSERT_EQ(words.find(' '), std::string::npos) << n;
        ASSERT_TRUE(words.ends_with("te")) << n;
    }
}

// ICU 72's %spellout-ordinal puts the ending on the cardinal as it stands: the
// blanks stay, "…hunderteine Millionen" keeps its "eine", and a round end keeps
// the plural and the "eine" ("zwei Millionenste", "eine Millionste"), all of
// which the dictionaries write otherwise (Duden, "Million": dreimillionste;
// leo.org, Dr. Bopp: einmillionste, zweimillionste). Mended, it agrees.
TEST(OrdinalWords, AgreesWithIcuWhereItIsRight) {
    peers::Icu icu("%spellout-ordinal");
    ASSERT_TRUE(icu.Ready());
    samples::Numbers numbers(18);
    std::map<std::string, int> kinds;
    int compared = 0;
    static const std::regex oneBeforePlural("hunderteine ([MBT])");
    static const std::regex roundEnd("(eine)?(million|milliard|billion|billiard)(e|en|n)?ste$");
    for (int i = 0; i < 20000; ++i) {
        const std::string n = numbers.Up(18);
        std::string peer = icu.Numbering(std::stoll(n));
        if (std::regex_search(peer, oneBeforePlural)) {
            peer = std::regex_replace(peer, oneBeforePlural, "hundertein $1");
            ++kinds["ICU „…hunderteine Millionen…“, richtig „…hundertein…“"];
        }
        if (peer.find(' ') != std::string::npos || peer.find_first_of("MBT") != std::string::npos) {
            std::string joined;
            for (const char c : peer) {
                if (c != ' ')
                    joined += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
            peer = joined;
            ++kinds["ICU „zwei Millionen vierundzwanzigste“, richtig ein Wort"];
        }
        std::smatch round;
        if (std::regex_search(peer, round, roundEnd) && (round[1].matched || round[3].matched)) {
            peer = round.prefix().str() + (round[1].matched ? "ein" : "") + round[2].str() + "ste";
            ++kinds["ICU „zwei Millionenste“, „eine Millionste“, richtig „zweimillionste“, „einmillionste“"];
        }
        ++compared;
        ASSERT_EQ(forms::Ordinal(n), peer) << n;
    }
    std::printf("ICU %%spellout-ordinal: %d compared\n", compared);
    for (const auto &[kind, count] : kinds)
        std::printf("  %6d  %s\n", count, kind.c_str());
}

// libnumbertext's ordinals follow the same rules below 10^24, but for the blanks
// it leaves between the parts (one word: Duden, "Million"; leo.org, Dr. Bopp)
// and for zero.
TEST(OrdinalWords, AgreesWithLibnumbertextWhereverItIsRight) {
    peers::Numbertext peer;
    samples::Numbers numbers(25);
    std::map<std::string, int> kinds;
    int compared = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string n = numbers.Up(peers::NumbertextDigits);
        std::string expected = peer.Words("ordinal", n);
        if (expected.find(' ') != std::string::npos) {
            // "zwei Millionen vierundzwanzigste" as one word: the blanks go, the scale names in lower case.
            std::string joined;
            for (std::size_t at = 0; at < expected.size(); ++at) {
                if (expected[at] == ' ') {
                    ++at;
                    joined += static_cast<char>(expected[at] >= 'A' && expected[at] <= 'Z' ? expected[at] - 'A' + 'a'
                                                                                           : expected[at]);
                } else {
                    joined += expected[at];
                }
            }
            expected = joined;
            ++kinds["„zwei Millionen vierundzwanzigste“ statt „zweimillionenvierundzwanzigste“"];
        }
        ++compared;
        ASSERT_EQ(forms::Ordinal(n), expected) << n;
    }
    EXPECT_EQ(peer.Words("ordinal", "0"), "te");  // the zero it leaves out
    std::printf("libnumbertext --ordnungszahl: %d compared, and 0 (\"te\" for \"nullte\")\n", compared);
    for (const auto &[kind, count] : kinds)
        std::printf("  %6d  %s\n", count, kind.c_str());
}

}  // namespace
