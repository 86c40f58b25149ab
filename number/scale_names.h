#pragma once
// Inside the engine: the scale names of the shared word tables, for the modes
// that lay the words out differently from the window's format.

#include <string_view>

namespace number::detail {

// The scale name of the group at index (1 "tausend", 2 "Million" … 19
// "Nonilliarde"), singular or plural, without blanks; "" for index 0.
std::string_view ScaleWord(int index, bool plural);

}  // namespace number::detail
