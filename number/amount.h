#pragma once
// Amounts of money in words, as on a receipt, a cheque or in a contract
// ("Betrag in Worten"), in the dictionary layout:
// "1.234,56" → "eintausendzweihundertvierunddreißig Euro und sechsundfünfzig Cent".
//
// The text of an amount is read strictly: blanks (any Unicode space) around
// each part; an optional currency, before or after the number (its code, or
// "€", "Euro", "Fr.", "SFr.", "$", "£", "¥", "Kč", "zł"; "kr" and "kr." only
// when Options::currency is a Swedish, Norwegian or Danish crown); the units,
// which a grouping mark may divide into groups of three digits behind the first
// ("'", "’" or a blank in every currency; "." for EUR, SEK, NOK, DKK, CZK, PLN;
// "," for USD, GBP, JPY); and optionally a decimal mark with one or two digits
// of cents or "-", "–", "--" for none. The decimal mark is "," or "." followed
// by one or two digits and no further digit (EUR, SEK, NOK, DKK, CZK, PLN),
// "." or "," (CHF), "." (USD, GBP; JPY has no subunit and refuses one). A mark
// has one job in a text. More than MaxDigits digits before the decimal mark,
// leading zeros included, are too large. The currency of Options chooses;
// without it the text's, else Euro. A feminine unit takes "eine" ("eine
// Krone", "einhundertein Kronen"). Options::cents writes the cents in words
// (the default), as a fraction ("eintausend Euro 56/100") or refuses them.

#include <string_view>

#include "base.h"

namespace belvrano {

// The amount of text in words; "ungültiger Betrag: " and the reason, or "zu großer Betrag", refused.
Result AmountWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
