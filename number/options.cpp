// The options by their names and values as text.
#include "number/options.h"

#include <array>

#include "number/currencies.h"
#include "number/slack.h"
#include "number/text_out.h"

namespace belvrano {
namespace {

// The values an option may have, by the index of its enum's values.
template <std::size_t N>
struct Choice {
    std::string_view what;  // as a reason names the option: "Genus"
    std::array<std::string_view, N> values;
    std::string_view listed;  // the values as a reason lists them
};

constexpr Choice<2> Flag{"Wert", {"0", "1"}, "0 oder 1"};
constexpr Choice<3> Genders{"Genus", {"m", "f", "n"}, "m, f oder n"};
constexpr Choice<4> Cases{"Fall", {"nom", "gen", "dat", "akk"}, "nom, gen, dat oder akk"};
constexpr Choice<3> Articles{"Artikel", {"bestimmt", "unbestimmt", "ohne"}, "bestimmt, unbestimmt oder ohne"};
constexpr Choice<5> Endings{"Endung", {"e", "en", "er", "es", "em"}, "e, en, er, es oder em"};
constexpr Choice<3> CentForms{"Form der Cent", {"worte", "bruch", "ohne"}, "worte, bruch oder ohne"};

template <std::size_t N>
int IndexOf(const Choice<N> &choice, std::string_view value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (choice.values[i] == value)
            return static_cast<int>(i);
    }
    return -1;
}

Result Refused(Buffer &buffer, std::string_view what, std::string_view value, std::string_view listed) {
    number::TextOut out{number::Room(buffer)};
    out << "unbekannte"
        << (what == "Genus"                                         ? "s "
            : what == "Fall" || what == "Artikel" || what == "Wert" ? "r "
                                                                    : " ")
        << what << ": ";
    number::Quote(out, value, number::Escaped::Invisible);
    out << " (" << listed << ')';
    return {false, std::string_view(buffer.bytes, static_cast<std::size_t>(out.End() - buffer.bytes))};
}

}  // namespace

Result SetOption(Options &options, std::string_view name, std::string_view value, Buffer &buffer) {
    const auto set = [&]<std::size_t N, class T>(const Choice<N> &choice, T &field) -> Result {
        const int index = IndexOf(choice, value);
        if (index < 0)
            return Refused(buffer, choice.what, value, choice.listed);
        if constexpr (std::is_same_v<T, bool>) {
            field = index == 1;
        } else {
            field = static_cast<typename T::value_type>(index);
        }
        return {true, {}};
    };
    if (name == "schweiz") {
        bool swiss = options.spelling == Spelling::Swiss;
        const Result result = set(Flag, swiss);
        options.spelling = swiss ? Spelling::Swiss : Spelling::Standard;
        return result;
    }
    if (name == "zwo")
        return set(Flag, options.zwo);
    if (name == "gross")
        return set(Flag, options.capital);
    if (name == "genus")
        return set(Genders, options.gender);
    if (name == "fall")
        return set(Cases, options.grammaticalCase);
    if (name == "artikel")
        return set(Articles, options.article);
    if (name == "endung")
        return set(Endings, options.ending);
    if (name == "cent") {
        std::optional<Cents> cents;
        const Result result = set(CentForms, cents);
        options.cents = cents.value_or(options.cents);
        return result;
    }
    if (name == "waehrung") {
        for (std::size_t c = 0; c < number::Currencies.size(); ++c) {
            if (number::Currencies[c].code == value) {
                options.currency = static_cast<Currency>(c);
                return {true, {}};
            }
        }
        return Refused(buffer, "Währung", value, "EUR, CHF, USD, GBP, JPY, SEK, NOK, DKK, CZK oder PLN");
    }
    number::TextOut out{number::Room(buffer)};
    out << "unbekannte Option: ";
    number::Quote(out, name, number::Escaped::Invisible);
    return {false, std::string_view(buffer.bytes, static_cast<std::size_t>(out.End() - buffer.bytes))};
}

}  // namespace belvrano
