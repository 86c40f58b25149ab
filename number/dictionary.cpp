// The dictionary layout on the core: "tausend" joined to the word below one
// million, the larger names apart, no blank at the end.
#include "number/forms.h"

namespace number {
namespace {

constexpr Layout LayoutIn(Spelling spelling) {
    return MakeLayout(Names::Dictionary, One::Eins, End::WithoutBlank, spelling);
}

}  // namespace

const Layout &DictionaryLayout(Spelling spelling) {
    return InBothSpellings<LayoutIn>[spelling == Spelling::Swiss];
}

}  // namespace number
