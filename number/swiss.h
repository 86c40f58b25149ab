#pragma once
// Swiss spelling: every "ß" is written "ss". Every mode can be asked for it.

#include <string>
#include <string_view>

#include "number_words.h"

namespace number {

// The spelling a mode writes its words and messages in.
enum class Spelling {
    Standard,
    Swiss
};

// The text with every "ß" written "ss".
std::string SwissSpelling(std::string_view text);

// The text as it reads in spelling: unchanged in the standard spelling.
std::string Spelled(std::string_view text, Spelling spelling);

// The window's format in Swiss spelling: the lines of NumberToWords with "ss",
// broken again into lines of at most MaxLineLength characters.
void SwissNumberToWords(std::string_view text, const LineSink &sink);

}  // namespace number
