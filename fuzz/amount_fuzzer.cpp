// Amounts on arbitrary bytes, against the grammar of an amount written here a
// second time, as a plain matcher that tries every way to cut the text:
//   text     := blanks [currency blanks] number [blanks currency] blanks
//   number   := units [decimal]
//   units    := digits | 1 to 3 digits (mark 3 digits)+, one kind of mark throughout
//   decimal  := "," (1 or 2 digits | "-" | "–" | "--") | "." 1 or 2 digits
// where a mark is "'", "’", a Unicode space separator, or "." for EUR, SEK,
// NOK, DKK, CZK and PLN when "." is not the decimal mark, or "," for USD, GBP
// and JPY, whose decimal mark is "." alone (and JPY has no cents). AmountWords
// must accept exactly these texts, and its words read back to their units and
// cents, with the unit's and subunit's names in singular or plural; more than 60
// digits before the decimal mark are too large; a refusal is one clean line
// with its reason. The first byte chooses the currency given (none or one of
// the ten) and the spelling.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "tests/common/forms.h"

namespace {

using Text = std::u32string;

BELVRANO_FUZZ_HARNESS bool Decode(std::string_view bytes, Text &text) {
    if (!fuzz::IsUtf8(bytes)) {
        return false;
    }
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x3F >> (n - 1));
        for (std::size_t k = 1; k < n; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
        }
        text += c;
        i += n;
    }
    return true;
}

// The Unicode space separators (general category Zs).
BELVRANO_FUZZ_HARNESS bool IsZs(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

BELVRANO_FUZZ_HARNESS bool IsBlankAround(char32_t c) {
    return IsZs(c) || c == U'\t';
}

BELVRANO_FUZZ_HARNESS bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

BELVRANO_FUZZ_HARNESS Text Trimmed(Text text) {
    while (!text.empty() && IsBlankAround(text.front())) {
        text.erase(0, 1);
    }
    while (!text.empty() && IsBlankAround(text.back())) {
        text.pop_back();
    }
    return text;
}

using C = forms::Currency;

// How a currency writes its numbers, and its names.
struct Style {
    bool dotGroups;    // "." groups, and is the decimal mark before one or two final digits
    bool commaGroups;  // "," groups, "." alone is the decimal mark
    bool cents;        // it has a subunit
    std::string one, unit, units, oneCent, cent, cents_;
};

BELVRANO_FUZZ_HARNESS Style StyleOf(C currency) {
    switch (currency) {
    case C::Euro:
        return {true, false, true, "ein", "Euro", "Euro", "ein", "Cent", "Cent"};
    case C::Franken:
        return {false, false, true, "ein", "Franken", "Franken", "ein", "Rappen", "Rappen"};
    case C::Dollar:
        return {false, true, true, "ein", "Dollar", "Dollar", "ein", "Cent", "Cent"};
    case C::Pfund:
        return {false, true, true, "ein", "Pfund", "Pfund", "ein", "Penny", "Pence"};
    case C::Yen:
        return {false, true, false, "ein", "Yen", "Yen", "", "", ""};
    case C::SchwedischeKrone:
    case C::NorwegischeKrone:
    case C::DaenischeKrone:
        return {true, false, true, "eine", "Krone", "Kronen", "ein", "Öre", "Öre"};
    case C::TschechischeKrone:
        return {true, false, true, "eine", "Krone", "Kronen", "ein", "Heller", "Heller"};
    case C::Zloty:
        return {true, false, true, "ein", "Złoty", "Złoty", "ein", "Grosz", "Groszy"};
    }
    return {};
}

BELVRANO_FUZZ_HARNESS bool IsKrone(C currency) {
    return currency == C::SchwedischeKrone || currency == C::NorwegischeKrone || currency == C::DaenischeKrone;
}

struct Sign {
    Text text;
    C currency;
    bool anyKrone = false;
};

const std::vector<Sign> &Signs() {
    static const std::vector<Sign> signs = {
        {U"€", C::Euro},
        {U"EUR", C::Euro},
        {U"Euro", C::Euro},
        {U"CHF", C::Franken},
        {U"Fr.", C::Franken},
        {U"SFr.", C::Franken},
        {U"USD", C::Dollar},
        {U"$", C::Dollar},
        {U"GBP", C::Pfund},
        {U"£", C::Pfund},
        {U"JPY", C::Yen},
        {U"¥", C::Yen},
        {U"SEK", C::SchwedischeKrone},
        {U"NOK", C::NorwegischeKrone},
        {U"DKK", C::DaenischeKrone},
        {U"kr", C::DaenischeKrone, true},
        {U"kr.", C::DaenischeKrone, true},
        {U"CZK", C::TschechischeKrone},
        {U"Kč", C::TschechischeKrone},
        {U"PLN", C::Zloty},
        {U"zł", C::Zloty},
    };
    return signs;
}

// The kind of a grouping mark, 0 for none: "'" and "’" are one kind, all space separators another.
BELVRANO_FUZZ_HARNESS int MarkKind(char32_t c, C currency) {
    if (c == U'\'' || c == U'’') {
        return 1;
    }
    if (IsZs(c)) {
        return 2;
    }
    if (c == U'.' && StyleOf(currency).dotGroups) {
        return 3;
    }
    if (c == U',' && StyleOf(currency).commaGroups) {
        return 4;
    }
    return 0;
}

// The digits of units if they match the units' rule; kind is the grouping mark's kind (0: not grouped).
BELVRANO_FUZZ_HARNESS std::optional<std::string> Units(const Text &units, forms::Currency currency, int &kind) {
    std::string digits;
    kind = 0;
    std::size_t group = 0;
    bool first = true;
    for (const char32_t c : units) {
        if (IsDigit(c)) {
            digits += static_cast<char>(c);
            ++group;
            continue;
        }
        const int mark = MarkKind(c, currency);
        if (mark == 0 || (kind != 0 && mark != kind) || group == 0 || group > 3 || (!first && group != 3)) {
            return std::nullopt;
        }
        kind = mark;
        first = false;
        group = 0;
    }
    if (digits.empty() || group == 0 || (kind != 0 && group != 3)) {
        return std::nullopt;
    }
    return digits;
}

struct Expected {
    enum {
        Refused,
        TooLarge,
        Valid
    } kind = Refused;
    std::string units, cents;
    forms::Currency currency = forms::Currency::Euro;
};

// The number's units and cents under currency, trying each place of a decimal mark.
BELVRANO_FUZZ_HARNESS bool Number(const Text &number, forms::Currency currency, Expected &out) {
    struct Split {
        std::size_t at;  // the decimal mark; npos: none
        std::size_t centsLength;
    };
    std::vector<Split> splits{{Text::npos, 0}};
    for (const Text none : {U",-", U",–", U",--"}) {
        if (number.size() > none.size() && number.compare(number.size() - none.size(), none.size(), none) == 0) {
            splits.push_back({number.size() - none.size(), 0});
        }
    }
    for (std::size_t cents = 1; cents <= 2; ++cents) {
        if (number.size() <= cents + 1) {
            continue;
        }
        const std::size_t at = number.size() - cents - 1;
        bool digits = true;
        for (std::size_t i = at + 1; i < number.size(); ++i) {
            digits = digits && IsDigit(number[i]);
        }
        const bool english = StyleOf(currency).commaGroups;
        if (digits && ((number[at] == U',' && !english) || number[at] == U'.')) {
            splits.push_back({at, cents});
        }
    }
    bool found = false;
    for (const Split &split : splits) {
        int kind = 0;
        const std::optional<std::string> units =
            Units(split.at == Text::npos ? number : number.substr(0, split.at), currency, kind);
        if (!units || (split.at != Text::npos && number[split.at] == U'.' && kind == 3)) {
            continue;
        }
        if (!StyleOf(currency).cents && split.centsLength > 0) {
            continue;  // no subunit: no cents
        }
        fuzz::Require(!found, "the grammar reads a text in one way only");
        found = true;
        out.units = *units;
        out.cents.clear();
        for (std::size_t i = split.at + 1; split.at != Text::npos && i < number.size() && split.centsLength > 0; ++i) {
            out.cents += static_cast<char>(number[i]);
        }
    }
    return found;
}

BELVRANO_FUZZ_HARNESS Expected Expect(std::string_view bytes, std::optional<forms::Currency> given) {
    Expected expected;
    Text text;
    if (!Decode(bytes, text)) {
        return expected;
    }
    text = Trimmed(text);
    std::vector<std::pair<std::optional<Sign>, Text>> cuts{{std::nullopt, text}};
    for (const Sign &sign : Signs()) {
        if (text.size() > sign.text.size() && text.compare(0, sign.text.size(), sign.text) == 0) {
            cuts.push_back({sign, Trimmed(text.substr(sign.text.size()))});
        }
        if (text.size() > sign.text.size() &&
            text.compare(text.size() - sign.text.size(), sign.text.size(), sign.text) == 0) {
            cuts.push_back({sign, Trimmed(text.substr(0, text.size() - sign.text.size()))});
        }
    }
    for (const auto &[sign, number] : cuts) {
        if (number.empty() || !IsDigit(number.front())) {
            continue;
        }
        if (sign && sign->anyKrone && !(given && IsKrone(*given))) {
            continue;  // "kr" names three currencies: one must be given
        }
        if (sign && given && sign->currency != *given && !sign->anyKrone) {
            continue;
        }
        const forms::Currency currency = given ? *given : sign ? sign->currency : forms::Currency::Euro;
        Expected candidate;
        if (Number(number, currency, candidate)) {
            fuzz::Require(expected.kind == Expected::Refused, "the grammar cuts a text in one way only");
            candidate.currency = currency;
            candidate.kind = candidate.units.size() > belvrano::MaxDigits ? Expected::TooLarge : Expected::Valid;
            expected = candidate;
        }
    }
    return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int choice = (data[0] & 0x0F) % 11;
    const std::optional<forms::Currency> given =
        choice == 0 ? std::nullopt : std::optional(static_cast<forms::Currency>(choice - 1));
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);
    const forms::Line amount = forms::Amount(text, given);
    fuzz::Require(fuzz::IsOneLine(amount.text), "one clean line");
    const Expected expected = Expect(text, given);
    fuzz::Require(amount.ok == (expected.kind == Expected::Valid), "accepted exactly when the grammar reads it");
    fuzz::Require((amount.text == "zu großer Betrag") == (expected.kind == Expected::TooLarge),
                  "too large exactly with more than 60 digits");
    if (!amount.ok) {
        fuzz::Require(amount.text == "zu großer Betrag" || amount.text.rfind("ungültiger Betrag: ", 0) == 0,
                      "a refusal says why");
        return 0;
    }
    // The words: "<units> Euro" (the singular after "ein", "eine"), then " und <cents> Cent" when there are cents.
    const Style style = StyleOf(expected.currency);
    const bool one = fuzz::WithoutLeadingZeros(expected.units) == "1";
    const std::string unitName = " " + (one ? style.unit : style.units);
    const std::size_t name = amount.text.find(unitName);
    fuzz::Require(!one || amount.text.rfind(style.one + unitName, 0) == 0, "ein or eine by the unit's gender");
    fuzz::Require(name != std::string::npos, "the currency's name");
    const forms::Read units = forms::WordsToNumber(amount.text.substr(0, name));
    fuzz::Require(units.valid && units.digits == fuzz::WithoutLeadingZeros(expected.units), "the units read back");
    const std::string rest = amount.text.substr(name + unitName.size());
    const int cents = expected.cents.empty()       ? 0
                      : expected.cents.size() == 1 ? 10 * (expected.cents[0] - '0')
                                                   : std::stoi(expected.cents);
    if (cents == 0) {
        fuzz::Require(rest.empty(), "no cents, no words for them");
    } else {
        const std::string centName = " " + (cents == 1 ? style.cent : style.cents_);
        fuzz::Require(rest.rfind(" und ", 0) == 0 && rest.size() > 5 + centName.size() &&
                          rest.compare(rest.size() - centName.size(), centName.size(), centName) == 0,
                      "und … Cent");
        const forms::Read back = forms::WordsToNumber(rest.substr(5, rest.size() - 5 - centName.size()));
        fuzz::Require(back.valid && back.digits == std::to_string(cents), "the cents read back");
    }
    if ((data[0] & 0x10) != 0) {
        fuzz::Require(forms::Amount(text, given, forms::Spelling::Swiss).text == fuzz::WithSs(amount.text),
                      "Swiss spelling: the same with ss");
    }
    return 0;
}
