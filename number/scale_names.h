#pragma once
// Inside the engine: the scale names of the shared word tables, for the modes
// that lay the words out differently from the window's format, and the one
// rule for a group that ends in 01 before a scale name.

#include <string_view>

namespace number::detail {

// The scale name of the group at index (1 "tausend", 2 "Million" … 19
// "Nonilliarde"), singular or plural, without blanks; "" for index 0.
std::string_view ScaleWord(int index, bool plural);

// What a group of value (1 to 999) that ends in 01 ends with before the scale
// name at index >= 1, in place of its "eins". A plural scale name takes the
// "ein" of a compound number without ending (hundertein Gründe, einhundertein
// Millionen); only a group of value 1 takes the singular "eine Million",
// "eine Milliarde" …; "tausend" is no noun here (eintausend, einhunderteintausend).
constexpr std::string_view OneBeforeScale(int value, int index) {
    return value == 1 && index >= 2 ? "eine" : "ein";
}

}  // namespace number::detail
