// The general path of the core: the digits of any text, laid out through the
// line assembly. It words every number the fast path words, and the rest.
#include "number/core.h"

namespace number {
namespace {

// The pieces of the general path: a group's words as one piece, so that a line
// breaks before or after them, never inside; its scale name as another.
class LinePieces {
public:
    explicit LinePieces(LineBuffer &buffer) : buffer_(buffer) {}

    void Group(const ShortSlot &hundreds, const Slot &end) {
        Slot words;
        std::memcpy(words.text.data(), hundreds.text.data(), hundreds.size);
        std::memcpy(words.text.data() + hundreds.size, end.text.data(), end.size);
        words.size = static_cast<uint8_t>(hundreds.size + end.size);
        words.characters = static_cast<uint8_t>(hundreds.characters + end.characters);
        buffer_.AddPiece(words);
    }
    void Scale(const Slot &name) { buffer_.AddPiece(name); }
    void Drop(std::size_t bytes) { buffer_.Drop(bytes); }
    void Add(const ShortSlot &text) { buffer_.AddPiece(MakeSlot(text.view())); }

private:
    LineBuffer &buffer_;
};

}  // namespace

void ReadDigits(std::string_view text, Digits &digits) {
    char *const first = digits.bytes.data();
    std::size_t count = 0;
    const char *at = text.data();
    const char *const end = at + text.size();
    // Eight characters at once while they are all digits: a byte is one when its
    // high half is 3 and adding 6 leaves it so.
    constexpr uint64_t High = 0xF0F0F0F0F0F0F0F0u, Threes = 0x3030303030303030u, Sixes = 0x0606060606060606u;
    while (end - at >= 8 && count + 8 <= MaxDigits) {
        uint64_t eight;
        std::memcpy(&eight, at, 8);
        if ((eight & High) != Threes || ((eight + Sixes) & High) != Threes) {
            break;
        }
        std::memcpy(first + count, at, 8);
        count += 8;
        at += 8;
    }
    digits.tooMany = false;
    for (; at != end; ++at) {
        const char c = *at;
        if (static_cast<unsigned char>(c - '0') <= 9) {
            if (count == MaxDigits) {
                digits.tooMany = true;
                break;
            }
            first[count++] = c;
        }
    }
    digits.count = static_cast<int>(count);
}

bool LayDigits(const Layout &layout, const char *digits, int count, LineBuffer &buffer) {
    LinePieces pieces(buffer);
    const Lowest lowest = LayGroups(layout, digits, count, pieces);
    if (lowest.value == 0) {
        buffer.AddPiece(layout.zero);
    } else {
        EndWords(layout, lowest, pieces);
    }
    buffer.AddPiece(EndMark);
    return lowest.value != 0;
}

void LayMessage(const Slot &message, LineBuffer &buffer) {
    buffer.AddPiece(message);
    buffer.AddPiece(EndMark);
}

Written WriteText(const Layout &layout, std::string_view text, Room room) {
    Digits digits;
    ReadDigits(text, digits);
    if (digits.count == 0 || digits.tooMany) {
        LineBuffer buffer(room, layout.lineLength);
        LayMessage(digits.count == 0 ? layout.words->noDigit : layout.words->tooMany, buffer);
        return {buffer.End(), false};
    }
    return WriteDigits(layout, digits.Text(), room);
}

}  // namespace number
