// The strict reading of a number, and the words that its sign and its decimals add.
#include "number/strict.h"

#include <cstring>

#include "number/characters.h"

namespace number {
namespace {

// The code point at text[at] and its length; 0xFFFD for a byte that is no UTF-8, 0 at the end.
char32_t At(std::string_view text, std::size_t at, std::size_t &length) {
    if (at >= text.size()) {
        length = 0;
        return 0;
    }
    if (static_cast<unsigned char>(text[at]) < 0x80) {
        length = 1;
        return static_cast<unsigned char>(text[at]);
    }
    char32_t code = 0;
    length = DecodeAt(text, at, code);
    if (length == 0) {
        length = 1;
        code = 0xFFFD;
    }
    return code;
}

bool IsGroupingMark(char32_t c) {
    return c == '\'' || c == U'’' || c == '.' || IsBlank(c);
}

// The mark's kind: every blank is one kind.
char32_t KindOf(char32_t mark) {
    return IsBlank(mark) ? U' ' : mark;
}

std::size_t DigitsFrom(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(static_cast<unsigned char>(text[end])))
        ++end;
    return end - at;
}

void Quoted(TextOut &out, Spelling spelling, std::string_view text) {
    Quote(out, text, Escaped::Invisible, spelling);
}

}  // namespace

bool ReadStrict(std::string_view text, StrictNumber &number, TextOut &reason, Spelling spelling) {
    // Most texts are digits alone, read eight at a time.
    if (text.size() <= MaxDigits) {
        ReadDigits(text, number.units);
        if (static_cast<std::size_t>(number.units.count) == text.size() && !text.empty())
            return true;
    }
    std::size_t at = 0, length = 0;
    while (IsSpace(At(text, at, length)))
        at += length;
    const char32_t first = At(text, at, length);
    if (first == '-' || first == U'−' || first == '+') {
        number.sign = true;
        number.minus = first != '+';
        at += length;
    } else if (IsMinus(first)) {
        reason << "Minuszeichen ";
        Quoted(reason, spelling, text.substr(at, length));
        reason << ": als Vorzeichen gelten nur „-“, „−“ und „+“";
        return false;
    }
    const std::size_t start = at;
    std::size_t count = 0;
    char *const digits = number.units.bytes.data();
    char32_t groupKind = 0;  // the grouping mark, once one is read
    bool threes = true;      // the runs after the first have three digits, the first at most three
    std::size_t firstRun = 0;
    for (bool firstOne = true;; firstOne = false) {
        const std::size_t run = DigitsFrom(text, at);
        if (run == 0) {
            if (at == text.size() && start == at && !number.sign) {
                reason << "keine Ziffer";
            } else if (at < text.size() && (text[at] == ',' || text[at] == '.') && firstOne) {
                reason << "keine Ziffer vor ";
                Quoted(reason, spelling, text.substr(at, 1));
            } else if (at == text.size()) {
                reason << "keine Ziffer nach dem Vorzeichen";
            } else {
                reason << "unerwartetes Zeichen ";
                At(text, at, length);
                Quoted(reason, spelling, text.substr(at, length));
            }
            return false;
        }
        for (std::size_t k = 0; k < run; ++k) {
            if (count < MaxDigits)
                digits[count] = text[at + k];
            ++count;
        }
        if (firstOne) {
            firstRun = run;
        } else {
            threes = threes && run == 3;
        }
        at += run;
        const char32_t mark = At(text, at, length);
        const std::size_t next = DigitsFrom(text, at + length);
        if (mark == ',' || mark == '.') {
            if (next == 0) {
                Quoted(reason, spelling, text.substr(at, 1));
                reason << " ohne Ziffer danach";
                return false;
            }
            // "." before one or two digits that no further digit follows is the decimal mark.
            std::size_t behind = 0;
            const char32_t after = At(text, at + 1 + next, behind);
            const bool further = IsGroupingMark(after) && DigitsFrom(text, at + 1 + next + behind) > 0;
            if (mark == ',' || (next <= 2 && !further)) {
                if (groupKind == '.' && mark == '.') {
                    Quoted(reason, spelling, text.substr(start, at + 1 + next - start));
                    reason << " nutzt „.“ zum Gliedern und als Dezimalzeichen";
                    return false;
                }
                number.decimal = true;
                number.decimals = text.substr(at + 1, next);
                at += 1 + next;
                break;
            }
        }
        if (next > 0 && IsGroupingMark(mark)) {
            if (groupKind != 0 && KindOf(mark) != groupKind) {
                Quoted(reason, spelling, text.substr(start, at + length + next - start));
                reason << " mischt Gliederungszeichen";
                return false;
            }
            groupKind = KindOf(mark);
            at += length;
            continue;
        }
        break;
    }
    const std::size_t numberEnd = at;
    while (IsSpace(At(text, at, length)))
        at += length;
    if (at < text.size()) {
        const char32_t c = At(text, at, length);
        if (IsDigit(c)) {
            reason << "zweite Zahl ";
            Quoted(reason, spelling, text.substr(at, DigitsFrom(text, at)));
        } else {
            reason << "unerwartetes Zeichen ";
            Quoted(reason, spelling, text.substr(at, length));
        }
        return false;
    }
    if (groupKind != 0 && (!threes || firstRun > 3)) {
        Quoted(reason, spelling, text.substr(start, numberEnd - start));
        reason << " ist nicht in Gruppen zu drei Ziffern gegliedert";
        return false;
    }
    if (number.decimals.size() > MaxDecimals) {
        reason << "mehr als 60 Nachkommastellen";
        return false;
    }
    number.units.count = static_cast<int>(count < MaxDigits ? count : MaxDigits);
    number.units.tooMany = count > MaxDigits;
    return true;
}

bool ReadForForm(std::string_view text, const Layout &layout, Spelling spelling, Room room, StrictNumber &number,
                 Written &refused, std::string_view whole) {
    TextOut reason(room);
    reason << "ungültige Zahl: ";
    if (!ReadStrict(text, number, reason, spelling)) {
        refused = {reason.End(), false};
        return false;
    }
    if (number.units.tooMany) {
        LineBuffer buffer(room, 0);
        LayMessage(layout.tooMany, buffer);
        refused = {buffer.End(), false};
        return false;
    }
    if (!whole.empty() && (number.sign || number.decimal)) {
        reason << whole << (number.sign ? " hat kein Vorzeichen" : " hat keine Nachkommastellen");
        refused = {reason.End(), false};
        return false;
    }
    return true;
}

int SmallValue(const Digits &digits) {
    int value = 0;
    for (int k = 0; k < digits.count; ++k) {
        value = 10 * value + (digits.bytes[k] - '0');
        if (value > 999)
            return -1;
    }
    return value;
}

Written WithDecimals(Written words, std::string_view decimals, bool zwo) {
    // At most MaxDecimals words of 16 bytes behind the words: far within the room.
    char *out = words.end;
    std::memcpy(out, " Komma", 6);
    out += 6;
    const auto &spoken = SpokenDigits[zwo];
    for (const char d : decimals) {
        std::memcpy(out, spoken[d - '0'].text.data(), 16);
        out += spoken[d - '0'].size;
    }
    return {out, words.ok};
}

Written WithMinus(Written words, Room room) {
    constexpr std::string_view Minus = "minus ";
    const std::size_t size = static_cast<std::size_t>(words.end - room.begin());
    std::memmove(room.begin() + Minus.size(), room.begin(), size);
    std::memcpy(room.begin(), Minus.data(), Minus.size());
    return {words.end + Minus.size(), words.ok};
}

}  // namespace number
