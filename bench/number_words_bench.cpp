// Speed of the wording engine on short, long and invalid numbers.
#include <benchmark/benchmark.h>

#include <string>

#include "number/number_words.h"
#include "number/random_number.h"

namespace {

void Convert(benchmark::State &state, const std::string &text) {
    number::WordingState wording;
    std::size_t bytes = 0;
    for (auto _ : state) {
        number::NumberToWords(wording, text, [&](const std::string &line) { bytes += line.size(); });
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(Convert, start_value, std::string("12'003'123'011"));
BENCHMARK_CAPTURE(Convert, sixty_nines, std::string(60, '9'));
BENCHMARK_CAPTURE(Convert, seven_digits, std::string("2594031"));
BENCHMARK_CAPTURE(Convert, no_digits, std::string("ungültig"));

void RandomSamples(benchmark::State &state) {
    number::WordingState wording;
    number::RandomGenerator generator;
    for (auto _ : state) {
        benchmark::DoNotOptimize(number::MakeRandomNumber(wording, generator));
    }
}
BENCHMARK(RandomSamples);

}  // namespace
