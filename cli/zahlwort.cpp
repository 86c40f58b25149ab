#include "zahlwort.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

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

}  // namespace

int RunZahlwort(int argc, char **argv, std::FILE *in, std::FILE *out, std::FILE *err) {
    static const option Options[] = {
        {"echo", no_argument, nullptr, 'e'},
        {"random", required_argument, nullptr, 'r'},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, 'V'},
        {nullptr, 0, nullptr, 0},
    };
    bool echo = false;
    bool random = false;
    bool help = false;
    bool version = false;
    unsigned long long randomCount = 0;

    optind = 0;  // start afresh, also when called more than once
    opterr = 0;  // messages are our own, in German
    int c;
    while (!help && !version && (c = getopt_long(argc, argv, ":er:hV", Options, nullptr)) != -1) {
        switch (c) {
        case 'e':
            echo = true;
            break;
        case 'r':
            if (!ParseCount(optarg, randomCount)) {
                std::fprintf(err, "zahlwort: ungültige Anzahl für --random: „%s“\n", optarg);
                std::fprintf(err, "Weitere Informationen mit „zahlwort --help“.\n");
                return ExitUsage;
            }
            random = true;
            break;
        case 'h':
            help = true;
            break;
        case 'V':
            version = true;
            break;
        case ':':
            std::fprintf(err, "zahlwort: Option „%s“ braucht ein Argument\n", argv[optind - 1]);
            std::fprintf(err, "Weitere Informationen mit „zahlwort --help“.\n");
            return ExitUsage;
        default:
            if (optopt != 0) {
                std::fprintf(err, "zahlwort: unbekannte Option „-%c“\n", optopt);
            } else {
                std::fprintf(err, "zahlwort: unbekannte Option „%s“\n", argv[optind - 1]);
            }
            std::fprintf(err, "Weitere Informationen mit „zahlwort --help“.\n");
            return ExitUsage;
        }
    }

    Output output(out);
    int readError = 0;
    int status = ExitOk;
    try {
        if (help) {
            output.Text(Usage);
        } else if (version) {
            output.Line(Version);
        } else {
            if (random) {
                number::WordingState state;
                number::RandomGenerator generator;
                for (unsigned long long i = 0; i < randomCount; ++i) {
                    output.Line(number::MakeRandomNumber(state, generator));
                }
            }
            Converter converter(output, echo);
            if (optind < argc) {
                for (int i = optind; i < argc; ++i) {
                    converter.Convert(argv[i]);
                }
            } else if (!random) {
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
