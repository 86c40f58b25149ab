#pragma once
// Words read back to digits: a whole number in German words, in any layout
// this engine writes (the window's format, the dictionary layout, Swiss
// spelling) and as people write it by hand (any case, "ein"/"eine"/"eins",
// "hundert" and "tausend" without "ein", "hundertundeins", blanks, hyphens
// and soft hyphens between the parts).

#include <string>
#include <string_view>

namespace number {

struct WordsToNumberResult {
    bool valid = false;
    std::string digits;  // without grouping or leading zeros, when valid
    std::string reason;  // in German, why the text is no number in words, when not valid
};

// Reads a whole number in German words (UTF-8).
WordsToNumberResult WordsToNumber(std::string_view words);

}  // namespace number
