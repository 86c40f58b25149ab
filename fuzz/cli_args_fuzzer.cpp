// The filter's command line as a whole: arguments cut from the input at NUL
// bytes, run with a short standard input and an output that fills up like a
// disk. The exit status, the messages and the output must fit together, and a
// second run with the same arguments must give the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "cli/zahlwort.h"

namespace {

constexpr std::size_t kMaxArguments = 8;
// Room for the help text (about 1 KB) and a few lines more: the output's buffer is smaller, so
// it fills up part way through a run of lines, and a larger room adds nothing but lines to write.
constexpr std::size_t kOutputRoom = 2 * 1024;
const std::string_view kMoreInfo = "Weitere Informationen mit „zahlwort --help“.\n";

struct Run {
    int status;
    std::string out;
    std::string err;
    bool operator==(const Run &) const = default;
};

Run RunFilter(std::vector<std::string> arguments) {
    std::vector<char *> argv;
    for (std::string &argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    static char input[] =
        "1'000\r\n-5\n\xe4"
        "12";
    std::FILE *in = fmemopen(input, sizeof input - 1, "r");
    fuzz::Require(in != nullptr, "fmemopen");
    char inBuffer[64];
    fuzz::UseBuffer(in, inBuffer);
    fuzz::MemoryOutput out(kOutputRoom);
    fuzz::MemoryOutput err;
    Run run;
    run.status = cli::RunZahlwort(static_cast<int>(arguments.size()), argv.data(), in, out.file(), err.file());
    std::fclose(in);
    run.out = out.Close();
    run.err = err.Close();
    return run;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::vector<std::string> arguments{"zahlwort"};
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    bool allUtf8 = true;
    while (!rest.empty() && arguments.size() <= kMaxArguments) {
        const std::size_t nul = rest.find('\0');
        arguments.emplace_back(rest.substr(0, nul));
        allUtf8 = allUtf8 && fuzz::IsUtf8(arguments.back());
        rest.remove_prefix(nul == std::string_view::npos ? rest.size() : nul + 1);
    }

    const Run run = RunFilter(arguments);
    fuzz::Require(run.status == 0 || run.status == 1 || run.status == 2, "exit status 0, 1 or 2");
    // An output that filled up may stop inside a character; all before it is valid UTF-8.
    fuzz::Require(run.status == 1 ? fuzz::IsUtf8Prefix(run.out) : fuzz::IsUtf8(run.out), "output is valid UTF-8");
    if (allUtf8) {
        fuzz::Require(fuzz::IsUtf8(run.err), "messages are valid UTF-8 for arguments in UTF-8");
    }
    switch (run.status) {
    case 0:
        fuzz::Require(run.err.empty(), "success says nothing on standard error");
        break;
    case 1:
        // A write error, named on standard error, or a text that --zahl cannot read or --betrag refuses,
        // told in the output.
        if (run.out.size() == kOutputRoom) {
            fuzz::Require(run.err.rfind("zahlwort: ", 0) == 0 && EndsWith(run.err, "\n"), "a write error is named");
        } else {
            fuzz::Require(run.out.find("ungültige Zahl in Worten: ") != std::string::npos ||
                              run.out.find("ungültiger Betrag: ") != std::string::npos ||
                              run.out.find("zu großer Betrag") != std::string::npos ||
                              run.out.find("zu grosser Betrag") != std::string::npos ||
                              run.out.find("ungültige Zahl") != std::string::npos ||
                              run.out.find("zu große Zahl") != std::string::npos ||
                              run.out.find("zu grosse Zahl") != std::string::npos,
                          "status 1 only for a full output or a text that a one-line mode refuses");
            fuzz::Require(run.err.empty(), "a text not read back or no amount is told in the output only");
        }
        break;
    case 2:
        fuzz::Require(run.out.empty(), "a wrong call writes no output");
        fuzz::Require(run.err.rfind("zahlwort: ", 0) == 0 && EndsWith(run.err, kMoreInfo),
                      "a wrong call says what is wrong and where to read more");
        break;
    }
    fuzz::Require(RunFilter(arguments) == run, "the same arguments give the same run");
    return 0;
}
