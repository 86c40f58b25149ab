// The dictionary layout on the core: "tausend" joined to the word below one
// million, the larger names apart, no blank at the end.
#include "number/dictionary.h"

#include "number/forms.h"

namespace number {
namespace {

constexpr Layout LayoutIn(Spelling spelling) {
    return MakeLayout(Names::Dictionary, One::Eins, End::WithoutBlank, "null", spelling);
}
constexpr Layout Layouts[] = {LayoutIn(Spelling::Standard), LayoutIn(Spelling::Swiss)};

}  // namespace

const Layout &DictionaryLayout(Spelling spelling) {
    return Layouts[spelling == Spelling::Swiss];
}

}  // namespace number

namespace belvrano {

Result DictionaryWords(std::string_view text, Buffer &buffer, const Options &options) {
    return number::ResultOf(number::WriteDictionary, text, buffer, options);
}

}  // namespace belvrano
