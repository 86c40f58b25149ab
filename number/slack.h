#pragma once
// Inside the engine: the room around a text that its fast writers and readers
// use. They copy words 16 or 32 bytes at a time, whatever a word's size, and
// read a line's digits 32 bytes at a time, whatever the line's length; the
// bytes past the end that they write are overwritten or left unused, the bytes
// they read there are never used. The two types below carry that room, so a
// text without it cannot reach them.

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "number/base.h"

namespace number {

// Bytes past the end of what they write or read that the fast writers and readers may touch.
inline constexpr std::size_t Slack = belvrano::Buffer::Slack;

// A text in a block from which the Slack bytes behind its end may be read.
class PaddedText {
public:
    // The text from begin to end, in a block that may be read up to limit, Slack bytes behind end at least.
    PaddedText(const char *begin, const char *end, const char *limit) : begin_(begin), end_(end) {
        if (limit - end < static_cast<std::ptrdiff_t>(Slack) || end < begin)
            std::abort();  // a caller without the room: never so in this program
    }

    const char *data() const { return begin_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    std::string_view view() const { return {begin_, size()}; }

    // The text from at, a place in it, to its end; and its first count bytes: both in the same block.
    PaddedText From(const char *at) const { return PaddedText(at, end_); }
    PaddedText First(std::size_t count) const { return PaddedText(begin_, begin_ + count); }

private:
    PaddedText(const char *begin, const char *end) : begin_(begin), end_(end) {}

    const char *begin_;
    const char *end_;
};

// Where a form writes one result: Buffer::MaxSize bytes, and Slack behind them.
class Room {
public:
    static constexpr std::size_t Size = belvrano::Buffer::MaxSize + Slack;

    explicit Room(belvrano::Buffer &buffer) : begin_(buffer.bytes) {}
    // The bytes from begin to limit, which must be Size at least.
    Room(char *begin, const char *limit) : begin_(begin) {
        if (limit - begin < static_cast<std::ptrdiff_t>(Size))
            std::abort();  // a caller without the room: never so in this program
    }

    char *begin() const { return begin_; }
    // Where a result must end at the latest.
    const char *end() const { return begin_ + belvrano::Buffer::MaxSize; }

private:
    char *begin_;
};

}  // namespace number
