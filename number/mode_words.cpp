#include "number/mode_words.h"

#include <algorithm>

#include "number/scale_names.h"

namespace number::detail {

DigitCheck ReadGroups(std::string_view text, Groups &groups) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (digits.size() == MaxDigits)
                return DigitCheck::TooMany;
            digits += c;
        }
    }
    if (digits.empty())
        return DigitCheck::NoDigit;
    groups = GroupsOfDigits(digits);
    return DigitCheck::Ok;
}

std::string DigitCheckMessage(DigitCheck check, Spelling spelling) {
    return check == DigitCheck::TooMany ? Spelled("zu große Zahl", spelling) : "ungültige Zahl";
}

Groups GroupsOfDigits(std::string_view digits) {
    Groups groups;
    int index = 0;
    for (std::size_t end = digits.size(); end > 0; end = end >= 3 ? end - 3 : 0, ++index) {
        const std::size_t begin = end >= 3 ? end - 3 : 0;
        groups.value[index] = DigitsToValue(digits.substr(begin, end - begin));
        if (groups.value[index] != 0)
            groups.count = index + 1;
    }
    return groups;
}

std::string_view PlainWords(int16_t value) {
    WordingState scratch;  // the window's flag means nothing here
    return HundredsToWords(scratch, value);
}

std::string BelowMillion(const Groups &groups, FinalOne one) {
    std::string word;
    if (groups.value[1] != 0) {
        word = BeforeScale(groups.value[1], 1);
        word += ScaleWord(1, true);
    }
    const int16_t units = groups.value[0];
    if (units != 0) {
        word += one == FinalOne::Ein ? BeforeScale(units, 1) : PlainWords(units);
    }
    return word;
}

void AppendDictionary(std::string &out, const Groups &groups, int lowest, FinalOne one, Joined joined) {
    const auto append = [&out, joined](std::string_view word) {
        if (joined == Joined::ByBlanks) {
            AppendWord(out, word);
        } else {
            out += word;
        }
    };
    for (int index = groups.count - 1; index >= std::max(lowest, 2); --index) {
        const int16_t value = groups.value[index];
        if (value == 0)
            continue;
        append(BeforeScale(value, index));
        const std::size_t name = out.size();
        append(ScaleWord(index, value != 1));
        if (joined == Joined::AsOneWord)
            out[name] = static_cast<char>(out[name] - 'A' + 'a');
    }
    if (lowest <= 1) {
        const std::string below = BelowMillion(groups, one);
        if (!below.empty())
            append(below);
    }
}

void AppendWord(std::string &out, std::string_view word) {
    if (!out.empty())
        out += ' ';
    out += word;
}

std::string LowerCaseScale(std::string_view name) {
    std::string lower(name);
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
    return lower;
}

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

std::string QuotedText(std::string_view text, Escaped escaped) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string quoted = "„";
    int characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (characters == QuotedCharacters) {
            quoted += "…";
            break;
        }
        ++characters;
        char32_t code = 0;
        const std::size_t length = DecodeAt(text, at, code);
        if (length == 0) {
            const auto b = static_cast<unsigned char>(text[at]);
            quoted += "\\x";
            quoted += Hex[b >> 4];
            quoted += Hex[b & 0xF];
            ++at;
            continue;
        }
        if (ShownAsIs(code, escaped)) {
            quoted.append(text.substr(at, length));
        } else {
            quoted += code > 0xFFFF ? "\\U" : "\\u";
            for (int shift = code > 0xFFFF ? 28 : 12; shift >= 0; shift -= 4)
                quoted += Hex[(code >> shift) & 0xF];
        }
        at += length;
    }
    return quoted + "“";
}

}  // namespace number::detail
