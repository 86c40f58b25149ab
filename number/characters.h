#pragma once
// Inside the engine: the kinds of characters that the strict readers of numbers and amounts tell apart.

namespace number {

inline bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

// Unicode's space separators: the blanks a grouping mark may be.
inline bool IsBlank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Blanks around the parts; a tab too, but no tab between digits, where it would join two columns of a table.
inline bool IsSpace(char32_t c) {
    return IsBlank(c) || c == '\t';
}

// A minus sign in any form: hyphen-minus, minus, hyphens, dashes.
inline bool IsMinus(char32_t c) {
    return c == '-' || c == 0x2212 || (c >= 0x2010 && c <= 0x2014) || c == 0xFE63 || c == 0xFF0D;
}

}  // namespace number
