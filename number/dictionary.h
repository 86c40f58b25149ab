#pragma once
// The dictionary layout: a number below one million is one word, "Million",
// "Milliarde" and the larger names are words of their own, one blank between
// words (12003123011: "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausendelf").

#include <string>
#include <string_view>

#include "swiss.h"

namespace number {

// The digits of text (every other character a grouping mark) in the dictionary
// layout as one line; "ungültige Zahl" or "zu große Zahl" as the window's format says them.
std::string DictionaryWords(std::string_view text, Spelling spelling = Spelling::Standard);

}  // namespace number
