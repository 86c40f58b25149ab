#include "number/dictionary.h"

#include "number/mode_words.h"

namespace number {

std::string DictionaryWords(std::string_view text, Spelling spelling) {
    detail::Groups groups;
    const detail::DigitCheck check = detail::ReadGroups(text, groups);
    if (check != detail::DigitCheck::Ok)
        return detail::DigitCheckMessage(check, spelling);
    if (groups.IsZero())
        return "null";
    std::string words;
    detail::AppendDictionary(words, groups, 0);
    return Spelled(words, spelling);
}

}  // namespace number
