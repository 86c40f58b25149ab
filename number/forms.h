#pragma once
// Inside the engine: the forms as the zahlwort filter writes them, straight
// into its output. Each writes one result to a room of the output, with no line
// feed at its end, and returns where it ends and whether it worded the text.
// The forms of digits take a text of decimal digits only in a block that may
// be read past its end (the filter's input lines), which they word faster.

#include <string_view>

#include "number/base.h"
#include "number/core.h"
#include "number/fast_path.h"
#include "number/slack.h"

namespace number {

using Options = belvrano::Options;

// A form for any text.
using TextForm = Written (*)(std::string_view text, Room room, const Options &options);

// A form's layout in each variant of the words, as LayoutIn makes it: the
// standard and the Swiss spelling, and both with "zwo" for "zwei".
constexpr Layout WithZwo(Layout layout, Spelling spelling) {
    layout.words = &WordsIn(spelling, true);
    return layout;
}
template <Layout (*LayoutIn)(Spelling)>
inline constexpr Layout InEveryVariant[4] = {LayoutIn(Spelling::Standard), LayoutIn(Spelling::Swiss),
                                             WithZwo(LayoutIn(Spelling::Standard), Spelling::Standard),
                                             WithZwo(LayoutIn(Spelling::Swiss), Spelling::Swiss)};

// The variant of the words that options ask for: an index into InEveryVariant.
constexpr int VariantOf(const Options &options) {
    return (options.spelling == Spelling::Swiss) + 2 * options.zwo;
}

// The layouts that the forms lay numbers out in; of one spelling, or the variant that options ask for.
const Layout &LinesLayout(Spelling spelling);
const Layout &DictionaryLayout(Spelling spelling);
const Layout &OrdinalLayout(Spelling spelling);
const Layout &AmountLayout(belvrano::Currency currency, Spelling spelling);
const Layout &LinesLayout(const Options &options);
const Layout &DictionaryLayout(const Options &options);
const Layout &OrdinalLayout(const Options &options);
// The amount's units in the plural of options' currency (Euro when none), which every value but 1 takes.
const Layout &AmountLayout(const Options &options);
// Whether a text of digits only is worded in AmountLayout(options) alone: so unless the
// currency's 1 differs (eine Krone, ein Penny) or the cents are written as a fraction.
bool AmountOfDigitsIsLaid(const Options &options);

// The first letter of what was written from begin in upper case, when options ask for it.
inline Written Capitalized(Written written, char *begin, const Options &options) {
    if (options.capital && written.ok && *begin >= 'a' && *begin <= 'z')
        *begin = static_cast<char>(*begin - 'a' + 'A');
    return written;
}

// The short results (fast_path.h) of the window's lines, by value, then by the
// variant of the words (InEveryVariant's order); filled in lines.cpp, and hidden,
// so that it is read without a look-up in the table of global offsets.
[[gnu::visibility("hidden")]] extern const std::array<std::array<Slot, 4>, 100> ShortLines;

// The window's lines of text when it is one or two digits, from their short
// results, in every variant and capitalized as options ask; end nullptr for any other text.
[[gnu::always_inline]] inline Written WriteShortLines(std::string_view text, Room room, const Options &options) {
    const int value = ShortValue(text);
    if (value < 0)
        return {nullptr, false};
    return Capitalized(WriteShort(ShortLines[value][VariantOf(options)], room), room.begin(), options);
}

// The window's lines of any other text.
Written WriteLongerLines(std::string_view text, Room room, const Options &options);

// The window's lines.
inline Written WriteLines(std::string_view text, Room room, const Options &options) {
    const Written written = WriteShortLines(text, room, options);
    return written.end != nullptr ? written : WriteLongerLines(text, room, options);
}

// The one-line forms, which read their text strictly (strict.h): the dictionary layout,
// with a sign and decimals; ordinals; years; a number's digits one by one.
Written WriteDictionary(std::string_view text, Room room, const Options &options);
Written WriteOrdinal(std::string_view text, Room room, const Options &options);
Written WriteYear(std::string_view text, Room room, const Options &options);
Written WriteDigitWords(std::string_view text, Room room, const Options &options);

// Whether a text of digits only is worded in the form's layout alone (the fast path of zahlwort's lines).
bool DictionaryOfDigitsIsLaid(const Options &options);
bool OrdinalOfDigitsIsLaid(const Options &options);

// Amounts, read strictly from their text; a text of digits only is an amount as the layout words it.
Written WriteAmount(std::string_view text, Room room, const Options &options);

// Words read back to digits.
Written WriteNumber(std::string_view words, Room room, const Options &options);

// The result that was written to buffer.
inline belvrano::Result ResultIn(Written written, const belvrano::Buffer &buffer) {
    return {written.ok, std::string_view(buffer.bytes, static_cast<std::size_t>(written.end - buffer.bytes))};
}

// The window's lines of a text that is not one or two digits, as the result in buffer.
belvrano::Result LongerLinesResult(std::string_view text, belvrano::Buffer &buffer, const Options &options);

// The result of form for text, written to buffer.
inline belvrano::Result ResultOf(TextForm form, std::string_view text, belvrano::Buffer &buffer,
                                 const Options &options) {
    return ResultIn(form(text, Room(buffer), options), buffer);
}

}  // namespace number
