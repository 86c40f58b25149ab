// The filter's input: the UTF-8 test and the Windows-1252 reading of a text on
// their own, and a whole stream through the filter (UTF-8 or Windows-1252, LF or
// CR LF, lines made very long by repetition), compared line for line with the engine.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "number_words.h"
#include "text_input.h"
#include "toolkit/cp1252.h"
#include "zahlwort.h"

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
            toolkit::fromCp1252(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))).toUtf8();
        fuzz::Require(text == std::string_view(cp1252.constData(), static_cast<std::size_t>(cp1252.size())),
                      "each byte the Windows-1252 character the text area uses");
    }
}

// What the filter must write for a stream: each line (LF ends it, a CR before it goes), echoed and worded.
BELVRANO_FUZZ_HARNESS std::string ModelOutput(std::string_view input, bool echo) {
    std::string out;
    number::WordingState state;
    while (!input.empty()) {
        const std::size_t lf = input.find('\n');
        std::string_view line = input.substr(0, lf);
        input.remove_prefix(lf == std::string_view::npos ? input.size() : lf + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::string text = cli::ToUtf8(line);
        if (echo) {
            out += text + '\n';
        }
        number::NumberToWords(state, text, [&](const std::string &words) { out += words + '\n'; });
    }
    return out;
}

// The stream the mode asks for: LF as CR LF, the first line repeated to a long one.
BELVRANO_FUZZ_HARNESS std::string MakeStream(std::uint8_t mode, std::string_view rest) {
    std::string input;
    const std::size_t lf = rest.find('\n');
    const std::string_view first = rest.substr(0, lf);
    if ((mode >> 2) == 63 && !first.empty() && rest.size() < 16) {
        while (input.size() < 64 * 1024) {
            input += first;
        }
        rest.remove_prefix(first.size());
    }
    for (const char c : rest) {
        if (c == '\n' && (mode & 2) != 0) {
            input += '\r';
        }
        input += c;
    }
    return input;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte: bit 0 echo, bit 1 every LF written as CR LF; bits 2-7 all set, on an input
    // of at most 16 bytes, repeat the first line to at least 64 KB, so that it grows far beyond any
    // buffer of the filter (kept to short inputs, as such runs are slow).
    const std::uint8_t mode = data[0];
    const std::string_view rest(reinterpret_cast<const char *>(data + 1), size - 1);
    CheckDecoding(rest);

    std::string input = MakeStream(mode, rest);
    const bool echo = (mode & 1) != 0;

    std::FILE *in = fmemopen(input.data(), input.size(), "r");
    fuzz::Require(in != nullptr, "fmemopen");
    fuzz::MemoryOutput out;
    fuzz::MemoryOutput err;
    char program[] = "zahlwort";
    char echoOption[] = "--echo";
    char *argv[] = {program, echo ? echoOption : nullptr, nullptr};
    const int status = cli::RunZahlwort(echo ? 2 : 1, argv, in, out.file(), err.file());
    std::fclose(in);
    const std::string &written = out.Close();

    fuzz::Require(status == cli::ExitOk, "a stream in memory is converted with status 0");
    fuzz::Require(err.Close().empty(), "nothing on standard error");
    fuzz::Require(fuzz::IsUtf8(written), "output is valid UTF-8");
    fuzz::Require(written == ModelOutput(input, echo), "each line echoed and worded in turn");
    return 0;
}
