// Ordinals on the core: the cardinal as one word, the scale names in lower
// case, ended by the ordinal stem (tables.h has its rules), then the ending.
#include "number/ordinal.h"

#include "number/forms.h"

namespace number {
namespace {

constexpr Layout LayoutIn(Spelling spelling) {
    return MakeLayout(Names::OneWord, One::Eins, End::OrdinalStem, "nullt", spelling);
}
constexpr Layout Layouts[] = {LayoutIn(Spelling::Standard), LayoutIn(Spelling::Swiss)};

// The ending of the stem, as after "der/die/das".
Written WithEnding(Written stem) {
    if (stem.ok)
        *stem.end++ = 'e';
    return stem;
}

}  // namespace

const Layout &OrdinalLayout(Spelling spelling) {
    return Layouts[spelling == Spelling::Swiss];
}

Written WriteOrdinal(std::string_view text, Room room, const Options &options) {
    return WithEnding(WriteText(OrdinalLayout(options.spelling), text, room));
}

Written WriteOrdinalOfDigits(PaddedText digits, Room room, const Options &options) {
    return WithEnding(WriteDigits(OrdinalLayout(options.spelling), digits, room));
}

}  // namespace number

namespace belvrano {

Result OrdinalWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteOrdinal, text, buffer, options);
}

}  // namespace belvrano
