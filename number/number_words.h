#pragma once
// Inside the engine: the wording of the window's format as the window uses
// it, in the design's names. A whole number of up to 60 digits is written as
// German words and handed, line by line, to a sink that the caller provides.
// Texts are UTF-8; lengths are counted in characters, so "ü" counts as one.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "number/base.h"

namespace number {

// State that a conversion shares with the random sample generator of the same window.
struct WordingState {
    bool GroupWorded = false;  // set by every HundredsToWords, cleared by MakeRandomNumber
};

// Receives one finished line; may throw to refuse it, which ends the conversion.
// Refers to a callable taking std::string_view or const std::string &, for the
// one call it is passed to; it owns nothing.
class LineSink {
public:
    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, LineSink> && std::invocable<F &, std::string_view>) LineSink(F &&f)
        : callable_(Address(f)), call_(&CallWithView<std::remove_reference_t<F>>) {}

    template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, LineSink> && !std::invocable<F &, std::string_view> &&
             std::invocable<F &, const std::string &>) LineSink(F &&f)
        : callable_(Address(f)), call_(&CallWithString<std::remove_reference_t<F>>) {}

    void operator()(std::string_view line) const { call_(callable_, line); }

private:
    template <class F>
    static void *Address(F &f) {
        return const_cast<void *>(static_cast<const void *>(std::addressof(f)));
    }
    template <class F>
    static void CallWithView(void *f, std::string_view line) {
        (*static_cast<F *>(f))(line);
    }
    template <class F>
    static void CallWithString(void *f, std::string_view line) {
        StringLine text(line);
        (*static_cast<F *>(f))(text.get());
    }

    // The line as a std::string, in storage kept for the thread, so that
    // handing it over allocates nothing once the first line was handed.
    class StringLine {
    public:
        explicit StringLine(std::string_view line);
        ~StringLine();
        StringLine(const StringLine &) = delete;
        StringLine &operator=(const StringLine &) = delete;
        const std::string &get() const { return *text_; }

    private:
        std::string *text_;
        std::string own_;  // for a line handed over while another one is
    };

    void *callable_;
    void (*call_)(void *, std::string_view);
};

// Longest line that the line assembly builds, in characters.
inline constexpr int MaxLineLength = 254;
// Most digits a number may have to be worded.
inline constexpr int MaxDigits = belvrano::MaxDigits;

// Words a value from 0 to 999 ("" for 0, "ERROR" outside); sets state.GroupWorded.
// The text is constant and lives as long as the program.
std::string_view HundredsToWords(WordingState &state, int16_t value);

// The value of a string of decimal digits.
int16_t DigitsToValue(std::string_view digits);

// Words the digits of text (every other character is a grouping mark) and hands
// the wording lines to sink: at least one line, at most four.
void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink);

// Number of characters (UTF-8 code points) in text.
int CharacterCount(std::string_view text);

}  // namespace number
