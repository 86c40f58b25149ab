#pragma once
// Inside the engine: a number read strictly, as the one-line forms read it
// (the dictionary layout, ordinals, years): blanks around it; an optional sign
// ("-", "−", "+"; a minus in any other form is refused); digits, which a
// grouping mark ("'", "’", "." or a blank, one kind in a number) may divide into
// groups of three behind the first; and an optional decimal part after "," or
// after a "." that one or two digits and no further digit follow, the same rule
// as for amounts: "1.234" is 1234, "3.5" is 3,5. Leading zeros are allowed.

#include <array>
#include <cstdint>
#include <string_view>

#include "number/core.h"
#include "number/text_out.h"

namespace number {

// Most digits that a number read digit by digit may have: their words fill half a result.
inline constexpr int MaxDigitWords = 256;

// Most digits after the decimal mark, each worded on its own.
inline constexpr int MaxDecimals = 60;

struct StrictNumber {
    bool minus = false;         // "-" or "−" before the digits
    bool sign = false;          // any sign before them, "+" too
    Digits units;               // the digits before the decimal mark; tooMany above MaxDigits
    std::string_view decimals;  // the digits after it, as they stand in the text
    bool decimal = false;       // there is a decimal part
};

// Reads text into number; false, with the reason written to reason, when it is no
// number. More than MaxDigits units are read (units.tooMany), as the form decides.
bool ReadStrict(std::string_view text, StrictNumber &number, TextOut &reason, Spelling spelling);

// Reads text strictly for a form that words it in layout; false, with what the form
// writes in its place in refused: "ungültige Zahl: " and the reason, or the layout's
// message for too many digits. A form of whole numbers names itself in whole ("eine
// Ordnungszahl"), which refuses a sign and decimals: "eine Ordnungszahl hat kein Vorzeichen".
bool ReadForForm(std::string_view text, const Layout &layout, Spelling spelling, Room room, StrictNumber &number,
                 Written &refused, std::string_view whole = {});

// The value of digits when it is at most 999 (leading zeros left out), else -1.
int SmallValue(const Digits &digits);

// The word of a digit as German reads digits one by one: null, eins, zwei (or zwo) … neun.
constexpr std::string_view DigitWord(char digit, bool zwo) {
    constexpr std::string_view Names[] = {"null", "eins",  "zwei",   "drei", "vier",
                                          "fünf", "sechs", "sieben", "acht", "neun"};
    return digit == '2' && zwo ? UnitWord(2, true) : Names[digit - '0'];
}

// A word with the blank before it, copied whole, 16 bytes at once.
struct Spoken {
    std::array<char, 16> text{};
    uint8_t size = 0;
};

// Without and with "zwo": the digits' words with their blank, and " plus" at PlusWord.
inline constexpr int PlusWord = 10;
inline constexpr std::array<std::array<Spoken, 11>, 2> SpokenDigits = [] {
    std::array<std::array<Spoken, 11>, 2> table{};
    for (int zwo = 0; zwo < 2; ++zwo) {
        for (int d = 0; d <= PlusWord; ++d) {
            const std::string_view word = d == PlusWord ? "plus" : DigitWord(static_cast<char>('0' + d), zwo);
            Spoken &spoken = table[zwo][d];
            spoken.text[0] = ' ';
            for (std::size_t at = 0; at < word.size(); ++at)
                spoken.text[1 + at] = word[at];
            spoken.size = static_cast<uint8_t>(1 + word.size());
        }
    }
    return table;
}();

// Writes " Komma " and the decimals digit by digit after the words that end at end.
Written WithDecimals(Written words, std::string_view decimals, bool zwo);

// Puts "minus " before the words written from room's start to end.
Written WithMinus(Written words, Room room);

}  // namespace number
