// Years as they are spoken: from 1100 to 1999 by hundreds (elfhundert,
// neunzehnhundertachtzig, neunzehnhundertneun; Duden, "Jahreszahlen"), every
// other year in the dictionary layout (achthundertzwölf, zweitausendsechsundzwanzig).
// The text is read strictly; a year has no sign and no decimals.
#include "number/forms.h"
#include "number/strict.h"

namespace number {

Written WriteYear(std::string_view text, Room room, const Options &options) {
    const Layout &layout = DictionaryLayout(options);
    StrictNumber number;
    PaddedCopy copy;
    const bool digitsOnly = ShortDigits(text, copy);
    Written refused{};
    if (!digitsOnly && !ReadForForm(text, layout, options.spelling, room, number, refused, "eine Jahreszahl"))
        return refused;
    const PaddedText digits = digitsOnly ? copy.Text() : number.units.Text();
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
