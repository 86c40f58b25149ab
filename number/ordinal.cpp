// Ordinals on the core: the cardinal as one word, the scale names in lower
// case, ended by the ordinal stem (tables.h has its rules) and the ending. The
// ending is "e" as after "der/die/das" in the nominative, or the one asked for:
// given as such, or chosen by the adjective declension (Duden, "Deklination
// des Adjektivs": weak after "der/die/das", mixed after "ein/eine", strong
// without an article), so "am dritten Mai" is masculine, dative, definite.
// The text is read strictly; an ordinal has no sign and no decimals.
#include "number/forms.h"
#include "number/strict.h"

namespace number {
namespace {

using belvrano::Article;
using belvrano::Case;
using belvrano::Ending;
using belvrano::Gender;

constexpr Layout LayoutIn(Spelling spelling) {
    Layout layout = MakeLayout(Names::OneWord, One::Eins, End::OrdinalStem, spelling);
    layout.zero = MakeSlot("nullt");
    layout.suffix = MakeSlot("e");  // the ending as after "der/die/das"
    return layout;
}

// What follows the "e" of every ending: "", "n", "r", "s", "m".
constexpr char EndingLetter[] = {0, 'n', 'r', 's', 'm'};

// The ending of the singular by article, case and gender (masculine, feminine, neuter).
constexpr Ending Declension[3][4][3] = {
    // after "der/die/das": der dritte, des dritten, dem dritten, den dritten Mai
    {{Ending::E, Ending::E, Ending::E},
     {Ending::En, Ending::En, Ending::En},
     {Ending::En, Ending::En, Ending::En},
     {Ending::En, Ending::E, Ending::E}},
    // after "ein/eine": ein dritter, eines dritten, einem dritten, einen dritten Versuch
    {{Ending::Er, Ending::E, Ending::Es},
     {Ending::En, Ending::En, Ending::En},
     {Ending::En, Ending::En, Ending::En},
     {Ending::En, Ending::E, Ending::Es}},
    // without an article: dritter Versuch, dritten Versuchs, drittem Versuch, dritten Versuch
    {{Ending::Er, Ending::E, Ending::Es},
     {Ending::En, Ending::Er, Ending::En},
     {Ending::Em, Ending::Er, Ending::Em},
     {Ending::En, Ending::E, Ending::Es}},
};

Ending EndingOf(const Options &options) {
    if (options.ending)
        return *options.ending;
    return Declension[static_cast<int>(options.article.value_or(Article::Definite))]
                     [static_cast<int>(options.grammaticalCase.value_or(Case::Nominative))]
                     [static_cast<int>(options.gender.value_or(Gender::Masculine))];
}

// The ordinal's words with the ending that options ask for.
Written Ended(Written written, const Options &options) {
    const char letter = EndingLetter[static_cast<int>(EndingOf(options))];
    if (written.ok && letter != 0)
        *written.end++ = letter;
    return written;
}

Written WriteStrictly(std::string_view text, Room room, const Options &options) {
    const Layout &layout = OrdinalLayout(options);
    StrictNumber number;
    Written refused{};
    if (!ReadForForm(text, layout, options.spelling, room, number, refused, "eine Ordnungszahl"))
        return refused;
    return WriteDigits(layout, number.units.Text(), room);
}

}  // namespace

const Layout &OrdinalLayout(Spelling spelling) {
    return InEveryVariant<LayoutIn>[spelling == Spelling::Swiss];
}

const Layout &OrdinalLayout(const Options &options) {
    return InEveryVariant<LayoutIn>[VariantOf(options)];
}

bool OrdinalOfDigitsIsLaid(const Options &options) {
    return EndingOf(options) == Ending::E && !options.capital;
}

Written WriteOrdinal(std::string_view text, Room room, const Options &options) {
    PaddedCopy copy;
    const Written written = ShortDigits(text, copy) ? WriteDigits(OrdinalLayout(options), copy.Text(), room)
                                                    : WriteStrictly(text, room, options);
    return Capitalized(Ended(written, options), room.begin(), options);
}

}  // namespace number
