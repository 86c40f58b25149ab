#pragma once
// The dictionary layout: a number below one million is one word, "Million",
// "Milliarde" and the larger names are words of their own, one blank between
// words, all on one line; only the digits of the text count, every other
// character groups them.
// "12'003'123'011" → "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf".

#include <string_view>

#include "base.h"

namespace belvrano {

// The words of the digits of text as the dictionary writes them; "ungültige Zahl" or "zu große Zahl" refused.
Result DictionaryWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
