// A number's digits one by one, as telephone numbers, account numbers and codes
// are read out: "0171 234" → "null eins sieben eins zwei drei vier". The marks that
// group such numbers are left out: blanks, "'", "’", ".", "/", "-", "(" and ")";
// a "+" before the first digit is read "plus" (+49 …). Any other character is refused.
#include "number/characters.h"
#include "number/forms.h"
#include "number/strict.h"

namespace number {
namespace {

bool IsLeftOut(char32_t c) {
    return IsSpace(c) || c == '\'' || c == U'’' || c == '.' || c == '/' || c == '-' || c == '(' || c == ')';
}

}  // namespace

Written WriteDigitWords(std::string_view text, Room room, const Options &options) {
    TextOut out(room);
    std::size_t digits = 0;
    bool plus = false;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (c >= 0x80) {
            length = DecodeAt(text, at, c);
            if (length == 0) {
                length = 1;
                c = 0xFFFD;
            }
        }
        if (IsDigit(c)) {
            if (++digits > MaxDigitWords) {
                TextOut reason(room);
                reason << "ungültige Zahl: mehr als 256 Ziffern";
                return {reason.End(), false};
            }
            if (digits > 1 || plus)
                out << ' ';
            out << DigitWord(static_cast<char>(c), options.zwo);
        } else if (c == '+' && digits == 0 && !plus) {
            out << "plus";
            plus = true;
        } else if (!IsLeftOut(c)) {
            TextOut reason(room);
            reason << "ungültige Zahl: unerwartetes Zeichen ";
            Quote(reason, text.substr(at, length), Escaped::Invisible);
            return {reason.End(), false};
        }
        at += length;
    }
    if (digits == 0) {
        TextOut reason(room);
        reason << "ungültige Zahl: keine Ziffer";
        return {reason.End(), false};
    }
    return Capitalized({out.End(), true}, room.begin(), options);
}

}  // namespace number
