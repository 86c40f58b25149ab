#include "number/amount.h"

#include "number/mode_words.h"

namespace number {
namespace {

struct CurrencyNames {
    std::string_view units;
    std::string_view cents;
};

constexpr CurrencyNames NamesOf(Currency currency) {
    return currency == Currency::Franken ? CurrencyNames{"Franken", "Rappen"} : CurrencyNames{"Euro", "Cent"};
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the cents begin: the last ",", or else the last "." that one or two
// digits follow directly, with no digit after them; npos for a whole amount.
std::size_t SeparatorOf(std::string_view text) {
    const std::size_t comma = text.rfind(',');
    if (comma != std::string_view::npos)
        return comma;
    for (std::size_t dot = text.rfind('.'); dot != std::string_view::npos;
         dot = dot == 0 ? std::string_view::npos : text.rfind('.', dot - 1)) {
        std::size_t at = dot + 1;
        while (at < text.size() && IsDigit(text[at]) && at - dot <= 2)
            ++at;
        const std::size_t digits = at - dot - 1;
        if (digits == 0 || digits > 2)
            continue;
        if (text.find_first_of("0123456789", at) == std::string_view::npos)
            return dot;
    }
    return std::string_view::npos;
}

bool MinusBeforeFirstDigit(std::string_view text) {
    const std::string_view lead = text.substr(0, text.find_first_of("0123456789"));
    return lead.find('-') != std::string_view::npos || lead.find("−") != std::string_view::npos;
}

}  // namespace

std::string AmountToWords(std::string_view text, Currency currency, Spelling spelling) {
    const std::string invalid = "ungültiger Betrag";
    if (text.find_first_of("0123456789") == std::string_view::npos || MinusBeforeFirstDigit(text)) {
        return invalid;
    }
    const std::size_t separator = SeparatorOf(text);
    const std::string_view whole = text.substr(0, separator);
    std::string cents;
    if (separator != std::string_view::npos) {
        for (const char c : text.substr(separator + 1)) {
            if (IsDigit(c))
                cents += c;
        }
    }
    if (cents.size() > 2)
        return invalid;
    std::string units;
    for (const char c : whole) {
        if (IsDigit(c) && (c != '0' || !units.empty()))
            units += c;
    }
    if (units.size() > MaxDigits)
        return Spelled("zu großer Betrag", spelling);

    const CurrencyNames names = NamesOf(currency);
    std::string words;
    const detail::Groups groups = detail::GroupsOfDigits(units);
    if (groups.IsZero()) {
        words = "null";
    } else {
        detail::AppendDictionary(words, groups, 0, detail::FinalOne::Ein);
    }
    detail::AppendWord(words, names.units);
    const int16_t centValue =
        cents.empty() ? 0 : static_cast<int16_t>(cents.size() == 1 ? 10 * (cents[0] - '0') : DigitsToValue(cents));
    if (centValue != 0) {
        detail::AppendWord(words, "und");
        detail::AppendWord(words, detail::BeforeScale(centValue, 1));
        detail::AppendWord(words, names.cents);
    }
    return Spelled(words, spelling);
}

}  // namespace number
