#pragma once
// Input text for the filter: UTF-8 as it is, anything else read as Windows-1252.

#include <string>
#include <string_view>

namespace cli {

// True when bytes form valid UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes as UTF-8: unchanged when they are valid UTF-8, otherwise each byte
// read as a Windows-1252 character (the five undefined bytes as U+0081 etc.).
std::string ToUtf8(std::string_view bytes);

// Each byte read as a Windows-1252 character, in UTF-8, whatever the bytes are.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace cli
