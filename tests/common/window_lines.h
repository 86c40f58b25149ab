#pragma once
// The window's format of a number as one text, its lines joined as they stand
// or by a separator, in either spelling: what the tests and the fuzz targets
// of the words back to digits read back.

#include <string>
#include <string_view>

#include "forms.h"

namespace layouts {

inline std::string WindowLines(std::string_view digits, belvrano::Spelling spelling, std::string_view join = "") {
    std::string text;
    for (const std::string &line : forms::Lines(digits, spelling)) {
        if (!text.empty())
            text += join;
        text += line;
    }
    return text;
}

}  // namespace layouts
