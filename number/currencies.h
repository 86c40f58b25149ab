#pragma once
// Inside the engine: the currencies an amount may be in, each with its ISO 4217
// code, the German names of its unit and subunit in singular and plural with
// their gender (Duden: der Euro, die Krone, das Pfund, das Öre, der Penny, Plural
// Pence; der Złoty, der Grosz, Plural Groszy), the digits of the subunit, and the
// marks a number of it is written with.

#include <array>
#include <string_view>

#include "number/base.h"

namespace number {

// How a currency's numbers are written. "'", "’" and a blank group in every currency.
enum class MarkStyle {
    Continental,  // "." groups, "," is the decimal mark, and "." before one or two final digits
    Swiss,        // "." and "," are decimal marks only
    English       // "," groups, "." is the decimal mark: $1,234.56
};

struct CurrencyName {
    std::string_view singular;
    std::string_view plural;
    belvrano::Gender gender;
};

struct CurrencyInfo {
    std::string_view code;
    CurrencyName unit;
    CurrencyName subunit;  // empty for a currency without one
    int subunitDigits;     // 2; 0 for none
    MarkStyle marks;
    std::string_view shown;  // as a reason names it
};

inline constexpr int CurrencyCount = 10;

inline constexpr std::array<CurrencyInfo, CurrencyCount> Currencies = [] {
    using G = belvrano::Gender;
    constexpr CurrencyName Cent{"Cent", "Cent", G::Masculine};
    constexpr CurrencyName Krone{"Krone", "Kronen", G::Feminine};
    constexpr CurrencyName Oere{"Öre", "Öre", G::Neuter};
    std::array<CurrencyInfo, CurrencyCount> table{};
    const auto set = [&](belvrano::Currency currency, CurrencyInfo info) { table[static_cast<int>(currency)] = info; };
    using C = belvrano::Currency;
    set(C::Euro, {"EUR", {"Euro", "Euro", G::Masculine}, Cent, 2, MarkStyle::Continental, "Euro"});
    set(C::Franken, {"CHF",
                     {"Franken", "Franken", G::Masculine},
                     {"Rappen", "Rappen", G::Masculine},
                     2,
                     MarkStyle::Swiss,
                     "Franken"});
    set(C::Dollar, {"USD", {"Dollar", "Dollar", G::Masculine}, Cent, 2, MarkStyle::English, "US-Dollar"});
    set(C::Pfund, {"GBP",
                   {"Pfund", "Pfund", G::Neuter},
                   {"Penny", "Pence", G::Masculine},
                   2,
                   MarkStyle::English,
                   "Pfund Sterling"});
    set(C::Yen, {"JPY", {"Yen", "Yen", G::Masculine}, {}, 0, MarkStyle::English, "Yen"});
    set(C::SchwedischeKrone, {"SEK", Krone, Oere, 2, MarkStyle::Continental, "schwedische Kronen"});
    set(C::NorwegischeKrone, {"NOK", Krone, Oere, 2, MarkStyle::Continental, "norwegische Kronen"});
    set(C::DaenischeKrone, {"DKK", Krone, Oere, 2, MarkStyle::Continental, "dänische Kronen"});
    set(C::TschechischeKrone,
        {"CZK", Krone, {"Heller", "Heller", G::Masculine}, 2, MarkStyle::Continental, "tschechische Kronen"});
    set(C::Zloty, {"PLN",
                   {"Złoty", "Złoty", G::Masculine},
                   {"Grosz", "Groszy", G::Masculine},
                   2,
                   MarkStyle::Continental,
                   "Złoty"});
    return table;
}();

constexpr const CurrencyInfo &InfoOf(belvrano::Currency currency) {
    return Currencies[static_cast<int>(currency)];
}

// "ein" or "eine" before a singular noun of gender, in the nominative.
constexpr std::string_view OneBefore(belvrano::Gender gender) {
    return gender == belvrano::Gender::Feminine ? "eine" : "ein";
}

}  // namespace number
