#pragma once
// Inside the engine: what the modes beside the window's format share. A number
// is read into its groups of three digits once, and its words are laid out
// from the same group words and scale names as the window's format.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "number_words.h"
#include "swiss.h"

namespace number::detail {

inline constexpr int MaxGroups = MaxDigits / 3;

// A number as its groups of three digits; value[0] holds the units.
struct Groups {
    std::array<int16_t, MaxGroups> value{};
    int count = 0;  // groups up to the highest one that is not 0; 0 for the number 0

    bool IsZero() const { return count == 0; }
};

enum class DigitCheck {
    Ok,
    NoDigit,
    TooMany
};

// Reads the digits of text as the window's format does (every other character
// a grouping mark, leading zeros counted towards the limit of MaxDigits).
DigitCheck ReadGroups(std::string_view text, Groups &groups);

// What a mode writes for a text whose digits cannot be worded (not for Ok):
// "ungültige Zahl" or "zu große Zahl", in the given spelling.
std::string DigitCheckMessage(DigitCheck check, Spelling spelling);

// Reads a string of at most MaxDigits decimal digits.
Groups GroupsOfDigits(std::string_view digits);

// The words of a group value from 0 to 999, as the units end a number ("eins").
std::string_view PlainWords(int16_t value);

// The words of a group value (1 to 999) before the scale name at index >= 1,
// from the window's tables: a value ending in 01 ends as OneBeforeScale says
// (einhunderteintausend, einhundertein Millionen, eine Million).
std::string_view BeforeScale(int16_t value, int index);

// How a number's units read when they end in 01.
enum class FinalOne {
    Eins,
    Ein
};

// How the parts of the dictionary layout are joined.
enum class Joined {
    ByBlanks,  // "zwei Millionen vierundzwanzig"
    AsOneWord  // "zweimillionenvierundzwanzig", the scale names in lower case, as ordinals are written
};

// Appends the groups from the highest down to index lowest in the dictionary
// layout: the part below one million as one word, each larger name a word of
// its own, one blank between words, or all as one word. Appends nothing for
// groups that are all 0.
void AppendDictionary(std::string &out, const Groups &groups, int lowest, FinalOne one = FinalOne::Eins,
                      Joined joined = Joined::ByBlanks);

// The part below one million as one word ("" when it is 0).
std::string BelowMillion(const Groups &groups, FinalOne one = FinalOne::Eins);

// Appends word to out, with a blank before it unless out is empty.
void AppendWord(std::string &out, std::string_view word);

// A scale name in lower case, as it stands inside one word ("million").
std::string LowerCaseScale(std::string_view name);

// The length of the well-formed UTF-8 sequence at text[at], with its code point
// in code; 0 for a byte that starts none.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t &code);

// Which characters a quote writes as their code points.
enum class Escaped {
    // all but printable ASCII and the letters of the number words (äöüÄÖÜßẞ):
    // a word that looks like a number word shows what makes it none
    OutsideNumberWords,
    // the characters that do not show what they are: control and format
    // characters, line breaks, and every blank but the plain one
    Invisible
};

// A part of an outside text as a reason quotes it: in „“, at most its first
// QuotedCharacters characters (then "…"), and the characters that escaped
// says written as their code points, \u200B; bytes that are no UTF-8 as \xFF.
// No control character or line break reaches a message this way.
inline constexpr int QuotedCharacters = 40;
std::string QuotedText(std::string_view text, Escaped escaped = Escaped::OutsideNumberWords);

}  // namespace number::detail
