#pragma once
// Ordinals in the dictionary's spelling, inflected as after "der/die/das", as
// one word: the cardinal's words joined, the scale names in lower case, the
// ending on the last part: 1 "erste", 101 "einhunderterste", 1000000
// "einmillionste", 1000001 "einemillionerste", 2000024 "zweimillionenvierundzwanzigste".
// Only the digits of the text count, every other character groups them.

#include <string_view>

#include "base.h"

namespace belvrano {

// The ordinal of the digits of text as one word; "ungültige Zahl" or "zu große Zahl" refused.
Result OrdinalWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
