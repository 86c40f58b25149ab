#pragma once
// The window's format of a number as one text, its lines joined as they stand
// or by a separator, in either spelling: what the tests and the fuzz targets
// of the words back to digits read back.

#include <string>
#include <string_view>

#include "number/number_words.h"
#include "number/swiss.h"

namespace layouts {

inline std::string WindowLines(std::string_view digits, number::Spelling spelling, std::string_view join = "") {
    std::string text;
    const auto add = [&](std::string_view line) {
        if (!text.empty())
            text += join;
        text += line;
    };
    if (spelling == number::Spelling::Swiss) {
        number::SwissNumberToWords(digits, add);
    } else {
        number::WordingState state;
        number::NumberToWords(state, digits, add);
    }
    return text;
}

}  // namespace layouts
