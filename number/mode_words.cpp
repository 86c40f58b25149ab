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

}  // namespace number::detail
