#pragma once
// The wording engine: writes a whole number of up to 60 digits as German words
// and hands the result, line by line, to a sink that the caller provides.
// Texts are UTF-8; lengths are counted in characters, so "ü" counts as one.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace number {

// State that a conversion shares with the random sample generator of the same window.
struct WordingState {
    bool GroupWorded = false;  // set by every HundredsToWords, cleared by MakeRandomNumber
};

// Receives one finished line; may throw to refuse it, which ends the conversion.
using LineSink = std::function<void(const std::string &line)>;

// Longest line that the line assembly builds, in characters.
inline constexpr int MaxLineLength = 254;
// Most digits a number may have to be worded.
inline constexpr int MaxDigits = 60;

// Words a value from 0 to 999 ("" for 0, "ERROR" above 999); sets state.GroupWorded.
std::string HundredsToWords(WordingState &state, int16_t value);

// The value of a string of decimal digits.
int16_t DigitsToValue(std::string_view digits);

// Words the digits of text (every other character is a grouping mark) and hands
// the wording lines to sink: at least one line, at most four.
void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink);

// Number of characters (UTF-8 code points) in text.
int CharacterCount(std::string_view text);

}  // namespace number
