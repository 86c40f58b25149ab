#include "number/random_number.h"

namespace number {

uint32_t RandomGenerator::Draw(uint32_t range) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<uint32_t>((static_cast<uint64_t>(seed_) * range) >> 32);
}

std::string MakeRandomNumber(WordingState &state, RandomGenerator &generator, const ProcessEvents &processEvents) {
    state.GroupWorded = false;
    const uint32_t n = generator.Draw(6) + generator.Draw(6) + 2;
    const uint32_t mostZeros = (2 * n + 1) / 3;  // n * 2/3, rounded to the nearest
    const uint32_t zerosKept = generator.Draw(mostZeros + 1);

    std::string sample(n, '0');
    sample[0] = static_cast<char>('1' + generator.Draw(9));
    for (uint32_t i = 0; i < n - 1 - zerosKept; ++i) {
        // Look for a place that still holds "0"; once a conversion has run in
        // between, the first place drawn is taken whatever it holds.
        std::size_t place;
        do {
            place = generator.Draw(n - 1) + 1;
            if (processEvents) {
                processEvents();
            }
        } while (sample[place] != '0' && !state.GroupWorded);
        sample[place] = static_cast<char>('1' + generator.Draw(9));
    }
    return sample;
}

}  // namespace number
