#pragma once
// Inside the engine: the fast path of the core, behind the one entry
// WriteDigits. Digits whose words are known to fit their line are written as
// whole slots, 16 or 32 bytes at once, without counting characters, from tables
// small enough to stay in the first-level cache while the output streams
// through it. Everything else takes the general path (core.cpp), which words
// every number the same way. It stands in a header, so that a caller's loop
// over many numbers (zahlwort's lines) keeps it inline. Texts of one or two
// digits may skip even that: their whole results stand in tables that the
// compiler fills by laying each out (ShortResults).

#include <algorithm>

#include "number/core.h"

namespace number {
namespace fast {

// Numbers of up to ShortGroups groups fit on one line of the window's format
// whatever their digits; one-line layouts fit every number.
constexpr int ShortGroups = 6;

// The most characters that a number of the given count of groups can take in the window's lines.
constexpr int MostCharacters(int groups) {
    int most = 0;
    for (int value = 0; value < 1000; ++value)
        most = std::max(most, static_cast<int>(WordsOf(value).characters));
    int total = groups * most;
    for (int index = 1; index < groups; ++index)
        total += std::max(ScaleName(Names::Window, index, 1).characters, ScaleName(Names::Window, index, 2).characters);
    return total;
}
static_assert(MostCharacters(ShortGroups) <= MaxLineLength, "a short number must fit on one line");

// The pieces of the fast path, written where they stand.
class SlotStream {
public:
    explicit SlotStream(char *out) : out_(out) {}

    void Group(const ShortSlot &hundreds, const Slot &end) {
        std::memcpy(out_, &hundreds, sizeof(ShortSlot));
        out_ += hundreds.size;
        std::memcpy(out_, &end, sizeof(Slot));
        out_ += end.size;
    }
    // Every scale name fits the first 16 bytes of its slot.
    void Scale(const Slot &name) {
        std::memcpy(out_, &name, 16);
        out_ += name.size;
    }
    void Drop(std::size_t bytes) { out_ -= bytes; }
    void Add(const ShortSlot &text) {
        std::memcpy(out_, &text, sizeof(ShortSlot));
        out_ += text.size;
    }
    void Add(const Slot &text) {
        std::memcpy(out_, &text, sizeof(Slot));
        out_ += text.size;
    }
    char *End() const { return out_; }

private:
    char *out_;
};

constexpr bool ScaleNamesFitSixteenBytes() {
    for (const Names names : {Names::Window, Names::Dictionary, Names::OneWord}) {
        for (int index = 0; index < MaxGroups; ++index) {
            if (ScaleName(names, index, 2).size > 16 || ScaleName(names, index, 1).size > 16)
                return false;
        }
    }
    return true;
}
static_assert(ScaleNamesFitSixteenBytes());

}  // namespace fast

// Writes digits in layout to room: the fast path where the words are known to
// fit, the general path otherwise, the message for no digit or too many.
[[gnu::always_inline]] inline Written WriteDigits(const Layout &layout, PaddedText digits, Room room) {
    using namespace fast;
    const std::size_t count = digits.size();
    const std::size_t fast = layout.lineLength == 0 ? MaxDigits : 3 * ShortGroups;
    if (count - 1 < fast) [[likely]] {
        SlotStream stream(room.begin());
        LayNumber(layout, digits.data(), static_cast<int>(count), stream);
        return {stream.End(), true};
    }
    return WriteDigitsGenerally(layout, digits, room);
}

// A text of up to ShortText bytes copied to where the fast path may read past it.
constexpr std::size_t ShortText = 32;
struct PaddedCopy {
    alignas(16) std::array<char, ShortText + Slack> bytes;
    std::size_t size;

    PaddedText Text() const { return {bytes.data(), bytes.data() + size, bytes.data() + bytes.size()}; }
};

// Whether text is 1 to ShortText decimal digits, copied to copy. A text of up
// to seven is put together in one word from two loads that overlap and stored
// once, so that the four bytes the layout reads first come from one store; a
// longer one moves as two words of eight or sixteen bytes that overlap. Each
// eight bytes are checked at once. The bytes behind the digits are left as they are: the
// fast path never uses them.
[[gnu::always_inline]] inline bool ShortDigits(std::string_view text, PaddedCopy &copy) {
    const std::size_t size = text.size();
    if (size - 1 >= ShortText)
        return false;
    char *const to = copy.bytes.data();
    const char *const from = text.data();
    // A byte is a digit when its high half is 3 and adding 6 leaves it so.
    constexpr uint64_t High = 0xF0F0F0F0F0F0F0F0u, Threes = 0x3030303030303030u, Sixes = 0x0606060606060606u;
    const auto wrong = [](uint64_t eight) { return ((eight & High) ^ Threes) | (((eight + Sixes) & High) ^ Threes); };
    const auto load = [from]<class Word>(Word, std::size_t at) {
        Word word;
        std::memcpy(&word, from + at, sizeof(Word));
        return uint64_t{word};
    };
    copy.size = size;
    if (size >= 16) {
        std::array<char, 16> first, last;
        std::memcpy(&first, from, 16);
        std::memcpy(&last, from + size - 16, 16);
        std::memcpy(to, &first, 16);
        std::memcpy(to + size - 16, &last, 16);
        uint64_t bad = 0;
        for (const std::array<char, 16> &word : {first, last}) {
            for (std::size_t at = 0; at < 16; at += 8) {
                uint64_t eight;
                std::memcpy(&eight, word.data() + at, 8);
                bad |= wrong(eight);
            }
        }
        return bad == 0;
    }
    if (size >= 8) {
        const uint64_t first = load(uint64_t(), 0), last = load(uint64_t(), size - 8);
        std::memcpy(to, &first, 8);
        std::memcpy(to + size - 8, &last, 8);
        return (wrong(first) | wrong(last)) == 0;
    }
    uint64_t word;
    if (size >= 4) {
        word = load(uint32_t(), 0) | load(uint32_t(), size - 4) << 8 * (size - 4);
    } else if (size >= 2) {
        word = load(uint16_t(), 0) | load(uint16_t(), size - 2) << 8 * (size - 2);
    } else {
        word = load(uint8_t(), 0);
    }
    std::memcpy(to, &word, 8);
    return wrong(word | Threes << 8 * size) == 0;  // the bytes behind the digits count as digits
}

// A number's pieces appended to one slot, for a result that fits one.
class SlotPieces {
public:
    constexpr explicit SlotPieces(Slot &slot) : slot_(slot) {}

    constexpr void Group(const ShortSlot &hundreds, const Slot &end) {
        slot_.Append(hundreds.view()).Append(end.view());
    }
    constexpr void Scale(const Slot &name) { slot_.Append(name.view()); }
    constexpr void Drop(std::size_t bytes) { slot_.Drop(bytes); }
    constexpr void Add(const ShortSlot &text) { slot_.Append(text.view()); }
    constexpr void Add(const Slot &text) { slot_.Append(text.view()); }

private:
    Slot &slot_;
};

// The shortest texts, of one or two digits, are the most frequent numbers, and
// reading and laying them out costs more than their words: their whole results
// stand in a table, by value, that the compiler fills with what LayNumber lays
// out for each ("07" is worded as "7").
using ShortResults = std::array<Slot, 100>;

constexpr ShortResults MakeShortResults(const Layout &layout) {
    ShortResults results{};
    for (int value = 0; value < 100; ++value) {
        const char digits[4] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10), '0', '0'};
        SlotPieces pieces(results[value]);
        LayNumber(layout, digits, 2, pieces);
    }
    return results;
}

// The value of text when it is one or two decimal digits, else -1.
[[gnu::always_inline]] inline int ShortValue(std::string_view text) {
    const std::size_t size = text.size();
    if (size - 1 >= 2)
        return -1;
    const unsigned first = static_cast<unsigned char>(text[0]) - unsigned{'0'};  // of one digit: the digit itself
    const unsigned last = static_cast<unsigned char>(text[size - 1]) - unsigned{'0'};
    if (first > 9 || last > 9)
        return -1;
    return static_cast<int>(10 * first * (size - 1) + last);
}

// Writes words, a whole result from a table of short results, to room.
[[gnu::always_inline]] inline Written WriteShort(const Slot &words, Room room) {
    std::memcpy(room.begin(), &words, sizeof(Slot));
    return {room.begin() + words.size, true};
}

// Writes the digits of text in layout to room, or the message for none or too
// many: a short text of digits only the fast way, any other the general way.
[[gnu::always_inline]] inline Written WriteText(const Layout &layout, std::string_view text, Room room) {
    PaddedCopy copy;
    if (ShortDigits(text, copy)) [[likely]]
        return WriteDigits(layout, copy.Text(), room);
    return WriteAnyText(layout, text, room);
}

}  // namespace number
