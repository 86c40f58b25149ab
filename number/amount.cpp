// An amount is read in two steps: the text is cut into an optional currency, the
// number as it stands (its runs of digits and the marks between them) and an
// optional currency, and only once the currency is known is each mark given its
// job: grouping mark or decimal mark. A text that fits nowhere is refused with
// what was found, never read as some other plausible amount.
#include "number/amount.h"

#include <vector>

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

struct CurrencySign {
    std::string_view text;
    Currency currency;
};

// Longer signs first, so that "SFr." is not read as an "S" before "Fr.".
constexpr CurrencySign CurrencySigns[] = {
    {"Euro", Currency::Euro},    {"EUR", Currency::Euro},    {"€", Currency::Euro},
    {"SFr.", Currency::Franken}, {"CHF", Currency::Franken}, {"Fr.", Currency::Franken},
};

// A part of the text, quoted in a reason: whatever does not show what it is, as its code point.
std::string Quoted(std::string_view text) {
    return detail::QuotedText(text, detail::Escaped::Invisible);
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Unicode's space separators: the blanks a grouping mark may be.
bool IsBlank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Blanks around the parts; a tab too, but no tab between digits, where it would join two columns of a table.
bool IsSpace(char32_t c) {
    return IsBlank(c) || c == '\t';
}

// A minus sign in any form: hyphen-minus, minus, hyphens, dashes.
bool IsMinus(char32_t c) {
    return c == '-' || c == 0x2212 || (c >= 0x2010 && c <= 0x2014) || c == 0xFE63 || c == 0xFF0D;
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

// The number as it stands in the text: runs of digits, one mark between each two.
struct RawNumber {
    std::vector<std::string_view> runs;
    std::vector<Mark> marks;  // marks[i] stands between runs[i] and runs[i + 1]
    bool noCents = false;     // ended by ",-", ",–" or ",--"
    std::string_view text;    // all of it, as it stands
};

// What the text is made of, or the reason it is no amount.
struct Parts {
    std::optional<CurrencySign> currency;
    std::string_view currencyText;
    RawNumber number;
    std::string fault;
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
        char32_t code = 0;
        std::size_t n = detail::DecodeAt(text_, at, code);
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

    // Why what stands here cannot stand where it does, or "" for a digit.
    std::string Unexpected() const {
        const char32_t c = Peek();
        if (IsDigit(c)) {
            return "zweite Zahl " + Quoted(RunOf([](char32_t d) {
                       return IsDigit(d) || d == '.' || d == ',' || d == '\'' || d == U'’';
                   }));
        }
        if (IsMinus(c))
            return "Minuszeichen " + Quoted(Character()) + ": ein Betrag ist nie negativ";
        if (const auto sign = CurrencyHere())
            return "zweite Währung " + Quoted(sign->text);
        if (IsWordCharacter(c))
            return "unbekanntes Wort " + Quoted(RunOf(IsWordCharacter));
        return "unerwartetes Zeichen " + Quoted(Character());
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The mark at the scanner's place that may stand between two runs of digits.
std::optional<Mark> MarkOf(char32_t c) {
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

// Reads the number from its first digit on; fault set when it ends in a mark that no digit follows.
void ReadNumber(Scanner &scanner, RawNumber &number, std::string &fault, std::string_view text) {
    const std::size_t start = scanner.Place();
    for (;;) {
        const std::string_view run = scanner.RunOf(IsDigit);
        number.runs.push_back(run);
        scanner.Advance(run.size());
        std::size_t markLength;
        const char32_t c = scanner.Peek(&markLength);
        const std::optional<Mark> mark = MarkOf(c);
        if (!mark)
            break;
        const char32_t next = scanner.At(scanner.Place() + markLength);
        if (IsDigit(next)) {
            number.marks.push_back(*mark);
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
        if (*mark != Mark::Blank)
            fault = Quoted(scanner.Character()) + " ohne Ziffer danach";
        break;
    }
    number.text = text.substr(start, scanner.Place() - start);
}

Parts Cut(std::string_view text) {
    Parts parts;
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
            parts.fault = "keine Ziffer vor " + Quoted(scanner.Character());
        } else {
            parts.fault = scanner.Unexpected();
        }
        return parts;
    }
    ReadNumber(scanner, parts.number, parts.fault, text);
    if (!parts.fault.empty())
        return parts;
    scanner.SkipSpaces();
    if (!parts.currency) {
        if (const auto sign = scanner.CurrencyHere()) {
            parts.currency = sign;
            scanner.Advance(sign->text.size());
            scanner.SkipSpaces();
        }
    }
    if (!scanner.AtEnd())
        parts.fault = scanner.Unexpected();
    return parts;
}

// Gives each mark of the number its job for the currency: the units' digits and
// the cents' (one digit: tenths), or the reason the marks fit no amount.
std::string Interpret(const RawNumber &number, Currency currency, std::string &units, std::string &cents) {
    const std::size_t marks = number.marks.size();
    std::size_t commas = number.noCents ? 1 : 0;
    std::size_t lastComma = marks;
    for (std::size_t i = 0; i < marks; ++i) {
        if (number.marks[i] == Mark::Comma) {
            ++commas;
            lastComma = i;
        }
    }
    if (commas > 1)
        return Quoted(number.text) + " hat mehr als ein Dezimalzeichen";
    // decimal: the index of the mark before the cents; marks when there is none.
    std::size_t decimal = marks;
    if (commas == 1 && !number.noCents) {
        if (lastComma != marks - 1)
            return Quoted(number.text) + " hat Ziffern nach den Nachkommastellen";
        decimal = lastComma;
    } else if (commas == 0 && marks > 0 && number.marks.back() == Mark::Dot) {
        // "." followed by exactly three digits groups the Euro; otherwise it is the decimal mark.
        if (currency == Currency::Franken || number.runs.back().size() != 3)
            decimal = marks - 1;
    }
    const std::size_t grouping = decimal == marks ? marks : decimal;
    for (std::size_t i = 0; i < grouping; ++i) {
        if (number.marks[i] == Mark::Dot && currency == Currency::Franken)
            return Quoted(number.text) + ": bei Franken ist " + Quoted(".") + " nur das Dezimalzeichen";
        if (number.marks[i] == Mark::Dot && decimal < marks && number.marks[decimal] == Mark::Dot)
            return Quoted(number.text) + " nutzt " + Quoted(".") + " zum Gliedern und als Dezimalzeichen";
        if (number.marks[i] != number.marks[0])
            return Quoted(number.text) + " mischt Gliederungszeichen";
    }
    if (grouping > 0) {
        bool threes = number.runs[0].size() <= 3;
        for (std::size_t i = 1; i <= grouping; ++i)
            threes = threes && number.runs[i].size() == 3;
        if (!threes)
            return Quoted(number.text) + " ist nicht in Gruppen zu drei Ziffern gegliedert";
    }
    if (decimal < marks) {
        if (number.runs[decimal + 1].size() > 2)
            return Quoted(number.text) + " hat mehr als zwei Nachkommastellen";
        cents = number.runs[decimal + 1];
    }
    for (std::size_t i = 0; i <= grouping; ++i)
        units += number.runs[i];
    return {};
}

}  // namespace

AmountWords WordAmount(std::string_view text, std::optional<Currency> currency, Spelling spelling) {
    AmountWords result;
    const auto refuse = [&result](std::string reason) {
        result.line = "ungültiger Betrag: " + reason;
        return result;
    };
    if (text.find_first_of("0123456789") == std::string_view::npos)
        return refuse("keine Ziffer");
    const Parts parts = Cut(text);
    if (!parts.fault.empty())
        return refuse(parts.fault);
    if (parts.currency && currency && parts.currency->currency != *currency) {
        return refuse("Währung " + Quoted(parts.currency->text) + " passt nicht zur gewählten Währung " +
                      std::string(NamesOf(*currency).units));
    }
    const Currency chosen = currency ? *currency : parts.currency ? parts.currency->currency : Currency::Euro;
    std::string units, cents;
    if (std::string fault = Interpret(parts.number, chosen, units, cents); !fault.empty())
        return refuse(fault);
    if (units.size() > MaxDigits) {
        result.line = Spelled("zu großer Betrag", spelling);
        return result;
    }

    const CurrencyNames names = NamesOf(chosen);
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
    result.valid = true;
    result.line = Spelled(words, spelling);
    return result;
}

std::string AmountToWords(std::string_view text, std::optional<Currency> currency, Spelling spelling) {
    return WordAmount(text, currency, spelling).line;
}

}  // namespace number
