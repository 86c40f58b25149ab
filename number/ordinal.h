#pragma once
// Ordinals in the dictionary's spelling, inflected as after "der/die/das", as
// one word: the cardinal's words joined, the scale names in lower case, the
// ending on the last part: 1 "erste", 101 "einhunderterste", 1000000
// "einmillionste", 1000001 "einemillionerste", 2000024 "zweimillionenvierundzwanzigste".
// Options::ending gives another ending (dritten, dritter, drittes, drittem); else
// Options::gender, grammaticalCase and article choose it by the adjective
// declension (masculine, dative, definite: "dritten", as in "am dritten Mai").
// The text is read as DictionaryWords reads it, but without a sign or decimals.

#include <string_view>

#include "base.h"

namespace belvrano {

// The ordinal of the number of text as one word; "ungültige Zahl: " and the reason, or "zu große Zahl", refused.
Result OrdinalWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
