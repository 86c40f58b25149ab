#pragma once
// Years as they are spoken: from 1100 to 1999 by hundreds ("1980" →
// "neunzehnhundertachtzig", "1909" → "neunzehnhundertneun"), every other year
// as the dictionary layout writes it ("812" → "achthundertzwölf", "2026" →
// "zweitausendsechsundzwanzig"); 0 is "null". The text is read strictly, as
// DictionaryWords reads it, but without a sign or decimals.

#include <string_view>

#include "base.h"

namespace belvrano {

// The year of text as it is spoken; "ungültige Zahl: " and the reason, or "zu große Zahl", refused.
Result YearWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
