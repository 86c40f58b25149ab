// The window's format on the core: the scale names as the window's lines hold
// them, the lines broken at 254 characters.
#include "number/lines.h"

#include "number/forms.h"

namespace number {
namespace {

constexpr Layout LayoutIn(Spelling spelling) {
    return MakeLayout(Names::Window, One::Eins, End::AsLaid, "null", spelling, MaxLineLength);
}
constexpr Layout Layouts[] = {LayoutIn(Spelling::Standard), LayoutIn(Spelling::Swiss)};

}  // namespace

const Layout &LinesLayout(Spelling spelling) {
    return Layouts[spelling == Spelling::Swiss];
}

void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink) {
    const Layout &layout = LinesLayout(Spelling::Standard);
    LineText line;
    LineBuffer buffer(sink, line);
    Digits digits;
    ReadDigits(text, digits);
    if (digits.count == 0 || digits.tooMany) {
        LayMessage(digits.count == 0 ? layout.words->noDigit : layout.words->tooMany, buffer);
        return;
    }
    // As HundredsToWords does for each group it words, before a line is handed over.
    const std::string_view read(digits.bytes.data(), static_cast<std::size_t>(digits.count));
    if (read.find_first_not_of('0') != std::string_view::npos)
        state.GroupWorded = true;
    LayDigits(layout, digits.bytes.data(), digits.count, buffer);
}

}  // namespace number

namespace belvrano {

Result NumberLines(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteLines, text, buffer, options);
}

}  // namespace belvrano
