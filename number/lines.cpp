// The window's format on the core: the scale names as the window's lines hold
// them, the lines broken at 254 characters.
#include "number/forms.h"

namespace number {
namespace {

constexpr Layout LayoutIn(Spelling spelling) {
    return MakeLayout(Names::Window, One::Eins, End::AsLaid, spelling, MaxLineLength);
}

}  // namespace

constexpr std::array<std::array<Slot, 4>, 100> ShortLines = [] {
    std::array<std::array<Slot, 4>, 100> table{};
    for (int variant = 0; variant < 4; ++variant) {
        const ShortResults results = MakeShortResults(InEveryVariant<LayoutIn>[variant]);
        for (int value = 0; value < 100; ++value)
            table[value][variant] = results[value];
    }
    return table;
}();

const Layout &LinesLayout(Spelling spelling) {
    return InEveryVariant<LayoutIn>[spelling == Spelling::Swiss];
}

const Layout &LinesLayout(const Options &options) {
    return InEveryVariant<LayoutIn>[VariantOf(options)];
}

namespace {

[[gnu::always_inline]] inline Written LongerLines(std::string_view text, Room room, const Options &options) {
    return Capitalized(WriteText(LinesLayout(options), text, room), room.begin(), options);
}

}  // namespace

Written WriteLongerLines(std::string_view text, Room room, const Options &options) {
    return LongerLines(text, room, options);
}

belvrano::Result LongerLinesResult(std::string_view text, belvrano::Buffer &buffer, const Options &options) {
    return ResultIn(LongerLines(text, Room(buffer), options), buffer);
}

void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink) {
    const Layout &layout = LinesLayout(Spelling::Standard);
    LineText line;
    LineBuffer buffer(sink, line);
    Digits digits;
    ReadDigits(text, digits);
    if (digits.count == 0 || digits.tooMany) {
        LayMessage(digits.count == 0 ? layout.noDigit : layout.tooMany, buffer);
        return;
    }
    // As HundredsToWords does for each group it words, before a line is handed over.
    const std::string_view read(digits.bytes.data(), static_cast<std::size_t>(digits.count));
    if (read.find_first_not_of('0') != std::string_view::npos)
        state.GroupWorded = true;
    LayDigits(layout, digits.bytes.data(), digits.count, buffer);
}

}  // namespace number
