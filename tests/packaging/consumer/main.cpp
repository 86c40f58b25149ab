// A program of someone else's that words numbers with the installed engine,
// through every header it installs: for each argument, its lines as the window
// writes them, its dictionary words, its ordinal, its amount in Euro, and the
// dictionary words read back to digits, its year, its digits one by one, and
// its dictionary words before a feminine noun; a refusal as "!" and its reason.
#include <belvrano/amount.h>
#include <belvrano/base.h>
#include <belvrano/dictionary.h>
#include <belvrano/digit_words.h>
#include <belvrano/lines.h>
#include <belvrano/options.h>
#include <belvrano/ordinal.h>
#include <belvrano/words_to_number.h>
#include <belvrano/year.h>

#include <iostream>
#include <string>

namespace {

void Print(const belvrano::Result &result) {
    if (result.ok()) {
        std::cout << result.words() << '\n';
    } else {
        std::cout << '!' << result.reason() << '\n';
    }
}

}  // namespace

int main(int argc, char **argv) {
    belvrano::Buffer buffer;
    belvrano::Options feminine;
    if (!belvrano::SetOption(feminine, "genus", "f", buffer).ok())
        return 1;
    for (int i = 1; i < argc; ++i) {
        Print(belvrano::NumberLines(argv[i], buffer));
        Print(belvrano::OrdinalWords(argv[i], buffer));
        Print(belvrano::AmountWords(argv[i], buffer));
        const belvrano::Result words = belvrano::DictionaryWords(argv[i], buffer);
        Print(words);
        const std::string dictionary(words.words());
        Print(belvrano::WordsToNumber(dictionary, buffer));
        Print(belvrano::YearWords(argv[i], buffer));
        Print(belvrano::DigitWords(argv[i], buffer));
        Print(belvrano::DictionaryWords(argv[i], buffer, feminine));
    }
}
