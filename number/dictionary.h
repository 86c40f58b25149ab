#pragma once
// The dictionary layout: a number below one million is one word, "Million",
// "Milliarde" and the larger names are words of their own, one blank between
// words, all on one line.
// "12'003'123'011" → "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf".
// The text is read strictly: blanks around it; an optional sign ("-", "−",
// "+"); digits, which one kind of grouping mark ("'", "’", "." or a blank) may
// divide into groups of three behind the first; an optional decimal part after
// "," or after a "." that one or two digits and no further digit follow ("1.234"
// is 1234, "3.5" is 3,5). "-5" → "minus fünf", "0,25" → "null Komma zwei fünf"
// (the decimals digit by digit), "-0" → "null". With Options::gender or
// Options::grammaticalCase, "ein" agrees with the noun: 1 → "ein", "eine",
// "einem", "einer", "eines", "einen"; a compound number keeps "ein" ("hundertein");
// 2 and 3 in the genitive are "zweier", "dreier".

#include <string_view>

#include "base.h"

namespace belvrano {

// The number of text in words as the dictionary writes them; "ungültige Zahl: " and the reason, or "zu große Zahl", refused.
Result DictionaryWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
