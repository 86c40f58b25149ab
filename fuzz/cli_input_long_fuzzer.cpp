// The filter's input with a line far longer than any buffer of the filter: the
// first line of a short input repeated to at least 64 KB, then the rest, LF or
// CR LF, with or without echo, compared line for line with the engine. Each run
// takes thousands of times as long as one of cli_input_fuzzer, which fuzzes the
// decoding of ordinary lines at full speed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "filter_stream.h"

namespace {

constexpr std::size_t kLongLine = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The first byte: bit 0 echo, bit 1 every LF written as CR LF; then at most 15 bytes, whose first line is repeated.
    if (size < 2 || size > 16 || data[1] == '\n') {
        return -1;
    }
    const std::uint8_t mode = data[0];
    std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    const std::string_view first = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(first.size());

    static std::string input;  // kept from run to run, so that its buffer is not made anew each time
    input.clear();
    while (input.size() < kLongLine) {
        input += first;
    }
    fuzz::AppendLines(input, rest, (mode & 2) != 0);
    fuzz::CheckStream(input, (mode & 1) != 0);
    return 0;
}
