// The modes of the zahlwort filter, run as the built binary with arguments and
// standard input: one line per text, the options read alike, --zahl's status.
#include "run_zahlwort.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

extern char **environ;

namespace {

using namespace zahlwort_test;

struct ModeCase {
    std::vector<std::string> args;
    std::string input;
    std::string out;
    int status = 0;
};

class ModesTest : public testing::TestWithParam<ModeCase> {};

TEST_P(ModesTest, PrintsOneLinePerText) {
    const Result run = Zahlwort(GetParam().args, GetParam().input);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModesTest,
    testing::ValuesIn(std::vector<ModeCase>{
        {{"--rechtschreibung", "12003123011", "1000"},
         "",
         "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf\neintausend\n"},
        // A text that is no amount is refused with its reason, and the status is 1 after all lines.
        {{"--betrag"},
         "1.234,56\r\n-5\n0,99\n",
         "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent\n"
         "ungültiger Betrag: Minuszeichen „-“: ein Betrag ist nie negativ\nnull Euro und neunundneunzig Cent\n",
         1},
        {{"--betrag", "Rechnung Nr. 4711: 99,90 €", "99 Euro 50", "1e3"},
         "",
         "ungültiger Betrag: unbekanntes Wort „Rechnung“\nungültiger Betrag: zweite Zahl „50“\n"
         "ungültiger Betrag: unbekanntes Wort „e“\n",
         1},
        {{"--betrag", std::string(61, '1')}, "", "zu großer Betrag\n", 1},
        {{"--betrag", "--schweiz", std::string(61, '1')}, "", "zu grosser Betrag\n", 1},
        // The currency of the text, unless --waehrung says otherwise; --schweiz alone chooses none.
        {{"--betrag", "CHF 12.50", "12,50 €"}, "", "zwölf Franken und fünfzig Rappen\nzwölf Euro und fünfzig Cent\n"},
        {{"--betrag", "--schweiz", "12.50"}, "", "zwölf Euro und fünfzig Cent\n"},
        {{"--betrag", "--waehrung=EUR", "CHF 12.50"},
         "",
         "ungültiger Betrag: Währung „CHF“ passt nicht zur gewählten Währung Euro\n",
         1},
        // The one-line modes read strictly, and a text they cannot word makes the status 1 after all lines.
        {{"--rechtschreibung", std::string(61, '1'), "x", "7"},
         "",
         "zu große Zahl\nungültige Zahl: unerwartetes Zeichen „x“\nsieben\n",
         1},
        {{"--ordnungszahl", std::string(61, '1')}, "", "zu große Zahl\n", 1},
        // "-" and a digit is a text, not an option.
        {{"--rechtschreibung", "-5", "3,5", "0,25", "-0"},
         "",
         "minus fünf\ndrei Komma fünf\nnull Komma zwei fünf\nnull\n"},
        {{"--jahr", "1980", "2026"}, "", "neunzehnhundertachtzig\nzweitausendsechsundzwanzig\n"},
        {{"--ziffern", "--zwo", "0171 22"}, "", "null eins sieben eins zwo zwo\n"},
        {{"--rechtschreibung", "--genus=f", "--fall=dat", "1"}, "", "einer\n"},
        {{"--ordnungszahl", "--genus=m", "--fall=dat", "--artikel=bestimmt", "3"}, "", "dritten\n"},
        {{"--ordnungszahl", "--endung=es"}, "3\n101\n", "drittes\neinhunderterstes\n"},
        {{"--betrag", "--waehrung=SEK", "--gross"}, "1\n21\n", "Eine Krone\nEinundzwanzig Kronen\n"},
        {{"--betrag", "--cent=bruch", "1.000,56"}, "", "eintausend Euro 56/100\n"},
        {{"--zahl", "minus drei Komma zwei fünf"}, "", "-3,25\n"},
        {{"--zwo"}, "2\n", "zwo\n"},
        {{"--betrag", "--waehrung=CHF", "1'000'000.00", "0,05"},
         "",
         "eine Million Franken\nnull Franken und fünf Rappen\n"},
        {{"--betrag", "--waehrung", "EUR", "1,01"}, "", "ein Euro und ein Cent\n"},
        {{"--schweiz", "--betrag", "--waehrung=CHF", "30.30"}, "", "dreissig Franken und dreissig Rappen\n"},
        {{"--ordnungszahl", "1", "1000000", "1000001", "0"}, "", "erste\neinmillionste\neinemillionerste\nnullte\n"},
        {{"--schweiz", "30", "1000"}, "", "dreissig\neintausend \n"},
        {{"--schweiz", "--ordnungszahl", "30"}, "", "dreissigste\n"},
        {{"--zahl"},
         "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf\nHundertundeins\n",
         "12003123011\n101\n"},
        // A reason is one line, whatever the text holds.
        {{"--zahl", "hund\ns", "fünf\u200B"},
         "",
         "ungültige Zahl in Worten: unbekanntes Wort „hund\\u000As“\n"
         "ungültige Zahl in Worten: unbekanntes Wort „fünf\\u200B“\n",
         1},
        {{"--echo", "--betrag", "12,-"}, "", "12,-\nzwölf Euro\n"},
        {{"--bet", "--waeh=CHF", "--schw", "1,01"}, "", "ein Franken und ein Rappen\n"},
    }));

TEST(Modes, ALongWordingStaysOneLine) {
    const Result run = Zahlwort({"--rechtschreibung"}, std::string(60, '9') + "\nabc\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    EXPECT_TRUE(run.out.starts_with("neunhundertneunundneunzig Nonilliarden ")) << run.out;
    EXPECT_TRUE(run.out.ends_with(
        " neunhundertneunundneunzigtausendneunhundertneunundneunzig\nungültige Zahl: unerwartetes Zeichen „a“\n"));
}

// A text that is no number in words is named in its line; the status says so after all lines.
TEST(Modes, ZahlNamesEachFaultAndEndsWithStatus1AfterAllLines) {
    const Result run = Zahlwort({"--zahl"}, "zwanzigeins\nzwei\n\ntausend tausend\ndrei\n");
    EXPECT_EQ(run.out,
              "ungültige Zahl in Worten: „eins“ darf nicht auf „zwanzig“ folgen\n2\n"
              "ungültige Zahl in Worten: leere Zeile\n"
              "ungültige Zahl in Worten: „tausend“ steht zweimal\n3\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Zahlwort({"--zahl", "--schweiz", "dreißig eins"}).out,
              "ungültige Zahl in Worten: „eins“ darf nicht auf „dreissig“ folgen\n");
    EXPECT_EQ(Zahlwort({"--zahl", "zwei", "drei"}).status, 0);
}

// Beyond a megabyte a line is read in blocks; amounts and words still read from the whole text.
TEST(Modes, ALineLongerThanAMegabyteIsReadWhole) {
    const std::string blanks(3u << 20, ' ');
    EXPECT_EQ(Zahlwort({"--zahl"}, "zwei" + blanks + "Millionen" + blanks + "eins\n").out, "2000001\n");
    EXPECT_EQ(Zahlwort({"--betrag"}, blanks + "1 234,5" + blanks + "€\n").out,
              "eintausendzweihundertvierunddreißig Euro und fünfzig Cent\n");
    // Many blanks between digits part two numbers, as two do, and never group them.
    const Result apart = Zahlwort({"--betrag"}, "1" + blanks + "234\n");
    EXPECT_EQ(apart.out, "ungültiger Betrag: zweite Zahl „234“\n");
    EXPECT_EQ(apart.status, 1);
    const Result longAmount = Zahlwort({"--betrag"}, std::string(3u << 20, '1') + "\n");
    EXPECT_EQ(longAmount.out, "ungültiger Betrag: zu langer Text\n");
    EXPECT_EQ(longAmount.status, 1);
    // Many blanks part two numbers in the one-line modes too.
    EXPECT_EQ(Zahlwort({"--ordnungszahl"}, "1" + blanks + "000\n").out, "ungültige Zahl: zweite Zahl „000“\n");
    const Result tooLong = Zahlwort({"--zahl"}, std::string(3u << 20, 'x') + "\n");
    EXPECT_EQ(tooLong.out, "ungültige Zahl in Worten: zu langer Text\n");
    EXPECT_EQ(tooLong.status, 1);
}

// Every mode words a line of digits only (on its shorter way, up to 63 digits) as it
// words the same text given as an argument, with its echo, whatever the line's length.
TEST(Modes, ALineOfDigitsIsWordedAsTheSameArgumentInEveryMode) {
    std::string input;
    std::vector<std::string> texts;
    uint64_t seed = 5;
    for (std::size_t length = 1; length <= 70; ++length) {
        std::string digits;
        for (std::size_t d = 0; d < length; ++d) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            digits += static_cast<char>('0' + (seed >> 33) % (length % 3 == 0 ? 2 : 10));
        }
        texts.push_back(digits);
        input += digits + "\n";
    }
    for (const std::vector<std::string> &mode :
         std::vector<std::vector<std::string>>{{},
                                               {"--rechtschreibung"},
                                               {"--ordnungszahl"},
                                               {"--betrag"},
                                               {"--betrag", "--waehrung=CHF"},
                                               {"--schweiz"},
                                               {"--ordnungszahl", "--schweiz"}}) {
        std::vector<std::string> args = mode;
        args.push_back("--echo");
        const Result lines = Zahlwort(args, input);
        args.push_back("--");
        args.insert(args.end(), texts.begin(), texts.end());
        const Result arguments = Zahlwort(args);
        EXPECT_EQ(lines.out, arguments.out) << (mode.empty() ? "" : mode[0]);
        EXPECT_EQ(lines.status, arguments.status);
    }
}

TEST(Modes, WrongCombinationsExitWithStatus2) {
    for (const auto &[args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--betrag", "--zahl"}, "„--betrag“ und „--zahl“ schließen einander aus"},
             {{"--rechtschreibung", "--ord"}, "„--rechtschreibung“ und „--ord“ schließen einander aus"},
             {{"--waehrung=CHF", "5"}, "„--waehrung“ gilt nur mit „--betrag“"},
             {{"--betrag", "--waehrung=XYZ"},
              "„--waehrung“: unbekannte Währung: „XYZ“ (EUR, CHF, USD, GBP, JPY, SEK, NOK, DKK, CZK oder PLN)"},
             {{"--rechtschreibung", "--genus=x"}, "„--genus“: unbekanntes Genus: „x“ (m, f oder n)"},
             {{"--genus=f", "1"}, "„--genus“ gilt nur mit „--rechtschreibung“ oder „--ordnungszahl“"},
             {{"--rechtschreibung", "--endung=e"}, "„--endung“ gilt nur mit „--ordnungszahl“"},
             {{"--cent=ohne", "1"}, "„--cent“ gilt nur mit „--betrag“"},
             {{"--zahl", "--zwo"}, "„--zwo“ und „--zahl“ schließen einander aus"},
             {{"--jahr", "--ziffern"}, "„--jahr“ und „--ziffern“ schließen einander aus"},
             {{"--betrag", "--waehrung"}, "Option „--waehrung“ braucht ein Argument"},
             {{"--zahl=1"}, "Option „--zahl“ erlaubt kein Argument"},
             {{"--r"}, "unbekannte Option „--r“"},
             // Practice numbers are digits to be worded by hand: no mode applies to them.
             {{"--random", "3", "--betrag"}, "„--random“ und „--betrag“ schließen einander aus"},
             {{"--zahl", "-r2"}, "„--zahl“ und „-r“ schließen einander aus"},
             {{"--ordnungszahl", "--ran=1", "5"}, "„--ordnungszahl“ und „--ran“ schließen einander aus"},
             {{"-er5", "--rechtschreibung", "7"}, "„-r“ und „--rechtschreibung“ schließen einander aus"},
         }) {
        const Result run = Zahlwort(args);
        EXPECT_EQ(run.err, "zahlwort: " + message + "\nWeitere Informationen mit „zahlwort --help“.\n") << args[0];
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}

// The options are "Optionen" (Duden: Option, in der EDV eine wählbare Einstellung), not "Wahlen", which are elections.
TEST(Modes, HelpListsEveryModeInGerman) {
    const std::string help = Zahlwort({"--help"}).out;
    for (const char *option :
         {"--rechtschreibung", "--betrag", "--waehrung=CODE", "--cent=worte|bruch|ohne", "--ordnungszahl",
          "--endung=e|en|er|es|em", "--genus=m|f|n", "--fall=nom|gen|dat|akk", "--artikel=bestimmt|unbestimmt|ohne",
          "--jahr", "--ziffern", "--zwo", "--gross", "--schweiz", "--zahl"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_NE(help.find("Die Optionen --rechtschreibung, --betrag"), std::string::npos);
    EXPECT_EQ(help.find("Wahlen"), std::string::npos);
}

}  // namespace
