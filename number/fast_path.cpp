// The fast path of the core, behind the one entry WriteDigits: digits whose
// words are known to fit their line are written as whole slots, 16 or 32 bytes
// at once, without counting characters, from tables small enough to stay in
// the first-level cache while the output streams through it. Everything else
// takes the general path, which words every number the same way.
#include <algorithm>

#include "number/core.h"

namespace number {
namespace {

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

}  // namespace

Written WriteDigits(const Layout &layout, PaddedText digits, Room room) {
    const std::size_t count = digits.size();
    const std::size_t fast = layout.lineLength == 0 ? MaxDigits : 3 * ShortGroups;
    if (count - 1 < fast) [[likely]] {
        SlotStream stream(room.begin());
        const Lowest lowest = LayGroups(layout, digits.data(), static_cast<int>(count), stream);
        if (lowest.value == 0) [[unlikely]] {
            stream.Add(layout.zero);  // the groups of 0 wrote nothing
        } else {
            EndWords(layout, lowest, stream);
        }
        return {stream.End(), true};
    }
    LineBuffer buffer(room, layout.lineLength);
    if (count == 0 || count > MaxDigits) {
        LayMessage(count == 0 ? layout.words->noDigit : layout.words->tooMany, buffer);
        return {buffer.End(), false};
    }
    LayDigits(layout, digits.data(), static_cast<int>(count), buffer);
    return {buffer.End(), true};
}

}  // namespace number
