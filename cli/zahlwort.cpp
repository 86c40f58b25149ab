#include "cli/zahlwort.h"

#include <cerrno>

#include "cli/line_reader.h"
#include "cli/options.h"
#include "cli/output.h"
#include "number/random_number.h"

namespace cli {
namespace {

constexpr const char *Version = "zahlwort " BELVRANO_VERSION;

// Exit status when --zahl read a text that was no number in words, or --betrag one that was no amount.
constexpr int ExitRefusedText = 1;

}  // namespace

int RunZahlwort(int argc, char **argv, std::FILE *in, std::FILE *out, std::FILE *err) {
    Command command;
    const std::string wrongCall = ParseCommandLine(argc, argv, command);
    if (!wrongCall.empty()) {
        std::fputs(wrongCall.c_str(), err);
        std::fputs("Weitere Informationen mit „zahlwort --help“.\n", err);
        return ExitUsage;
    }

    Output output(out);
    int readError = 0;
    bool refused = false;
    int status = ExitOk;
    try {
        if (command.help) {
            output.Text(Usage);
        } else if (command.version) {
            output.Line(Version);
        } else {
            if (command.random) {
                number::WordingState state;
                number::RandomGenerator generator;
                for (unsigned long long i = 0; i < command.randomCount; ++i) {
                    output.Line(number::MakeRandomNumber(state, generator));
                }
            }
            Converter converter(output, command.echo, command.wording);
            if (!command.texts.empty()) {
                for (const char *text : command.texts) {
                    converter.Convert(text);
                }
            } else if (!command.random) {
                readError = ConvertStream(in, converter, output);
            }
            refused = converter.HadRefusedText();
        }
        output.Finish();  // what was read before a read error is written first
    } catch (const WriteFailed &failure) {
        if (failure.error != EPIPE) {  // a closed pipe: the reader has all it wanted
            std::fprintf(err, "zahlwort: Schreibfehler: %s\n", Reason(failure.error, "Ausgabe").c_str());
            status = ExitIoError;
        }
    }
    if (readError != 0) {
        std::fprintf(err, "zahlwort: Lesefehler: %s\n", Reason(readError, "Eingabe").c_str());
        status = ExitIoError;
    }
    if (refused) {
        status = ExitRefusedText;
    }
    return status;
}

}  // namespace cli
