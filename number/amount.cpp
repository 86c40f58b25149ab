// An amount is read in two steps: the text is cut into an optional currency, the
// number as it stands (its runs of digits and the marks between them) and an
// optional currency, and only once the currency is known is each mark given its
// job: grouping mark or decimal mark. A text that fits nowhere is refused with
// what was found, never read as some other plausible amount. The units are then
// worded on the core in the dictionary layout, "ein" before the currency's name.
#include "number/forms.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "number/characters.h"
#include "number/currencies.h"
#include "number/text_out.h"

namespace number {
namespace {

using belvrano::Currency;

// The units in the dictionary layout and the plural of the currency's name, which follows them;
// "ein" ends a compound number before it (einhundertein Kronen).
template <Currency currency>
constexpr Layout LayoutIn(Spelling spelling) {
    Layout layout = MakeLayout(Names::Dictionary, One::Ein, End::WithoutBlank, spelling);
    layout.suffix = MakeSlot(" ").Append(InfoOf(currency).unit.plural);
    layout.noDigit = Message("ungültiger Betrag: keine Ziffer");
    layout.tooMany = Message("zu großer Betrag", spelling);
    return layout;
}
template <std::size_t... C>
constexpr std::array<const Layout *, CurrencyCount> MakeLayouts(std::index_sequence<C...>) {
    return {InEveryVariant<LayoutIn<static_cast<Currency>(C)>>...};
}
constexpr std::array<const Layout *, CurrencyCount> Layouts = MakeLayouts(std::make_index_sequence<CurrencyCount>());

struct CurrencySign {
    std::string_view text;
    Currency currency;
    bool anyKrone = false;  // "kr", which names the Swedish, Norwegian and Danish crowns alike
};

// Longer signs first, so that "SFr." is not read as an "S" before "Fr.".
constexpr CurrencySign CurrencySigns[] = {
    {"Euro", Currency::Euro},
    {"EUR", Currency::Euro},
    {"€", Currency::Euro},
    {"SFr.", Currency::Franken},
    {"CHF", Currency::Franken},
    {"Fr.", Currency::Franken},
    {"USD", Currency::Dollar},
    {"$", Currency::Dollar},
    {"GBP", Currency::Pfund},
    {"£", Currency::Pfund},
    {"JPY", Currency::Yen},
    {"¥", Currency::Yen},
    {"SEK", Currency::SchwedischeKrone},
    {"NOK", Currency::NorwegischeKrone},
    {"DKK", Currency::DaenischeKrone},
    {"kr.", Currency::DaenischeKrone, true},
    {"kr", Currency::DaenischeKrone, true},
    {"CZK", Currency::TschechischeKrone},
    {"Kč", Currency::TschechischeKrone},
    {"PLN", Currency::Zloty},
    {"zł", Currency::Zloty},
};

// The bytes a currency sign may start with, for a quick look before the signs are compared.
constexpr std::string_view SignStarts = "ESCFUGJNDPKkz$\xC2\xE2";
static_assert([] {
    for (const CurrencySign &sign : CurrencySigns) {
        if (SignStarts.find(sign.text[0]) == std::string_view::npos)
            return false;
    }
    return true;
}());

bool IsKrone(Currency currency) {
    return currency == Currency::SchwedischeKrone || currency == Currency::NorwegischeKrone ||
           currency == Currency::DaenischeKrone;
}

// A part of the text, quoted in a reason: whatever does not show what it is, as its code point.
void Quoted(TextOut &out, std::string_view text) {
    Quote(out, text, Escaped::Invisible);
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A character of a word: a letter, in ASCII or beyond, but no punctuation or symbol of the general block.
bool IsWordCharacter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c != 0xFFFD && !(c >= 0x2000 && c <= 0x2BFF) &&
                                !(c >= 0x3000 && c <= 0x303F) && !(c >= 0xFE30 && c <= 0xFE6F) &&
                                !(c >= 0xFF00 && c <= 0xFF65) && !IsBlank(c));
}

enum class Mark {
    Apostrophe,  // ' or ’
    Blank,
    Dot,
    Comma
};

// The mark that may stand between two runs of digits.
inline std::optional<Mark> MarkOf(char32_t c) {
    switch (c) {
    case '\'':
    case U'’':
        return Mark::Apostrophe;
    case '.':
        return Mark::Dot;
    case ',':
        return Mark::Comma;
    default:
        return IsBlank(c) ? std::optional<Mark>(Mark::Blank) : std::nullopt;
    }
}

// The number as it stands in the text: runs of digits with one mark between each
// two, perhaps ended by ",-", ",–" or ",--" for no cents; and what the marks tell.
struct RawNumber {
    std::string_view text;   // all of it, as it stands
    bool noCents = false;    // ended by ",-", ",–" or ",--"
    std::size_t marks = 0;   // between the runs
    std::size_t commas = 0;  // the commas among them
    std::size_t lastComma = 0;
    std::size_t dots = 0;  // the dots among them
    std::size_t lastDot = 0;
    Mark lastMark = Mark::Blank;
    std::size_t lastRun = 0;  // the size of the last run
};

// What the text is made of.
struct Parts {
    std::optional<CurrencySign> currency;
    RawNumber number;
};

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // The code point at the current place (0xFFFD for a byte that is no UTF-8); 0 at the end.
    char32_t Peek(std::size_t *length = nullptr) const { return At(at_, length); }

    char32_t At(std::size_t at, std::size_t *length = nullptr) const {
        if (at >= text_.size()) {
            if (length != nullptr)
                *length = 0;
            return 0;
        }
        if (static_cast<unsigned char>(text_[at]) < 0x80) {
            if (length != nullptr)
                *length = 1;
            return static_cast<unsigned char>(text_[at]);
        }
        char32_t code = 0;
        std::size_t n = DecodeAt(text_, at, code);
        if (n == 0) {
            n = 1;
            code = 0xFFFD;
        }
        if (length != nullptr)
            *length = n;
        return code;
    }

    std::size_t Place() const { return at_; }
    bool AtEnd() const { return at_ >= text_.size(); }
    void Advance(std::size_t length) { at_ += length; }

    void SkipSpaces() {
        std::size_t length;
        while (IsSpace(Peek(&length)))
            at_ += length;
    }

    // The currency sign that starts here and is no start of a longer word.
    std::optional<CurrencySign> CurrencyHere() const {
        if (at_ >= text_.size() || SignStarts.find(text_[at_]) == std::string_view::npos)
            return std::nullopt;
        for (const CurrencySign &sign : CurrencySigns) {
            if (text_.compare(at_, sign.text.size(), sign.text) != 0)
                continue;
            const bool endsInLetter = IsAsciiLetter(static_cast<unsigned char>(sign.text.back()));
            if (endsInLetter && IsWordCharacter(At(at_ + sign.text.size())))
                continue;
            return sign;
        }
        return std::nullopt;
    }

    // The text from here on while pred holds for its characters.
    template <class Pred>
    std::string_view RunOf(Pred pred) const {
        std::size_t end = at_, length;
        while (end < text_.size() && pred(At(end, &length)))
            end += length;
        return text_.substr(at_, end - at_);
    }

    // The character here, as text.
    std::string_view Character() const {
        std::size_t length;
        Peek(&length);
        return text_.substr(at_, length);
    }

    // Writes why what stands here cannot stand where it does.
    void Unexpected(TextOut &reason) const {
        const char32_t c = Peek();
        if (IsDigit(c)) {
            reason << "zweite Zahl ";
            Quoted(reason,
                   RunOf([](char32_t d) { return IsDigit(d) || d == '.' || d == ',' || d == '\'' || d == U'’'; }));
        } else if (IsMinus(c)) {
            reason << "Minuszeichen ";
            Quoted(reason, Character());
            reason << ": ein Betrag ist nie negativ";
        } else if (const auto sign = CurrencyHere()) {
            reason << "zweite Währung ";
            Quoted(reason, sign->text);
        } else if (IsWordCharacter(c)) {
            reason << "unbekanntes Wort ";
            Quoted(reason, RunOf(IsWordCharacter));
        } else {
            reason << "unerwartetes Zeichen ";
            Quoted(reason, Character());
        }
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Reads the number from its first digit on; false, with the reason written,
// when it ends in a mark that no digit follows.
bool ReadNumber(Scanner &scanner, RawNumber &number, std::string_view text, TextOut &reason) {
    const std::size_t start = scanner.Place();
    bool read = true;
    for (;;) {
        const std::string_view run = scanner.RunOf(IsDigit);
        number.lastRun = run.size();
        scanner.Advance(run.size());
        std::size_t markLength;
        const char32_t c = scanner.Peek(&markLength);
        const std::optional<Mark> mark = MarkOf(c);
        if (!mark)
            break;
        const char32_t next = scanner.At(scanner.Place() + markLength);
        if (IsDigit(next)) {
            if (*mark == Mark::Comma) {
                number.lastComma = number.marks;
                ++number.commas;
            } else if (*mark == Mark::Dot) {
                number.lastDot = number.marks;
                ++number.dots;
            }
            number.lastMark = *mark;
            ++number.marks;
            scanner.Advance(markLength);
            continue;
        }
        if (*mark == Mark::Comma) {
            std::size_t dashLength;
            const char32_t dash = scanner.At(scanner.Place() + markLength, &dashLength);
            if (dash == '-' || dash == U'–') {
                scanner.Advance(markLength + dashLength);
                if (dash == '-' && scanner.Peek() == '-')
                    scanner.Advance(1);
                number.noCents = true;
                break;
            }
        }
        if (*mark != Mark::Blank) {
            Quoted(reason, scanner.Character());
            reason << " ohne Ziffer danach";
            read = false;
        }
        break;
    }
    if (number.commas == 0)
        number.lastComma = number.marks;
    if (number.dots == 0)
        number.lastDot = number.marks;
    number.text = text.substr(start, scanner.Place() - start);
    return read;
}

// Cuts text into its parts; false, with the reason written, when it is no amount.
bool Cut(std::string_view text, Parts &parts, TextOut &reason) {
    Scanner scanner(text);
    scanner.SkipSpaces();
    if (const auto sign = scanner.CurrencyHere()) {
        parts.currency = sign;
        scanner.Advance(sign->text.size());
        scanner.SkipSpaces();
    }
    const char32_t first = scanner.Peek();
    if (!IsDigit(first)) {
        if (first == ',' || first == '.') {
            reason << "keine Ziffer vor ";
            Quoted(reason, scanner.Character());
        } else {
            scanner.Unexpected(reason);
        }
        return false;
    }
    if (!ReadNumber(scanner, parts.number, text, reason))
        return false;
    scanner.SkipSpaces();
    if (!parts.currency) {
        if (const auto sign = scanner.CurrencyHere()) {
            parts.currency = sign;
            scanner.Advance(sign->text.size());
            scanner.SkipSpaces();
        }
    }
    if (!scanner.AtEnd()) {
        scanner.Unexpected(reason);
        return false;
    }
    return true;
}

// The runs of digits of a number's text one after another, each with the mark after it.
class Runs {
public:
    explicit Runs(std::string_view number) : scanner_(number) {}

    // The next run, and the mark after it, if there is one.
    std::string_view Next(std::optional<Mark> &mark) {
        const std::string_view run = scanner_.RunOf(IsDigit);
        scanner_.Advance(run.size());
        std::size_t length;
        mark = MarkOf(scanner_.Peek(&length));
        if (mark && IsDigit(scanner_.At(scanner_.Place() + length))) {
            scanner_.Advance(length);
        } else {
            mark.reset();
        }
        return run;
    }

private:
    Scanner scanner_;
};

// The units' digits and the cents of an amount, as its marks' jobs give them.
struct Value {
    Digits units;
    std::string_view cents;  // none, or one digit (tenths), or two
    std::size_t unitDigits = 0;
};

// Gives each mark of the number its job for the currency; false, with the
// reason written, when the marks fit no amount.
bool Interpret(const RawNumber &number, Currency currency, Value &value, TextOut &reason) {
    const MarkStyle style = InfoOf(currency).marks;
    const bool english = style == MarkStyle::English;
    const std::size_t marks = number.marks;
    // The marks that are only ever decimal marks: "," (and "." for Franken), or "." in English.
    const std::size_t decimals = (english ? number.dots : number.commas) + (number.noCents ? 1 : 0);
    const std::size_t lastDecimal = english ? number.lastDot : number.lastComma;
    const auto refuse = [&](std::string_view why) {
        Quoted(reason, number.text);
        reason << why;
        return false;
    };
    if (decimals > 1)
        return refuse(" hat mehr als ein Dezimalzeichen");
    // decimal: the index of the mark before the cents; marks when there is none.
    std::size_t decimal = marks;
    if (decimals == 1 && !number.noCents) {
        if (lastDecimal != marks - 1)
            return refuse(" hat Ziffern nach den Nachkommastellen");
        decimal = lastDecimal;
    } else if (!english && decimals == 0 && marks > 0 && number.lastMark == Mark::Dot) {
        // "." followed by exactly three digits groups the Euro; otherwise it is the decimal mark.
        if (style == MarkStyle::Swiss || number.lastRun != 3)
            decimal = marks - 1;
    }
    const bool decimalDot = !english && decimal < marks && number.lastMark == Mark::Dot;
    const std::size_t grouping = decimal == marks ? marks : decimal;
    // The marks' jobs first, then the runs: the first mark out of place is the reason.
    bool swissDot = false;
    std::string_view markFault;
    bool threes = true;
    Runs runs(number.text);
    std::optional<Mark> first;
    std::size_t &count = value.unitDigits;
    for (std::size_t i = 0; i <= marks; ++i) {
        std::optional<Mark> mark;
        const std::string_view run = runs.Next(mark);
        if (i <= grouping) {
            threes = threes && (i == 0 ? run.size() <= 3 : run.size() == 3);
            for (const char d : run) {
                if (count < MaxDigits)
                    value.units.bytes[count] = d;
                ++count;
            }
        } else {
            value.cents = run;
        }
        if (i >= grouping || !markFault.empty() || swissDot)
            continue;
        first = first ? first : mark;
        if (mark == Mark::Dot && style == MarkStyle::Swiss) {
            swissDot = true;
        } else if (mark == Mark::Dot && decimalDot) {
            markFault = " nutzt „.“ zum Gliedern und als Dezimalzeichen";
        } else if (mark != first) {
            markFault = " mischt Gliederungszeichen";
        }
    }
    if (swissDot) {
        Quoted(reason, number.text);
        reason << ": bei " << InfoOf(currency).shown << " ist „.“ nur das Dezimalzeichen";
        return false;
    }
    if (!markFault.empty())
        return refuse(markFault);
    if (grouping > 0 && !threes)
        return refuse(" ist nicht in Gruppen zu drei Ziffern gegliedert");
    if (decimal < marks && value.cents.size() > 2)
        return refuse(" hat mehr als zwei Nachkommastellen");
    value.units.count = static_cast<int>(count < MaxDigits ? count : MaxDigits);
    return true;
}

// The words of the cents of an amount, after its units and their currency, as options ask.
Written WithCents(Written units, std::string_view cents, Currency currency, Room room, const Options &options) {
    const int value = cents.empty() ? 0 : cents.size() == 1 ? 10 * (cents[0] - '0') : DigitsToValue(cents);
    const CurrencyInfo &info = InfoOf(currency);
    TextOut out(units.end, room);
    if (options.cents == belvrano::Cents::Fraction) {
        if (info.subunitDigits == 0)
            return units;
        out << ' ' << static_cast<char>('0' + value / 10) << static_cast<char>('0' + value % 10) << "/100";
        return {out.End(), true};
    }
    if (value == 0)
        return units;
    const WordTables &words = WordsIn(options.spelling, options.zwo);
    out << " und ";
    if (value == 1) {
        out << OneBefore(info.subunit.gender) << ' ' << info.subunit.singular;
    } else {
        out << words.belowHundred[value].view() << ' ' << info.subunit.plural;
    }
    return {out.End(), true};
}

// Whether the digits are 1, leading zeros left out.
bool IsOne(std::string_view digits) {
    const std::size_t last = digits.find_first_not_of('0');
    return last != std::string_view::npos && last == digits.size() - 1 && digits[last] == '1';
}

// The units of the amount: "ein Euro", "eine Krone", or the layout's words and plural.
Written WriteUnits(const Layout &layout, PaddedText digits, Currency currency, Room room) {
    if (IsOne(digits.view())) {
        const CurrencyName &unit = InfoOf(currency).unit;
        TextOut out(room);
        out << OneBefore(unit.gender) << ' ' << unit.singular;
        return {out.End(), true};
    }
    return WriteDigits(layout, digits, room);
}

}  // namespace

const Layout &AmountLayout(Currency currency, Spelling spelling) {
    return Layouts[static_cast<int>(currency)][spelling == Spelling::Swiss];
}

const Layout &AmountLayout(const Options &options) {
    return Layouts[static_cast<int>(options.currency.value_or(Currency::Euro))][VariantOf(options)];
}

bool AmountOfDigitsIsLaid(const Options &options) {
    const CurrencyName &unit = InfoOf(options.currency.value_or(Currency::Euro)).unit;
    return unit.singular == unit.plural && unit.gender != belvrano::Gender::Feminine &&
           options.cents != belvrano::Cents::Fraction && !options.capital;
}

namespace {

Written WriteAmountText(std::string_view text, Room room, const Options &options) {
    // A text of digits only is an amount without currency or cents.
    const Currency given = options.currency.value_or(Currency::Euro);
    const Layout &digitsOnly = AmountLayout(options);
    PaddedCopy copy;
    if (ShortDigits(text, copy))
        return WithCents(WriteUnits(digitsOnly, copy.Text(), given, room), {}, given, room, options);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() <= MaxDigits && std::all_of(text.begin(), text.end(), isDigit)) {
        Digits digits;
        ReadDigits(text, digits);
        return WithCents(WriteUnits(digitsOnly, digits.Text(), given, room), {}, given, room, options);
    }
    TextOut reason(room);
    reason << "ungültiger Betrag: ";
    const auto refused = [&reason] { return Written{reason.End(), false}; };
    if (std::none_of(text.begin(), text.end(), isDigit)) {
        reason << "keine Ziffer";
        return refused();
    }
    Parts parts;
    if (!Cut(text, parts, reason))
        return refused();
    if (parts.currency && parts.currency->anyKrone) {
        if (!options.currency || !IsKrone(*options.currency)) {
            reason << "„" << parts.currency->text
                   << "“ nennt schwedische, norwegische und dänische Kronen: die Währung muss gewählt sein";
            return refused();
        }
        parts.currency->currency = *options.currency;
    }
    if (parts.currency && options.currency && parts.currency->currency != *options.currency) {
        reason << "Währung ";
        Quoted(reason, parts.currency->text);
        reason << " passt nicht zur gewählten Währung " << InfoOf(*options.currency).shown;
        return refused();
    }
    const Currency chosen = options.currency ? *options.currency
                            : parts.currency ? parts.currency->currency
                                             : Currency::Euro;
    Value value;
    if (!Interpret(parts.number, chosen, value, reason))
        return refused();
    const CurrencyInfo &info = InfoOf(chosen);
    const bool cents = value.cents.find_first_not_of('0') != std::string_view::npos;
    if (info.subunitDigits == 0 && !value.cents.empty()) {
        Quoted(reason, parts.number.text);
        reason << ": " << info.shown << " haben keine Untereinheit";
        return refused();
    }
    if (cents && options.cents == belvrano::Cents::None) {
        Quoted(reason, parts.number.text);
        reason << " hat Nachkommastellen: nur ganze Beträge";
        return refused();
    }
    // More than MaxDigits digits give the layout's message "zu großer Betrag".
    Options inCurrency = options;
    inCurrency.currency = chosen;
    const Layout &layout = AmountLayout(inCurrency);
    if (value.unitDigits > MaxDigits) {
        LineBuffer buffer(room, 0);
        LayMessage(layout.tooMany, buffer);
        return {buffer.End(), false};
    }
    return WithCents(WriteUnits(layout, value.units.Text(), chosen, room), value.cents, chosen, room, options);
}

}  // namespace

Written WriteAmount(std::string_view text, Room room, const Options &options) {
    return Capitalized(WriteAmountText(text, room, options), room.begin(), options);
}

}  // namespace number
