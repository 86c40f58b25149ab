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

// A form's layout in both spellings, as LayoutIn makes it.
template <Layout (*LayoutIn)(Spelling)>
inline constexpr Layout InBothSpellings[] = {LayoutIn(Spelling::Standard), LayoutIn(Spelling::Swiss)};

// The layouts that the forms lay numbers out in.
const Layout &LinesLayout(Spelling spelling);
const Layout &DictionaryLayout(Spelling spelling);
const Layout &OrdinalLayout(Spelling spelling);
const Layout &AmountLayout(belvrano::Currency currency, Spelling spelling);

// The forms that are a layout's words alone.
template <const Layout &(*LayoutOf)(Spelling)>
Written LaidText(std::string_view text, Room room, const Options &options) {
    return WriteText(LayoutOf(options.spelling), text, room);
}

inline constexpr TextForm WriteLines = LaidText<LinesLayout>;
inline constexpr TextForm WriteDictionary = LaidText<DictionaryLayout>;
inline constexpr TextForm WriteOrdinal = LaidText<OrdinalLayout>;

// Amounts, read strictly from their text; a text of digits only is an amount as the layout words it.
Written WriteAmount(std::string_view text, Room room, const Options &options);

// Words read back to digits.
Written WriteNumber(std::string_view words, Room room, const Options &options);

// The result of form for text, written to buffer.
inline belvrano::Result ResultOf(TextForm form, std::string_view text, belvrano::Buffer &buffer,
                                 const Options &options) {
    const Written written = form(text, Room(buffer), options);
    return {written.ok, std::string_view(buffer.bytes, static_cast<std::size_t>(written.end - buffer.bytes))};
}

}  // namespace number
