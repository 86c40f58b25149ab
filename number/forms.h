#pragma once
// Inside the engine: the forms as the zahlwort filter writes them, straight
// into its output. Each writes one result to a room of the output, with no line
// feed at its end, and returns where it ends and whether it worded the text.
// The forms of digits take a text of decimal digits only in a block that may
// be read past its end (the filter's input lines), which they word faster.

#include <string_view>

#include "number/base.h"
#include "number/core.h"
#include "number/slack.h"

namespace number {

using Options = belvrano::Options;

// A form for any text, and one for a text of decimal digits only.
using TextForm = Written (*)(std::string_view text, Room room, const Options &options);
using DigitsForm = Written (*)(PaddedText digits, Room room, const Options &options);

// The layouts that the forms lay numbers out in.
const Layout &LinesLayout(Spelling spelling);
const Layout &DictionaryLayout(Spelling spelling);
const Layout &OrdinalLayout(Spelling spelling);
const Layout &AmountLayout(Spelling spelling);

// The forms that are a layout's words alone.
template <const Layout &(*LayoutOf)(Spelling)>
Written LaidText(std::string_view text, Room room, const Options &options) {
    return WriteText(LayoutOf(options.spelling), text, room);
}
template <const Layout &(*LayoutOf)(Spelling)>
Written LaidDigits(PaddedText digits, Room room, const Options &options) {
    return WriteDigits(LayoutOf(options.spelling), digits, room);
}

inline constexpr TextForm WriteLines = LaidText<LinesLayout>;
inline constexpr DigitsForm WriteLinesOfDigits = LaidDigits<LinesLayout>;
inline constexpr TextForm WriteDictionary = LaidText<DictionaryLayout>;
inline constexpr DigitsForm WriteDictionaryOfDigits = LaidDigits<DictionaryLayout>;

// The forms that add to a layout's words, or read words.
Written WriteOrdinal(std::string_view text, Room room, const Options &options);
Written WriteOrdinalOfDigits(PaddedText digits, Room room, const Options &options);
Written WriteAmount(std::string_view text, Room room, const Options &options);
Written WriteAmountOfDigits(PaddedText digits, Room room, const Options &options);
Written WriteNumber(std::string_view words, Room room, const Options &options);

// The result of form for text, written to buffer.
inline belvrano::Result ResultOf(TextForm form, std::string_view text, belvrano::Buffer &buffer,
                                 const Options &options) {
    const Written written = form(text, Room(buffer), options);
    return {written.ok, std::string_view(buffer.bytes, static_cast<std::size_t>(written.end - buffer.bytes))};
}

}  // namespace number
