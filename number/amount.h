#pragma once
// Amounts of money in words, as on a receipt or in a contract ("Betrag in
// Worten"), in the dictionary layout:
// "1.234,56" → "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent".

#include <string>
#include <string_view>

#include "swiss.h"

namespace number {

enum class Currency {
    Euro,
    Franken
};

// The amount in text as one line: the last "," separates the cents, or else the
// last "." followed by one or two digits and no further digit; every other
// character is a grouping mark. "ungültiger Betrag" or "zu großer Betrag" when
// the text is no amount that can be worded.
std::string AmountToWords(std::string_view text, Currency currency = Currency::Euro,
                          Spelling spelling = Spelling::Standard);

}  // namespace number
