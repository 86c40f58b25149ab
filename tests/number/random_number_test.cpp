#include "number/random_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

int Zeros(const std::string &s) {
    return static_cast<int>(std::count(s.begin(), s.end(), '0'));
}

TEST(RandomGenerator, FollowsTheLinearCongruence) {
    number::RandomGenerator g;
    EXPECT_EQ(g.Seed(), 0u);
    g.Draw(10);
    EXPECT_EQ(g.Seed(), 1u);
    g.Draw(10);
    EXPECT_EQ(g.Seed(), 134775814u);
    // (seed * range) div 2^32 for the seed 134775814 * 134775813 + 1 mod 2^32.
    const uint32_t next = 134775814u * 134775813u + 1u;
    EXPECT_EQ(g.Draw(1000), static_cast<uint32_t>((uint64_t{next} * 1000) >> 32));
}

TEST(MakeRandomNumber, GivesTheSameFirstSamplesAfterEveryStart) {
    for (int run = 0; run < 2; ++run) {
        number::WordingState state;
        number::RandomGenerator g;
        std::vector<std::string> samples;
        for (int i = 0; i < 5; ++i)
            samples.push_back(number::MakeRandomNumber(state, g));
        EXPECT_EQ(samples, (std::vector<std::string>{"20", "2594031", "30370300035", "26571826676", "302"}));
    }
}

TEST(MakeRandomNumber, KeepsItsInvariantsOverManySamples) {
    number::WordingState state;
    number::RandomGenerator g;
    bool sawNoZero = false;
    std::vector<int> mostZeros(13, 0);  // by length
    for (int i = 0; i < 20000; ++i) {
        const std::string s = number::MakeRandomNumber(state, g);
        const int n = static_cast<int>(s.size());
        ASSERT_GE(n, 2);
        ASSERT_LE(n, 12);
        ASSERT_NE(s[0], '0') << s;
        ASSERT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) << s;
        ASSERT_LE(Zeros(s), (2 * n + 1) / 3) << s;
        sawNoZero = sawNoZero || Zeros(s) == 0;
        mostZeros[n] = std::max(mostZeros[n], Zeros(s));
    }
    EXPECT_TRUE(sawNoZero);
    // The zeros kept reach two thirds of the length rounded to the nearest, at every length:
    // 4 digits keep up to 3 zeros ("1000"), 7 up to 5, 10 up to 7.
    const std::vector<int> expected = {0, 0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8};
    EXPECT_EQ(mostZeros, expected);
}

TEST(MakeRandomNumber, ClearsGroupWordedAndLetsEventsRunBetweenSteps) {
    number::WordingState state;
    state.GroupWorded = true;
    number::RandomGenerator g;
    number::MakeRandomNumber(state, g);  // "20": no step, so no events
    int events = 0;
    const std::string s = number::MakeRandomNumber(state, g, [&] { ++events; });
    EXPECT_EQ(s, "2594031");
    EXPECT_FALSE(state.GroupWorded);
    EXPECT_GE(events, 5);  // five replacements, each after at least one search step
}

TEST(MakeRandomNumber, AConversionInBetweenEndsEverySearchAtItsFirstDraw) {
    // Same draws with and without a conversion, as long as every first draw hits a "0";
    // with the flag set, a search never draws again.
    number::WordingState state;
    number::RandomGenerator g, reference;
    number::MakeRandomNumber(state, g);
    number::MakeRandomNumber(state, reference);
    int steps = 0;
    const std::string s = number::MakeRandomNumber(state, g, [&] {
        ++steps;
        number::NumberToWords(state, "1", [](const std::string &) {});
    });
    EXPECT_TRUE(state.GroupWorded);
    // n = 7 and m = 1: five replacements of exactly one search draw each.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(s.size(), 7u);
    // Without the conversion the generator draws more to find free places.
    int freeSteps = 0;
    number::MakeRandomNumber(state, reference, [&] { ++freeSteps; });
    EXPECT_GT(freeSteps, steps);
}

}  // namespace
