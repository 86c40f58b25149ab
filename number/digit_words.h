#pragma once
// A number's digits one by one, as telephone numbers and codes are read out:
// "0171 234" → "null eins sieben eins zwei drei vier" (with Options::zwo "zwo").
// Blanks, "'", "’", ".", "/", "-", "(" and ")" group and are left out; a "+"
// before the first digit is "plus". At most 256 digits.

#include <string_view>

#include "base.h"

namespace belvrano {

// The digits of text one by one, a blank between two; "ungültige Zahl: " and the reason refused.
Result DigitWords(std::string_view text, Buffer &buffer, const Options &options = {});

}  // namespace belvrano
