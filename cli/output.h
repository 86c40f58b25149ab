#pragma once
// The filter's output: what it writes collected in a block of its own and
// handed to the stream in large pieces.

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace cli {

// Thrown when the output cannot be written; a closed pipe ends the filter quietly.
struct WriteFailed {
    int error;
};

// Why a read or a write failed, in German whatever the locale (strerror follows it).
std::string Reason(int error, const char *stream);

// A block of the given size, made at the first call for the thread and handed
// out again at every later call with the same tag. A command runs once per
// process, but the tests and the fuzz targets run it many times, and making and
// zeroing its 1.5 MB of buffers anew for each run was most of their time. The
// block is zeroed once, so that no byte of it is ever undefined.
template <class Tag, std::size_t Size>
char *ReusedBlock() {
    static thread_local const std::unique_ptr<char[]> block(new char[Size]());
    return block.get();
}

// Collects what the filter writes in a buffer of its own and hands it to the
// stream in large blocks: when the buffer is full, before the filter waits for
// more input, and at the end. A line-buffered stream (a terminal) is handed
// each line as it ends. One Output at a time: its buffer is the thread's one.
class Output {
public:
    explicit Output(std::FILE *out);

    void Line(std::string_view text) {
        if (text.size() < Capacity - size_) [[likely]] {
            std::memcpy(buffer_ + size_, text.data(), text.size());
            size_ += text.size();
            buffer_[size_++] = '\n';
        } else {
            Text(text);
            Text("\n");
        }
        if (eachLine_) {
            HandOver();
        }
    }

    void Text(std::string_view text);

    // Where the next size bytes may be written; Wrote says where they end.
    char *Room(std::size_t size) {
        if (size > Capacity - size_) [[unlikely]] {
            HandOver();
        }
        return buffer_ + size_;
    }

    // Where the room that Room hands out ends, and whether each line is handed over at once.
    char *Limit() const { return buffer_ + Capacity; }
    bool EachLine() const { return eachLine_; }

    void Wrote(const char *end) {
        size_ = static_cast<std::size_t>(end - buffer_);
        if (eachLine_) {
            HandOver();
        }
    }

    // Hands what is collected to the stream.
    void HandOver();
    // Hands it over and flushes the stream.
    void Finish();

private:
    static constexpr std::size_t Capacity = std::size_t{1} << 18;

    void Write(std::string_view text);

    std::FILE *out_;
    bool eachLine_;
    char *buffer_;
    std::size_t size_ = 0;
};

}  // namespace cli
