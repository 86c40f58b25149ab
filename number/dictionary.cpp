// The dictionary layout on the core: "tausend" joined to the word below one
// million, the larger names apart, no blank at the end. Its text is read
// strictly, with a sign ("minus fünf") and decimals, which German reads digit by
// digit ("drei Komma eins vier"; Duden, "Komma"). Before a noun, "ein" agrees
// with it as the indefinite article does (ein, eine, ein; einen; einem, einer;
// eines, einer: Duden, "ein"), only for 1 itself; a compound number ending in 01
// keeps "ein" (hundertein Gründe, mit tausendundein Seiten: canoo.net, "hundertein");
// 2 and 3 in the genitive without an article are "zweier" and "dreier" (Duden, "zwei").
#include "number/forms.h"
#include "number/strict.h"

namespace number {
namespace {

using belvrano::Case;
using belvrano::Gender;

constexpr Layout LayoutIn(Spelling spelling) {
    return MakeLayout(Names::Dictionary, One::Eins, End::WithoutBlank, spelling);
}

// The layout before a noun: a number ending in 01 ends in "ein".
constexpr Layout BeforeNounIn(Spelling spelling) {
    Layout layout = LayoutIn(spelling);
    layout.units = One::Ein;
    return layout;
}

bool Agrees(const Options &options) {
    return options.gender || options.grammaticalCase;
}

// "ein" as the indefinite article, by gender and case.
constexpr std::string_view OneBefore[3][4] = {
    {"ein", "eines", "einem", "einen"},  // masculine: nominative, genitive, dative, accusative
    {"eine", "einer", "einer", "eine"},  // feminine
    {"ein", "eines", "einem", "ein"},    // neuter
};

Written WriteStrictly(std::string_view text, Room room, const Options &options) {
    const Layout &layout = DictionaryLayout(options);
    StrictNumber number;
    Written written{room.begin(), true};
    if (!ReadForForm(text, layout, options.spelling, room, number, written))
        return written;
    const int value = SmallValue(number.units);
    if (Agrees(options) && !number.decimal &&
        (value == 1 || ((value == 2 || value == 3) && options.grammaticalCase == Case::Genitive))) {
        TextOut out(room);
        if (value == 1) {
            out << OneBefore[static_cast<int>(options.gender.value_or(Gender::Masculine))]
                            [static_cast<int>(options.grammaticalCase.value_or(Case::Nominative))];
        } else {
            out << (value == 2 ? "zweier" : "dreier");
        }
        written.end = out.End();
    } else {
        const Layout &laid =
            Agrees(options) && !number.decimal ? InEveryVariant<BeforeNounIn>[VariantOf(options)] : layout;
        written = WriteDigits(laid, number.units.Text(), room);
    }
    if (number.decimal)
        written = WithDecimals(written, number.decimals, options.zwo);
    const bool zero = value == 0 && number.decimals.find_first_not_of('0') == std::string_view::npos;
    if (number.minus && !zero)
        written = WithMinus(written, room);
    return written;
}

}  // namespace

const Layout &DictionaryLayout(Spelling spelling) {
    return InEveryVariant<LayoutIn>[spelling == Spelling::Swiss];
}

const Layout &DictionaryLayout(const Options &options) {
    return InEveryVariant<LayoutIn>[VariantOf(options)];
}

bool DictionaryOfDigitsIsLaid(const Options &options) {
    return !Agrees(options) && !options.capital;
}

Written WriteDictionary(std::string_view text, Room room, const Options &options) {
    PaddedCopy copy;
    if (ShortDigits(text, copy)) [[likely]] {
        // Before a noun, only 1, 2 and 3 take forms of their own; every other number is laid out.
        const std::string_view digits = copy.Text().view();
        const std::size_t last = digits.find_first_not_of('0');
        const bool small = last != std::string_view::npos && last == digits.size() - 1 && digits[last] <= '3';
        if (!Agrees(options))
            return Capitalized(WriteDigits(DictionaryLayout(options), copy.Text(), room), room.begin(), options);
        if (!small)
            return Capitalized(WriteDigits(InEveryVariant<BeforeNounIn>[VariantOf(options)], copy.Text(), room),
                               room.begin(), options);
    }
    return Capitalized(WriteStrictly(text, room, options), room.begin(), options);
}

}  // namespace number
