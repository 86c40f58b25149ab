#include "zahlwort.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "number_words.h"
#include "random_number.h"
#include "text_input.h"

namespace cli {
namespace {

constexpr const char *Version = "zahlwort 1.0";

constexpr const char *Usage =
    "Aufruf: zahlwort [OPTION]... [TEXT]...\n"
    "Schreibt ganze Zahlen mit bis zu 60 Ziffern in deutschen Worten.\n"
    "\n"
    "Jeder TEXT wird umgewandelt; ohne TEXT jede Zeile der Standardeingabe.\n"
    "Von einem Text zählen nur die Ziffern 0 bis 9, alle anderen Zeichen gliedern\n"
    "nur (\"12'003'123'011\" und \"12 003 123 011\" ergeben dasselbe). Jede Zeile\n"
    "der Wortschreibweise wird als eigene Zeile ausgegeben, in UTF-8.\n"
    "\n"
    "  -e, --echo         jeden Text vor seiner Wortschreibweise ausgeben\n"
    "  -r, --random=N     N Zufallszahlen zum Üben ausgeben (nach jedem Start\n"
    "                     dieselbe Folge)\n"
    "  -h, --help         diese Hilfe anzeigen und beenden\n"
    "  -V, --version      Versionsangabe anzeigen und beenden\n"
    "  --                 alles Weitere als TEXT lesen (zahlwort -- -5)\n"
    "\n"
    "Eingaben, die kein gültiges UTF-8 sind, werden als Windows-1252 gelesen.\n"
    "\n"
    "Beispiele:\n"
    "  zahlwort \"12'003'123'011\"\n"
    "  zahlwort --echo < zahlen.txt > woerter.txt\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei einem Lese- oder Schreibfehler,\n"
    "2 bei falschem Aufruf.\n";

// Thrown when the output cannot be written; a closed pipe ends the filter quietly.
struct WriteFailed {
    int error;
};

// Why a read or a write failed, in German whatever the locale (strerror follows it).
std::string Reason(int error, const char *stream) {
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Speicherkontingent erschöpft";
    case EFBIG:
        return "Datei zu groß";
    case EBADF:
        return std::string(stream) + " ist geschlossen";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "Dateisystem nur lesbar";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EISDIR:
        return std::string(stream) + " ist ein Verzeichnis";
    case ENOMEM:
        return "zu wenig Arbeitsspeicher";
    case 0:
        return "unbekannte Ursache";
    default:
        return "Fehler Nr. " + std::to_string(error);
    }
}

class Output {
public:
    explicit Output(std::FILE *out) : out_(out) {}

    void Line(std::string_view text) {
        if (fwrite_unlocked(text.data(), 1, text.size(), out_) != text.size() || putc_unlocked('\n', out_) == EOF) {
            throw WriteFailed{errno};
        }
    }

    void Text(std::string_view text) {
        if (fwrite_unlocked(text.data(), 1, text.size(), out_) != text.size()) {
            throw WriteFailed{errno};
        }
    }

    void Finish() {
        if (std::fflush(out_) != 0) {
            throw WriteFailed{errno};
        }
    }

private:
    std::FILE *out_;
};

class Converter {
public:
    Converter(Output &output, bool echo) : output_(output), echo_(echo) {}

    void Convert(std::string_view bytes) {
        std::string converted;
        std::string_view text = bytes;
        if (!IsValidUtf8(bytes)) {
            converted = ToUtf8(bytes);
            text = converted;
        }
        if (echo_) {
            output_.Line(text);
        }
        number::NumberToWords(state_, text, [this](const std::string &line) { output_.Line(line); });
    }

private:
    Output &output_;
    bool echo_;
    number::WordingState state_;
};

// Reads in line by line (LF or CR LF) and converts each line; returns the
// error number of a failed read, 0 at the end of the input.
int ConvertStream(std::FILE *in, Converter &converter) {
    char *line = nullptr;
    std::size_t capacity = 0;
    struct FreeLine {
        char *&line;
        ~FreeLine() { std::free(line); }
    } freeLine{line};
    ssize_t length;
    while ((length = getline(&line, &capacity, in)) != -1) {
        std::string_view text(line, static_cast<std::size_t>(length));
        if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        converter.Convert(text);
    }
    return std::ferror(in) ? errno : 0;
}

bool ParseCount(const char *arg, unsigned long long &count) {
    if (arg == nullptr || *arg < '0' || *arg > '9') {
        return false;
    }
    char *end = nullptr;
    errno = 0;
    count = std::strtoull(arg, &end, 10);
    return errno == 0 && *end == '\0';
}

// What the command line asks for.
struct Command {
    bool echo = false;
    bool random = false;
    bool help = false;
    bool version = false;
    unsigned long long randomCount = 0;
    std::vector<const char *> texts;
};

struct LongOption {
    std::string_view name;
    char key;
    bool takesArgument;
};

constexpr LongOption LongOptions[] = {
    {"echo", 'e', false},
    {"random", 'r', true},
    {"help", 'h', false},
    {"version", 'V', false},
};

// The long option called name, or the one it is the unique start of.
const LongOption *FindLongOption(std::string_view name) {
    const LongOption *found = nullptr;
    int starts = 0;
    for (const LongOption &option : LongOptions) {
        if (option.name == name) return &option;
        if (option.name.starts_with(name)) {
            found = &option;
            ++starts;
        }
    }
    return starts == 1 ? found : nullptr;
}

// A part of the command line as text: whole UTF-8 characters, other bytes read as Windows-1252.
std::string Shown(std::string_view bytes) {
    return ToUtf8(bytes);
}

// The character that starts at bytes[at], as text.
std::string CharacterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view sequence = bytes.substr(at, length);
    return Shown(sequence.size() == length && IsValidUtf8(sequence) ? sequence : bytes.substr(at, 1));
}

// Reads the command line the GNU way: short options may be grouped (-er5),
// long ones shortened to a unique start (--ec), options may follow the texts,
// and "--" ends them. A wrong option is named as it was written, in whole
// characters. Returns the message for a wrong call, empty when the call is right.
std::string ParseCommandLine(int argc, char **argv, Command &command) {
    const auto use = [&](char key, const char *argument) -> std::string {
        switch (key) {
        case 'e':
            command.echo = true;
            break;
        case 'h':
            command.help = true;
            break;
        case 'V':
            command.version = true;
            break;
        case 'r':
            if (!ParseCount(argument, command.randomCount)) {
                return "zahlwort: ungültige Anzahl für --random: „" + Shown(argument ? argument : "") + "“\n";
            }
            command.random = true;
            break;
        }
        return {};
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            command.texts.insert(command.texts.end(), argv + i + 1, argv + argc);
            break;
        }
        if (arg.size() < 2 || arg[0] != '-') {
            command.texts.push_back(argv[i]);
            continue;
        }
        std::string message;
        if (arg[1] == '-') {
            const std::size_t equals = arg.find('=');
            const std::string_view written = arg.substr(0, equals);
            const LongOption *option = FindLongOption(written.substr(2));
            const char *argument = nullptr;
            if (option == nullptr) {
                return "zahlwort: unbekannte Option „" + Shown(arg) + "“\n";
            }
            if (equals != std::string_view::npos) {
                if (!option->takesArgument) {
                    return "zahlwort: Option „" + Shown(written) + "“ erlaubt kein Argument\n";
                }
                argument = argv[i] + equals + 1;
            } else if (option->takesArgument) {
                if (i + 1 == argc) {
                    return "zahlwort: Option „" + Shown(written) + "“ braucht ein Argument\n";
                }
                argument = argv[++i];
            }
            message = use(option->key, argument);
        } else {
            for (std::size_t at = 1; at < arg.size() && message.empty() && !command.help && !command.version; ++at) {
                const char key = arg[at];
                if (key == 'r') {
                    if (at + 1 < arg.size()) {
                        message = use(key, argv[i] + at + 1);
                    } else if (i + 1 < argc) {
                        message = use(key, argv[++i]);
                    } else {
                        return "zahlwort: Option „-r“ braucht ein Argument\n";
                    }
                    break;
                }
                if (key != 'e' && key != 'h' && key != 'V') {
                    return "zahlwort: unbekannte Option „-" + CharacterAt(arg, at) + "“\n";
                }
                message = use(key, nullptr);
            }
        }
        if (!message.empty() || command.help || command.version) {
            return message;  // --help and --version do no more than what they say
        }
    }
    return {};
}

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
            Converter converter(output, command.echo);
            if (!command.texts.empty()) {
                for (const char *text : command.texts) {
                    converter.Convert(text);
                }
            } else if (!command.random) {
                readError = ConvertStream(in, converter);
            }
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
    return status;
}

}  // namespace cli
