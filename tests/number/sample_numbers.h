#pragma once
// Pseudo-random numbers for the property tests, the same on every run: digits
// drawn at random, and numbers that are mostly zeros with a 1 here and there,
// so that empty groups, groups of 1 and groups ending in 01 come up often.

#include <cstdint>
#include <random>
#include <string>

namespace samples {

class Numbers {
public:
    explicit Numbers(uint64_t seed) : random_(seed) {}

    // A number of the given count of digits, first digit not 0.
    std::string Next(int digits) {
        const int style = static_cast<int>(random_() % 3);
        std::string number(1, static_cast<char>('1' + random_() % 9));
        for (int d = 1; d < digits; ++d) {
            char c = static_cast<char>('0' + random_() % 10);
            if (style == 1 && random_() % 4 != 0)
                c = '0';
            if (style == 2)
                c = "0001"[random_() % 4];
            number += c;
        }
        return number;
    }

    // A number of 1 to maxDigits digits.
    std::string Up(int maxDigits) { return Next(1 + static_cast<int>(random_() % maxDigits)); }

    uint64_t Draw(uint64_t range) { return random_() % range; }

private:
    std::mt19937_64 random_;
};

}  // namespace samples
