#include "number/ordinal.h"

#include "number/mode_words.h"
#include "number/scale_names.h"

namespace number {
namespace {

// The cardinal word with the ending that the last two digits ask for.
std::string WithEnding(std::string word, int lastTwo) {
    const auto replaceEnd = [&word](std::string_view end, std::string_view by) {
        word.replace(word.size() - end.size(), end.size(), by);
    };
    switch (lastTwo) {
    case 1:
        replaceEnd("eins", "erste");
        break;
    case 3:
        replaceEnd("drei", "dritte");
        break;
    case 7:
        replaceEnd("sieben", "siebte");
        break;
    case 8:
        word += "e";
        break;
    default:
        word += lastTwo >= 2 && lastTwo <= 19 ? "te" : "ste";
        break;
    }
    return word;
}

// A scale name with nothing after it: the multiplier with its "ein" (the "e"
// of "eine" dropped), the name in the singular and lower case without its
// final "e", and "ste": "einmillionste", "zweimillionste", "einmilliardste".
std::string RoundOrdinal(int16_t value, int index) {
    std::string name = detail::LowerCaseScale(detail::ScaleWord(index, false));
    if (name.back() == 'e')
        name.pop_back();
    return std::string(detail::BeforeScale(value, 1)) + name + "ste";
}

}  // namespace

std::string OrdinalToWords(std::string_view text, Spelling spelling) {
    detail::Groups groups;
    const detail::DigitCheck check = detail::ReadGroups(text, groups);
    if (check != detail::DigitCheck::Ok)
        return detail::DigitCheckMessage(check, spelling);
    if (groups.IsZero())
        return "nullte";
    int lowest = 0;
    while (groups.value[lowest] == 0)
        ++lowest;
    // The parts above the last one as the cardinal writes them, joined; then the last part with the ending.
    std::string words;
    if (lowest <= 1) {
        detail::AppendDictionary(words, groups, 2, detail::FinalOne::Eins, detail::Joined::AsOneWord);
        words += WithEnding(detail::BelowMillion(groups), groups.value[0] % 100);
    } else {
        detail::AppendDictionary(words, groups, lowest + 1, detail::FinalOne::Eins, detail::Joined::AsOneWord);
        words += RoundOrdinal(groups.value[lowest], lowest);
    }
    return Spelled(words, spelling);
}

}  // namespace number
