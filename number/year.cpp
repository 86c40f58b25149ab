// Years as they are spoken: from 1100 to 1999 by hundreds (elfhundert,
// neunzehnhundertachtzig, neunzehnhundertneun; Duden, "Jahreszahlen"), every
// other year in the dictionary layout (achthundertzwölf, zweitausendsechsundzwanzig).
// The text is read strictly; a year has no sign and no decimals.
#include "number/forms.h"
#include "number/strict.h"

namespace number {

Written WriteYear(std::string_view text, Room room, const Options &options) {
    TextOut reason(room);
    reason << "ungültige Zahl: ";
    StrictNumber number;
    PaddedCopy copy;
    const bool digitsOnly = ShortDigits(text, copy);
    if (!digitsOnly) {
        if (!ReadStrict(text, number, reason, options.spelling))
            return {reason.End(), false};
    }
    const PaddedText digits = digitsOnly ? copy.Text() : number.units.Text();
    const Layout &layout = DictionaryLayout(options);
    if (!digitsOnly && number.units.tooMany) {
        LineBuffer buffer(room, 0);
        LayMessage(layout.tooMany, buffer);
        return {buffer.End(), false};
    }
    if (number.sign || number.decimal) {
        reason << (number.sign ? "eine Jahreszahl hat kein Vorzeichen" : "eine Jahreszahl hat keine Nachkommastellen");
        return {reason.End(), false};
    }
    // The value of the last four digits, and whether the digits before them are zeros.
    const char *const last = digits.data() + digits.size();
    const char *first = digits.data();
    while (first != last && *first == '0')
        ++first;
    if (last - first == 4 && first[0] == '1' && first[1] >= '1') {
        const WordTables &words = *layout.words;
        TextOut out(room);
        out << words.belowHundred[10 + (first[1] - '0')].view() << HundredWord
            << words.belowHundred[10 * (first[2] - '0') + (first[3] - '0')].view();
        return Capitalized({out.End(), true}, room.begin(), options);
    }
    return Capitalized(WriteDigits(layout, digits, room), room.begin(), options);
}

}  // namespace number
