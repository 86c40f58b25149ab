#include "number/dictionary.h"

#include "number/mode_words.h"

namespace number {

std::string DictionaryWords(std::string_view text, Spelling spelling) {
    detail::Groups groups;
    switch (detail::ReadGroups(text, groups)) {
    case detail::DigitCheck::NoDigit:
        return "ungültige Zahl";
    case detail::DigitCheck::TooMany:
        return Spelled("zu große Zahl", spelling);
    case detail::DigitCheck::Ok:
        break;
    }
    if (groups.IsZero())
        return "null";
    std::string words;
    detail::AppendDictionary(words, groups, 0);
    return Spelled(words, spelling);
}

}  // namespace number
