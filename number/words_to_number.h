#pragma once
// Words read back to digits: a whole number in German words, in any layout
// this engine writes (the window's format, its lines joined, the dictionary
// layout, Swiss spelling) and as people write it by hand: any case,
// "ein"/"eine"/"eins" and "zwo", "hundert" and "tausend" without "ein",
// "hundertundeins", "und" after a scale name ("eine Million und eins"),
// hundreds from eleven to ninety-nine as years are spoken
// ("neunzehnhundertfünfundsechzig"), "ae", "oe", "ue" and "ss" for "ä", "ö",
// "ü" and "ß", blanks and hyphens between the parts, soft hyphens anywhere,
// umlauts composed or not (the text is read as after Unicode's NFC), and the
// older scale names "Qaudrillion", "Hexillion" and "Hexilliarde".

#include <string>
#include <string_view>

namespace number {

struct WordsToNumberResult {
    bool valid = false;
    std::string digits;  // without grouping or leading zeros, when valid
    // In German, why the text is no number in words, when not valid: one line,
    // quoting at most 40 characters of a word, invisible and control characters
    // shown as their code points (\u200B).
    std::string reason;
};

// Reads a whole number in German words (UTF-8).
WordsToNumberResult WordsToNumber(std::string_view words);

}  // namespace number
