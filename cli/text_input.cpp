#include "cli/text_input.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace cli {
namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes that Windows-1252
// leaves undefined keep their own value, so every byte stands for one character.
constexpr std::array<char32_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// True when no byte has its high bit set: eight bytes at a time, the last
// ones read as overlapping words of eight, four, two or one.
bool IsAscii(std::string_view bytes) {
    const char *at = bytes.data();
    const std::size_t size = bytes.size();
    const auto word = [](const char *from, auto zero) {
        decltype(zero) value;
        std::memcpy(&value, from, sizeof value);
        return static_cast<uint64_t>(value);
    };
    uint64_t any = 0;
    if (size >= 8) {
        for (std::size_t i = 0; i + 8 <= size; i += 8)
            any |= word(at + i, uint64_t{});
        any |= word(at + size - 8, uint64_t{});
    } else if (size >= 4) {
        any = word(at, uint32_t{}) | word(at + size - 4, uint32_t{});
    } else if (size >= 2) {
        any = word(at, uint16_t{}) | word(at + size - 2, uint16_t{});
    } else if (size == 1) {
        any = word(at, uint8_t{});
    }
    return (any & 0x8080808080808080u) == 0;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) {
        return true;
    }
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII, eight bytes at a time, to the first byte beyond it.
        if (bytes.size() - i >= 8) {
            uint64_t eight;
            std::memcpy(&eight, bytes.data() + i, 8);
            const uint64_t high = eight & 0x8080808080808080u;
            if (high == 0) {
                i += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little)
                i += static_cast<std::size_t>(std::countr_zero(high) / 8);
        }
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // Two bytes, as the letters of Latin-1 are: never overlong from 0xC2 on.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < bytes.size() &&
            (static_cast<unsigned char>(bytes[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        int more;
        char32_t c;
        if (b >= 0xC2 && b <= 0xDF) {
            more = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            more = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            more = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        if (i + more >= bytes.size()) {
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            const auto t = static_cast<unsigned char>(bytes[i + k]);
            if ((t & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (t & 0x3F);
        }
        const bool overlong = (more == 2 && c < 0x800) || (more == 3 && c < 0x10000);
        if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
            return false;
        }
        i += more + 1;
    }
    return true;
}

std::string ToUtf8(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    return Windows1252ToUtf8(bytes);
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? High[b - 0x80] : char32_t{b});
    }
    return out;
}

}  // namespace cli
