#pragma once
// Random sample numbers for practice: the same sequence after every start.

#include <cstdint>
#include <functional>
#include <string>

#include "number/number_words.h"

namespace number {

// The program's pseudo-random generator: seed 0 at start,
// seed = seed * 134775813 + 1 (mod 2^32), draw = (seed * range) div 2^32.
class RandomGenerator {
public:
    // Advances the seed and yields a whole number from 0 to range - 1 (range >= 1).
    uint32_t Draw(uint32_t range);
    uint32_t Seed() const { return seed_; }

private:
    uint32_t seed_ = 0;
};

// Lets pending user-interface events run; may start a conversion that sets GroupWorded.
using ProcessEvents = std::function<void()>;

// Makes a sample of 2 to 12 digits, first digit 1 to 9, some of the others left at "0".
std::string MakeRandomNumber(WordingState &state, RandomGenerator &generator, const ProcessEvents &processEvents = {});

}  // namespace number
