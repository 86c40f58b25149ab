// The design's routines of the wording: a group's words, a group's value, and
// the count of characters. The tables are in tables.h, the layout of a whole
// number in core.h, the window's format in lines.cpp.
#include "number/number_words.h"

#include <algorithm>
#include <array>
#include <string>

#include "number/tables.h"

namespace number {
namespace {

// The words of every value from 0 to 999, made once by the compiler.
constexpr std::array<Slot, 1000> GroupWords = [] {
    std::array<Slot, 1000> table{};
    for (int value = 0; value < 1000; ++value)
        table[value] = WordsOf(value);
    return table;
}();

// Every group's words with its "eins" made "ein" or "eine" fit a slot, in either spelling.
constexpr bool GroupWordsFitASlot() {
    for (const WordTables &words : Words) {
        for (int value = 0; value < 1000; ++value) {
            const int r = value % 100;
            std::size_t end = words.belowHundred[r].size;
            for (const Slot &one : words.ones)
                end = r == 1 ? std::max<std::size_t>(end, one.size) : end;
            if (words.hundreds[value / 100].size + end > sizeof(Slot::text))
                return false;
        }
    }
    return true;
}
static_assert(GroupWordsFitASlot());

constexpr Slot Error = MakeSlot("ERROR");

// The string that LineSink hands over, one per thread, and whether it is handed over now.
struct SpareLine {
    std::string text;
    bool inUse = false;
};
thread_local SpareLine spareLine;

}  // namespace

LineSink::StringLine::StringLine(std::string_view line) {
    if (spareLine.inUse) {
        own_.assign(line);
        text_ = &own_;
    } else {
        spareLine.inUse = true;
        spareLine.text.assign(line);
        text_ = &spareLine.text;
    }
}

LineSink::StringLine::~StringLine() {
    if (text_ == &spareLine.text) {
        spareLine.inUse = false;
    }
}

int CharacterCount(std::string_view text) {
    // Count every byte that does not continue a UTF-8 sequence.
    int continuing = 0;
    for (const char c : text) {
        continuing += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    }
    return static_cast<int>(text.size()) - continuing;
}

std::string_view HundredsToWords(WordingState &state, int16_t value) {
    state.GroupWorded = true;
    if (value < 0 || value > 999) {
        return Error.view();
    }
    return GroupWords[value].view();
}

int16_t DigitsToValue(std::string_view digits) {
    int value = 0;
    // Unrolled, a group of three digits takes no loop at all.
#pragma GCC unroll 3
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(value);
}

}  // namespace number
