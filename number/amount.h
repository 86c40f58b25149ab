#pragma once
// Amounts of money in words, as on a receipt, a cheque or in a contract
// ("Betrag in Worten"), in the dictionary layout:
// "1.234,56" → "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent".
//
// The text of an amount is read strictly: blanks (any Unicode space) around
// each part; an optional currency, before or after the number ("€", "EUR",
// "Euro"; "CHF", "Fr.", "SFr."); the units, which a grouping mark may divide
// into groups of three digits behind the first ("'", "’" or a blank, and for
// Euro "."); and optionally a decimal mark with one or two digits of cents or
// "-", "–", "--" for none. The decimal mark is ",", or "." followed by one or
// two digits and no further digit; for Franken "." is only ever the decimal
// mark. A mark has one job in a text. More than MaxDigits digits before the
// decimal mark, leading zeros included, are too large. The currency of
// Options chooses; without it the text's, else Euro.

#include <string_view>

#include "base.h"

namespace belvrano {

// The amount of text in words; "ungültiger Betrag: " and the reason, or "zu großer Betrag", refused.
Result AmountWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
