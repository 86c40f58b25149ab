#pragma once
// The window's format: a number's words in lines of at most 254 characters,
// broken only between a group's words and a scale name; only the digits of the
// text count, every other character groups them. Options::zwo says "zwo".
// "12'003'123'011" → "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf".

#include <string_view>

#include "base.h"

namespace belvrano {

// The words of the digits of text in lines joined by "\n"; "ungültige Zahl" or "zu große Zahl" refused.
Result NumberLines(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
