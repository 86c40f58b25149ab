// The general path of the core: the digits of any text, laid out through the
// line assembly. It words every number the fast path words, and the rest.
#include "number/core.h"

#include "number/fast_path.h"

namespace number {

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

void LayMessage(const Message &message, LineBuffer &buffer) {
    buffer.AddMessage(message.view());
}

Written WriteDigitsGenerally(const Layout &layout, PaddedText digits, Room room) {
    LineBuffer buffer(room, layout.lineLength);
    if (digits.size() == 0 || digits.size() > MaxDigits) {
        LayMessage(digits.size() == 0 ? layout.noDigit : layout.tooMany, buffer);
        return {buffer.End(), false};
    }
    LayDigits(layout, digits.data(), static_cast<int>(digits.size()), buffer);
    return {buffer.End(), true};
}

Written WriteAnyText(const Layout &layout, std::string_view text, Room room) {
    Digits digits;
    ReadDigits(text, digits);
    if (digits.count == 0 || digits.tooMany) {
        LineBuffer buffer(room, layout.lineLength);
        LayMessage(digits.count == 0 ? layout.noDigit : layout.tooMany, buffer);
        return {buffer.End(), false};
    }
    return WriteDigits(layout, digits.Text(), room);
}

}  // namespace number
