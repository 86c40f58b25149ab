#pragma once
// Amounts of money in words, as on a receipt, a cheque or in a contract
// ("Betrag in Worten"), in the dictionary layout:
// "1.234,56" → "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent".

#include <optional>
#include <string>
#include <string_view>

#include "swiss.h"

namespace number {

enum class Currency {
    Euro,
    Franken
};

// An amount in words, or why the text is none.
struct AmountWords {
    bool valid = false;
    // The amount in words; else "ungültiger Betrag: " and the reason, or "zu großer Betrag".
    std::string line;
};

// Reads the text of an amount strictly: blanks (any Unicode space) around each
// part; an optional currency, before or after the number ("€", "EUR", "Euro";
// "CHF", "Fr.", "SFr."); the units, which a grouping mark may divide into groups
// of three digits behind the first ("'", "’" or a blank, and for Euro "."); and
// optionally a decimal mark with one or two digits of cents or "-", "–", "--"
// for none. The decimal mark is ",", or "." followed by one or two digits and no
// further digit; for Franken "." is only ever the decimal mark. A mark has one
// job in a text. Anything else is refused with its reason; more than MaxDigits
// digits before the decimal mark, leading zeros included, are too large.
// A currency in the text chooses it when currency is not given; without either
// the amount is in Euro. A currency in the text that contradicts currency is refused.
AmountWords WordAmount(std::string_view text, std::optional<Currency> currency = std::nullopt,
                       Spelling spelling = Spelling::Standard);

// The line of WordAmount.
std::string AmountToWords(std::string_view text, std::optional<Currency> currency = std::nullopt,
                          Spelling spelling = Spelling::Standard);

}  // namespace number
