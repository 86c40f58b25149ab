#include "number/text_out.h"

namespace number {
namespace {

bool Invisible(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD || code == 0x061C || code == 0x1680 ||
           code == 0x180E || (code >= 0x2000 && code <= 0x200F) || (code >= 0x2028 && code <= 0x202F) ||
           (code >= 0x205F && code <= 0x206F) || code == 0x3000 || code == 0xFEFF ||
           (code >= 0xFFF0 && code <= 0xFFFB) || (code >= 0xE0000 && code <= 0xE007F);
}

bool ShownAsIs(char32_t code, Escaped escaped) {
    if (escaped == Escaped::Invisible)
        return !Invisible(code);
    switch (code) {
    case U'ä':
    case U'ö':
    case U'ü':
    case U'Ä':
    case U'Ö':
    case U'Ü':
    case U'ß':
    case U'ẞ':
        return true;
    default:
        return code >= 0x21 && code <= 0x7E;
    }
}

}  // namespace

std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t &code) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned lead = byte(at);
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || at + length > text.size())
        return 0;
    code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + k) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF start no character.
    const char32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

void Quote(TextOut &out, std::string_view text, Escaped escaped, belvrano::Spelling spelling) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    out << "„";
    int characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (characters == QuotedCharacters) {
            out << "…";
            break;
        }
        ++characters;
        char32_t code = 0;
        const std::size_t length = DecodeAt(text, at, code);
        if (length == 0) {
            const auto b = static_cast<unsigned char>(text[at]);
            out << "\\x" << Hex[b >> 4] << Hex[b & 0xF];
            ++at;
            continue;
        }
        if (code == U'ß' && spelling == belvrano::Spelling::Swiss) {
            out << "ss";
        } else if (ShownAsIs(code, escaped)) {
            out << text.substr(at, length);
        } else {
            out << (code > 0xFFFF ? "\\U" : "\\u");
            for (int shift = code > 0xFFFF ? 28 : 12; shift >= 0; shift -= 4)
                out << Hex[(code >> shift) & 0xF];
        }
        at += length;
    }
    out << "“";
}

}  // namespace number
