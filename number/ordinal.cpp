// Ordinals on the core: the cardinal as one word, the scale names in lower
// case, ended by the ordinal stem (tables.h has its rules) and the ending.
#include "number/forms.h"

namespace number {
namespace {

constexpr Layout LayoutIn(Spelling spelling) {
    Layout layout = MakeLayout(Names::OneWord, One::Eins, End::OrdinalStem, spelling);
    layout.zero = MakeSlot("nullt");
    layout.suffix = MakeSlot("e");  // the ending as after "der/die/das"
    return layout;
}

}  // namespace

const Layout &OrdinalLayout(Spelling spelling) {
    return InBothSpellings<LayoutIn>[spelling == Spelling::Swiss];
}

}  // namespace number
