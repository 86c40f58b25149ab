// A number's digits one by one, as telephone numbers, account numbers and codes
// are read out: "0171 234" → "null eins sieben eins zwei drei vier". The marks that
// group such numbers are left out: blanks, "'", "’", ".", "/", "-", "(" and ")";
// a "+" before the first digit is read "plus" (+49 …). Any other character is refused.
#include <array>
#include <cstring>

#include "number/characters.h"
#include "number/forms.h"
#include "number/strict.h"

namespace number {
namespace {

bool IsLeftOut(char32_t c) {
    return IsSpace(c) || c == '\'' || c == U'’' || c == '.' || c == '/' || c == '-' || c == '(' || c == ')';
}

Written Refused(Room room, std::string_view why, Spelling spelling = Spelling::Standard, std::string_view quoted = {}) {
    TextOut reason(room);
    reason << "ungültige Zahl: " << why;
    if (!quoted.empty())
        Quote(reason, quoted, Escaped::Invisible, spelling);
    return {reason.End(), false};
}

}  // namespace

Written WriteDigitWords(std::string_view text, Room room, const Options &options) {
    const auto &spoken = SpokenDigits[options.zwo];
    char *out = room.begin();
    int digits = 0;
    bool plus = false;
    // Each word is written with its blank before it, but the first.
    const auto say = [&](const Spoken &word) {
        const int skip = out == room.begin();
        std::memcpy(out, word.text.data() + skip, 15);
        out += word.size - skip;
    };
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (static_cast<unsigned>(byte - '0') <= 9u) {
            if (++digits > MaxDigitWords)
                return Refused(room, "mehr als 256 Ziffern");
            say(spoken[byte - '0']);
            ++at;
            continue;
        }
        char32_t c = byte;
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = DecodeAt(text, at, c);
            if (length == 0) {
                length = 1;
                c = 0xFFFD;
            }
        }
        if (c == '+' && digits == 0 && !plus) {
            plus = true;
            say(spoken[PlusWord]);
        } else if (!IsLeftOut(c)) {
            return Refused(room, "unerwartetes Zeichen ", options.spelling, text.substr(at, length));
        }
        at += length;
    }
    if (digits == 0)
        return Refused(room, "keine Ziffer");
    return Capitalized({out, true}, room.begin(), options);
}

}  // namespace number
