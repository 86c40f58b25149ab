#pragma once
// What the fuzz targets share: a check that stops the run with a message,
// a UTF-8 test of our own to compare against, and in-memory streams for the filter.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// Marks a function of the harness itself, whose branches the fuzzer need not follow: with many
// bytes to compare, tracing them would cost more than the code under test.
#if defined(__clang__)
#define BELVRANO_FUZZ_HARNESS __attribute__((no_sanitize("coverage")))
#else
#define BELVRANO_FUZZ_HARNESS
#endif

namespace fuzz {

// Stops the run with a message when a property does not hold; libFuzzer keeps the input.
inline void Require(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "Eigenschaft verletzt: %s\n", what);
        std::abort();
    }
}

// True when bytes are well-formed UTF-8 (Unicode table 3-7), written straight from the table.
BELVRANO_FUZZ_HARNESS inline bool IsUtf8(std::string_view bytes) {
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const auto inRange = [&](std::size_t k, unsigned lo, unsigned hi) {
        return k < bytes.size() && at(k) >= lo && at(k) <= hi;
    };
    while (i < bytes.size()) {
        const unsigned b = at(i);
        std::size_t n = 0;
        if (b <= 0x7F) {
            n = 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = inRange(i + 1, 0x80, 0xBF) ? 2 : 0;
        } else if (b == 0xE0) {
            n = inRange(i + 1, 0xA0, 0xBF) && inRange(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if ((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) {
            n = inRange(i + 1, 0x80, 0xBF) && inRange(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (b == 0xED) {
            n = inRange(i + 1, 0x80, 0x9F) && inRange(i + 2, 0x80, 0xBF) ? 3 : 0;
        } else if (b == 0xF0) {
            n = inRange(i + 1, 0x90, 0xBF) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF) ? 4 : 0;
        } else if (b >= 0xF1 && b <= 0xF3) {
            n = inRange(i + 1, 0x80, 0xBF) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF) ? 4 : 0;
        } else if (b == 0xF4) {
            n = inRange(i + 1, 0x80, 0x8F) && inRange(i + 2, 0x80, 0xBF) && inRange(i + 3, 0x80, 0xBF) ? 4 : 0;
        }
        if (n == 0) {
            return false;
        }
        i += n;
    }
    return true;
}

// True when text is one clean line: well-formed UTF-8 without any control character (C0, DEL, C1),
// so also without a line break.
BELVRANO_FUZZ_HARNESS inline bool IsOneLine(std::string_view text) {
    if (!IsUtf8(text)) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F ||
            (b == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
            return false;
        }
    }
    return true;
}

// The decimal digits of text, in their order.
BELVRANO_FUZZ_HARNESS inline std::string DigitsOf(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

// Digits without their leading zeros ("0" for zeros only).
BELVRANO_FUZZ_HARNESS inline std::string WithoutLeadingZeros(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : std::string(digits.substr(first));
}

// The text with every "ß" written "ss", written here apart from the engine's own.
BELVRANO_FUZZ_HARNESS inline std::string WithSs(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + 1 < text.size() && text[i] == '\xC3' && text[i + 1] == '\x9F') {
            out += "ss";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// True when bytes are well-formed UTF-8 that may stop inside its last character, as an output cut off when full does.
BELVRANO_FUZZ_HARNESS inline bool IsUtf8Prefix(std::string_view bytes) {
    for (std::size_t cut = 0; cut <= 3 && cut <= bytes.size(); ++cut) {
        const std::string_view kept = bytes.substr(0, bytes.size() - cut);
        const bool cutAtLead = cut == 0 || static_cast<unsigned char>(bytes[kept.size()]) >= 0xC2;
        if (cutAtLead && IsUtf8(kept)) {
            return true;
        }
    }
    return false;
}

// Number of code points in well-formed UTF-8: the bytes that do not continue a character.
BELVRANO_FUZZ_HARNESS inline int CodePoints(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Gives a stream a buffer of its own: the C library would allocate one of 8 KB on the first
// read or write, which costs more than a short run itself. A small buffer also makes a stream
// fill it and go on many times within a few hundred bytes, as a larger one does on a large file.
template <std::size_t Size>
inline void UseBuffer(std::FILE *file, char (&buffer)[Size]) {
    Require(std::setvbuf(file, buffer, _IOFBF, Size) == 0, "setvbuf");
}

// A write-only stream into a string that fails like a full disk once it holds limit bytes.
class MemoryOutput {
public:
    explicit MemoryOutput(std::size_t limit = SIZE_MAX) : limit_(limit) {
        static const cookie_io_functions_t functions = {nullptr, &MemoryOutput::Write, nullptr, nullptr};
        file_ = fopencookie(this, "w", functions);
        Require(file_ != nullptr, "fopencookie");
        UseBuffer(file_, buffer_);
    }
    ~MemoryOutput() {
        if (file_ != nullptr) {
            std::fclose(file_);
        }
    }
    MemoryOutput(const MemoryOutput &) = delete;
    MemoryOutput &operator=(const MemoryOutput &) = delete;

    std::FILE *file() const { return file_; }

    // What was written; closes the stream first, so that nothing stays in its buffer.
    const std::string &Close() {
        if (file_ != nullptr) {
            std::fclose(file_);
            file_ = nullptr;
        }
        return text_;
    }

private:
    static ssize_t Write(void *cookie, const char *data, std::size_t size) {
        auto *self = static_cast<MemoryOutput *>(cookie);
        const std::size_t room = self->limit_ - self->text_.size();
        if (room == 0) {
            errno = ENOSPC;
            return -1;
        }
        const std::size_t n = size < room ? size : room;
        self->text_.append(data, n);
        return static_cast<ssize_t>(n);
    }

    std::size_t limit_;
    std::string text_;
    char buffer_[256];
    std::FILE *file_ = nullptr;
};

}  // namespace fuzz
