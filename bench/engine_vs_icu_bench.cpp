// Our engine against ICU's German spell-out on the same pseudo-random numbers:
// one row pair per digit count from 1 to 18 and for a mix of 1 to 18 digits,
// and our engine alone on 60 digits (ICU's rules stop at 64-bit numbers).
// After the rows, a table of ICU's time divided by ours, from this same run.
//
// ICU is given the number as a 64-bit integer and formats into a UnicodeString
// that is reused; our engine takes the text and hands UTF-8 lines to a sink.
#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "number/number_words.h"

namespace {

constexpr int Samples = 4096;  // a power of two, cycled through
constexpr int Mixed = 0;       // digit count that stands for "1 to 18 digits"

struct Sample {
    std::string text;
    int64_t value;
};

// Samples of the given digit count (Mixed: each count from 1 to 18 alike), first digit not 0.
std::vector<Sample> MakeSamples(int digits) {
    std::vector<Sample> samples;
    uint64_t seed = 0x9E3779B97F4A7C15u + static_cast<uint64_t>(digits);
    auto draw = [&seed](uint64_t range) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        return (seed >> 33) % range;
    };
    for (int i = 0; i < Samples; ++i) {
        const int n = digits == Mixed ? 1 + static_cast<int>(draw(18)) : digits;
        Sample s;
        s.text += static_cast<char>('1' + draw(9));
        for (int d = 1; d < n; ++d)
            s.text += static_cast<char>('0' + draw(10));
        s.value = n <= 18 ? std::stoll(s.text) : 0;
        samples.push_back(std::move(s));
    }
    return samples;
}

void Ours(benchmark::State &state) {
    const std::vector<Sample> samples = MakeSamples(static_cast<int>(state.range(0)));
    number::WordingState wording;
    std::size_t bytes = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        number::NumberToWords(wording, samples[i++ & (Samples - 1)].text,
                              [&](std::string_view line) { bytes += line.size(); });
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}

void Icu(benchmark::State &state) {
    const std::vector<Sample> samples = MakeSamples(static_cast<int>(state.range(0)));
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale("de"), status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    icu::UnicodeString words;
    std::size_t units = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        words.remove();
        format.format(samples[i++ & (Samples - 1)].value, words);
        units += static_cast<std::size_t>(words.length());
    }
    benchmark::DoNotOptimize(units);
    state.SetItemsProcessed(state.iterations());
}

void Rows(benchmark::internal::Benchmark *b) {
    b->ArgName("Ziffern");
    b->Arg(Mixed);
    for (int digits = 1; digits <= 18; ++digits)
        b->Arg(digits);
}

BENCHMARK(Ours)->Apply(Rows)->Arg(60);
BENCHMARK(Icu)->Apply(Rows);

// The console's rows as usual, and each row's time per number kept for the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            const std::string args = run.run_name.args;  // "Ziffern:N"
            const int digits = std::stoi(args.substr(args.find(':') + 1));
            (name == "Ours" ? ours_ : icu_)[digits] = run.GetAdjustedRealTime();
        }
    }

    void PrintTable() const {
        std::printf("\n%-14s %12s %12s %10s\n", "Ziffern", "wir ns", "ICU ns", "ICU/wir");
        for (const auto &[digits, ns] : ours_) {
            const std::string label = digits == Mixed ? "1-18 gemischt" : std::to_string(digits);
            const auto icu = icu_.find(digits);
            if (icu != icu_.end()) {
                std::printf("%-14s %12.1f %12.1f %9.1fx\n", label.c_str(), ns, icu->second, icu->second / ns);
            } else {
                std::printf("%-14s %12.1f %12s %10s\n", label.c_str(), ns, "-", "-");
            }
        }
    }

private:
    std::map<int, double> ours_, icu_;
};

}  // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTable();
    benchmark::Shutdown();
    return 0;
}
