#pragma once
// Ordinals in the dictionary's spelling, inflected as after "der/die/das", as
// one word: the cardinal's words joined, the scale names in lower case, the
// ending on the last part: 1 "erste", 101 "einhunderterste", 1000000
// "einmillionste", 1000001 "einemillionerste", 2000024 "zweimillionenvierundzwanzigste".

#include <string>
#include <string_view>

#include "swiss.h"

namespace number {

// The ordinal of the digits of text (every other character a grouping mark) as
// one line; "ungültige Zahl" or "zu große Zahl" as the window's format says them.
std::string OrdinalToWords(std::string_view text, Spelling spelling = Spelling::Standard);

}  // namespace number
