#pragma once
// What the two targets of the filter's input share: a stream made from the
// fuzzer's bytes, run through the filter in memory and compared line for line
// with the engine.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "checks.h"
#include "cli/text_input.h"
#include "cli/zahlwort.h"
#include "number/number_words.h"

namespace fuzz {

// What the filter must write for a stream: each line (LF ends it, a CR before it goes), echoed and worded.
BELVRANO_FUZZ_HARNESS inline std::string ModelOutput(std::string_view input, bool echo) {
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
            out += text;
            out += '\n';
        }
        number::NumberToWords(state, text, [&](const std::string &words) {
            out += words;
            out += '\n';
        });
    }
    return out;
}

// Appends bytes to the stream, with every LF written as CR LF when crlf is set.
BELVRANO_FUZZ_HARNESS inline void AppendLines(std::string &stream, std::string_view bytes, bool crlf) {
    if (!crlf) {
        stream += bytes;
        return;
    }
    for (const char c : bytes) {
        if (c == '\n') {
            stream += '\r';
        }
        stream += c;
    }
}

// Runs the filter on the stream (with --echo when echo is set) and checks what it wrote.
inline void CheckStream(std::string &input, bool echo) {
    std::FILE *in = fmemopen(input.data(), input.size(), "r");
    Require(in != nullptr, "fmemopen");
    char inBuffer[256];
    UseBuffer(in, inBuffer);
    MemoryOutput out;
    MemoryOutput err;
    char program[] = "zahlwort";
    char echoOption[] = "--echo";
    char *argv[] = {program, echo ? echoOption : nullptr, nullptr};
    const int status = cli::RunZahlwort(echo ? 2 : 1, argv, in, out.file(), err.file());
    std::fclose(in);
    const std::string &written = out.Close();

    Require(status == cli::ExitOk, "a stream in memory is converted with status 0");
    Require(err.Close().empty(), "nothing on standard error");
    Require(IsUtf8(written), "output is valid UTF-8");
    Require(written == ModelOutput(input, echo), "each line echoed and worded in turn");
}

}  // namespace fuzz
