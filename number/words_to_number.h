#pragma once
// Words read back to digits: a whole number in German words, in any layout
// Belvrano writes (the window's format, its lines joined, the dictionary
// layout, Swiss spelling) and as people write it by hand: any case,
// "ein"/"eine"/"eins" and "zwo", "hundert" and "tausend" without "ein",
// "hundertundeins", "und" after a scale name ("eine Million und eins"),
// hundreds from eleven to ninety-nine as years are spoken
// ("neunzehnhundertfünfundsechzig"), "ae", "oe", "ue" and "ss" for "ä", "ö",
// "ü" and "ß", blanks and hyphens between the parts, soft hyphens anywhere,
// umlauts composed or not (the text is read as after Unicode's NFC), and the
// older scale names "Qaudrillion", "Hexillion" and "Hexilliarde".

#include <string_view>

#include "base.h"

namespace belvrano {

// The digits of the number that words name, without grouping or leading zeros;
// refused: "ungültige Zahl in Worten: " and why, quoting at most 40 characters
// of a word, invisible and control characters shown as their code points (\u200B).
Result WordsToNumber(std::string_view words, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
