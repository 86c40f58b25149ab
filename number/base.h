#pragma once
// What every form of Belvrano's wording shares: the options it reads, the
// buffer the caller gives it to write into, and the result it gives.
// Texts are UTF-8. No form allocates memory, throws, or keeps any state: each
// may run in many threads at once, each thread with a buffer of its own.

#include <cstddef>
#include <optional>
#include <string_view>

namespace belvrano {

// Most digits a number may have to be worded, leading zeros included.
inline constexpr int MaxDigits = 60;

// The spelling words and messages are written in.
enum class Spelling {
    Standard,
    Swiss  // every "ß" written "ss"
};

// The currency of an amount.
enum class Currency {
    Euro,    // Euro and Cent
    Franken  // Franken and Rappen
};

// How a form writes; each form reads the options that concern it.
struct Options {
    Spelling spelling = Spelling::Standard;
    // Amounts only: the currency; when not given, the one the text names, else Euro.
    std::optional<Currency> currency;
};

// Where a form writes the words of one text.
struct Buffer {
    // The most bytes a result takes: the longest wording of 60 digits, or the longest reason.
    static constexpr std::size_t MaxSize = 2048;
    // Bytes behind a result that a form may overwrite while it copies words in whole blocks.
    static constexpr std::size_t Slack = 32;

    char bytes[MaxSize + Slack];
};

// What a form gives for a text: its words, or why it did not word the text.
// Both refer to the buffer that the form wrote into, and live as long as it does.
class Result {
public:
    constexpr Result(bool ok, std::string_view text) : text_(text), ok_(ok) {}

    // Whether the text was worded (read, for words back to digits).
    constexpr bool ok() const { return ok_; }
    // The words, empty when the text was not worded.
    constexpr std::string_view words() const { return ok_ ? text_ : std::string_view(); }
    // Why the text was not worded, in German, as one line; empty when it was.
    constexpr std::string_view reason() const { return ok_ ? std::string_view() : text_; }

private:
    std::string_view text_;
    bool ok_;
};

}  // namespace belvrano
