#pragma once
// Inside the engine: the reasons and messages of the forms, written into the
// room of a result. A reason quotes the text it is about in „“, in at most
// QuotedCharacters characters, so that none is longer than a result may be.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "number/base.h"
#include "number/slack.h"

namespace number {

// Appends texts to a room, never past the end of a result; what would pass it is left out.
class TextOut {
public:
    explicit TextOut(Room room) : at_(room.begin()), end_(room.end()) {}
    TextOut(char *at, Room room) : at_(at), end_(room.end()) {}

    TextOut &operator<<(std::string_view text) {
        const std::size_t size = text.size() < Left() ? text.size() : Left();
        std::memcpy(at_, text.data(), size);
        at_ += size;
        return *this;
    }
    TextOut &operator<<(char c) { return *this << std::string_view(&c, 1); }

    char *End() const { return at_; }

private:
    std::size_t Left() const { return static_cast<std::size_t>(end_ - at_); }

    char *at_;
    const char *end_;
};

// The length of the well-formed UTF-8 sequence at text[at], with its code point
// in code; 0 for a byte that starts none.
std::size_t DecodeAt(std::string_view text, std::size_t at, char32_t &code);

// Which characters a quote writes as their code points.
enum class Escaped {
    // all but printable ASCII and the letters of the number words (äöüÄÖÜßẞ):
    // a word that looks like a number word shows what makes it none
    OutsideNumberWords,
    // the characters that do not show what they are: control and format
    // characters, line breaks, and every blank but the plain one
    Invisible
};

// Writes a part of an outside text as a reason quotes it: in „“, at most its
// first QuotedCharacters characters (then "…"), and the characters that
// escaped says written as their code points, \u200B; bytes that are no UTF-8
// as \xFF; in the Swiss spelling with each "ß" as "ss". No control character
// or line break reaches a message this way.
inline constexpr int QuotedCharacters = 40;
void Quote(TextOut &out, std::string_view text, Escaped escaped = Escaped::OutsideNumberWords,
           belvrano::Spelling spelling = belvrano::Spelling::Standard);

// Longest text that Quote writes: 40 characters of up to ten bytes (\U0010FFFF), "…" and the quotes.
inline constexpr std::size_t MaxQuoteSize = QuotedCharacters * 10 + 3 * 3;

}  // namespace number
