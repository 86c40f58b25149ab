// The engine's modes against the peers on the same pseudo-random numbers of 1
// to 18 digits (the reach of ICU's 64-bit numbers; libnumbertext's is 24):
//   dictionary  DictionaryWords     ICU %spellout-numbering, libnumbertext "de"
//   amount      AmountToWords       libnumbertext "EUR"
//   ordinal     OrdinalToWords      ICU %spellout-ordinal, libnumbertext "ordinal"
//   swiss       SwissNumberToWords  libnumbertext "de-CH"
//   words       WordsToNumber       ICU's parse of its own %spellout-numbering words
// Each peer gets its input the way it takes it: ICU a 64-bit integer (a text
// of words to parse), libnumbertext a text, which it rewrites in place.
#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <Numbertext.hxx>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/forms.h"

namespace {

constexpr int Samples = 4096;  // a power of two, cycled through

struct Sample {
    std::string text;    // the digits
    std::string amount;  // the digits with two digits of cents
    int64_t value;
    std::string words;  // in the dictionary layout
    icu::UnicodeString icuWords;
};

const std::vector<Sample> &Numbers() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> made;
        UErrorCode status = U_ZERO_ERROR;
        icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("de"), status);
        uint64_t seed = 0x9E3779B97F4A7C15u;
        auto draw = [&seed](uint64_t range) {
            seed = seed * 6364136223846793005u + 1442695040888963407u;
            return (seed >> 33) % range;
        };
        for (int i = 0; i < Samples; ++i) {
            const int n = 1 + static_cast<int>(draw(18));
            Sample s;
            s.text += static_cast<char>('1' + draw(9));
            for (int d = 1; d < n; ++d)
                s.text += static_cast<char>('0' + draw(10));
            s.amount = s.text + "." + std::to_string(10 + draw(90));
            s.value = std::stoll(s.text);
            s.words = forms::Dictionary(s.text);
            format.format(s.value, s.icuWords);
            made.push_back(std::move(s));
        }
        return made;
    }();
    return samples;
}

Numbertext &Peer() {
    static Numbertext peer = [] {
        Numbertext made;
        made.set_prefix(NUMBERTEXT_DATA "/");
        return made;
    }();
    return peer;
}

template <class F>
void Run(benchmark::State &state, F &&convert) {
    const std::vector<Sample> &samples = Numbers();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(convert(samples[i++ & (Samples - 1)]));
    }
    state.SetItemsProcessed(state.iterations());
}

void NumbertextRun(benchmark::State &state, const char *prefix, const char *language, bool amount) {
    std::string text;
    Run(state, [&](const Sample &s) {
        text = prefix;
        text += amount ? s.amount : s.text;
        Peer().numbertext(text, language);
        return text.size();
    });
}

void IcuRun(benchmark::State &state, const char *ruleSet) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("de"), status);
    if (ruleSet != nullptr)
        format.setDefaultRuleSet(icu::UnicodeString(ruleSet), status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    icu::UnicodeString words;
    Run(state, [&](const Sample &s) {
        words.remove();
        format.format(s.value, words);
        return words.length();
    });
}

void Dictionary_Ours(benchmark::State &state) {
    Run(state, [](const Sample &s) { return forms::Dictionary(s.text).size(); });
}
void Dictionary_Icu(benchmark::State &state) {
    IcuRun(state, "%spellout-numbering");
}
void Dictionary_Numbertext(benchmark::State &state) {
    NumbertextRun(state, "", "de", false);
}

void Amount_Ours(benchmark::State &state) {
    Run(state, [](const Sample &s) { return forms::Amount(s.amount).text.size(); });
}
void Amount_Numbertext(benchmark::State &state) {
    NumbertextRun(state, "EUR ", "de", true);
}

void Ordinal_Ours(benchmark::State &state) {
    Run(state, [](const Sample &s) { return forms::Ordinal(s.text).size(); });
}
void Ordinal_Icu(benchmark::State &state) {
    IcuRun(state, "%spellout-ordinal");
}
void Ordinal_Numbertext(benchmark::State &state) {
    NumbertextRun(state, "ordinal ", "de", false);
}

void Swiss_Ours(benchmark::State &state) {
    Run(state, [](const Sample &s) {
        std::size_t bytes = 0;
        bytes += forms::Lines(s.text, forms::Spelling::Swiss).size();
        return bytes;
    });
}
void Swiss_Numbertext(benchmark::State &state) {
    NumbertextRun(state, "", "de-CH", false);
}

void Words_Ours(benchmark::State &state) {
    Run(state, [](const Sample &s) { return forms::WordsToNumber(s.words).digits.size(); });
}
void Words_Icu(benchmark::State &state) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("de"), status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    format.setLenient(false);
    Run(state, [&](const Sample &s) {
        icu::Formattable value;
        UErrorCode parsed = U_ZERO_ERROR;
        format.parse(s.icuWords, value, parsed);
        return value.getInt64(parsed);
    });
}

}  // namespace

BENCHMARK(Dictionary_Ours);
BENCHMARK(Dictionary_Icu);
BENCHMARK(Dictionary_Numbertext);
BENCHMARK(Amount_Ours);
BENCHMARK(Amount_Numbertext);
BENCHMARK(Ordinal_Ours);
BENCHMARK(Ordinal_Icu);
BENCHMARK(Ordinal_Numbertext);
BENCHMARK(Swiss_Ours);
BENCHMARK(Swiss_Numbertext);
BENCHMARK(Words_Ours);
BENCHMARK(Words_Icu);

BENCHMARK_MAIN();
