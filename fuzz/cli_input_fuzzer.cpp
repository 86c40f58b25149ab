// The filter's input: the UTF-8 test and the Windows-1252 reading of a text on
// their own, and a whole stream through the filter (UTF-8 or Windows-1252, LF or
// CR LF), compared line for line with the engine. Lines far longer than any
// buffer of the filter have a target of their own (cli_input_long_fuzzer).

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "checks.h"
#include "cli/text_input.h"
#include "filter_stream.h"
#include "toolkit/cp1252.h"

namespace {

void CheckDecoding(std::string_view bytes) {
    const bool valid = cli::IsValidUtf8(bytes);
    fuzz::Require(valid == fuzz::IsUtf8(bytes), "IsValidUtf8 as the UTF-8 table says");
    const std::string text = cli::ToUtf8(bytes);
    if (valid) {
        fuzz::Require(text == bytes, "valid UTF-8 stays as it is");
    } else {
        fuzz::Require(fuzz::IsUtf8(text), "Windows-1252 read as valid UTF-8");
        const QByteArray cp1252 =
            toolkit::fromCp1252(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))).toUtf8();
        fuzz::Require(text == std::string_view(cp1252.constData(), static_cast<std::size_t>(cp1252.size())),
                      "each byte the Windows-1252 character the text area uses");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte: bit 0 echo, bit 1 every LF written as CR LF; the others are not used.
    const std::uint8_t mode = data[0];
    const std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    CheckDecoding(rest);

    static std::string input;  // kept from run to run, so that its buffer is not made anew each time
    input.clear();
    fuzz::AppendLines(input, rest, (mode & 2) != 0);
    fuzz::CheckStream(input, (mode & 1) != 0);
    return 0;
}
