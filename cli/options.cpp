#include "cli/options.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "cli/text_input.h"
#include "number/options.h"

namespace cli {

const char *const Usage =
    "Aufruf: zahlwort [OPTION]... [TEXT]...\n"
    "Schreibt ganze Zahlen mit bis zu 60 Ziffern in deutschen Worten.\n"
    "\n"
    "Jeder TEXT wird umgewandelt; ohne TEXT jede Zeile der Standardeingabe.\n"
    "Von einem Text zählen nur die Ziffern 0 bis 9, alle anderen Zeichen gliedern\n"
    "nur (\"12'003'123'011\" und \"12 003 123 011\" ergeben dasselbe). Jede Zeile\n"
    "der Wortschreibweise wird als eigene Zeile ausgegeben, in UTF-8.\n"
    "\n"
    "  -e, --echo         jeden Text vor seiner Wortschreibweise ausgeben\n"
    "      --rechtschreibung\n"
    "                     wie im Wörterbuch schreiben, als eine Zeile: unter\n"
    "                     einer Million ein Wort, „Million“ und die größeren\n"
    "                     Namen als eigene Wörter\n"
    "      --betrag       den Text als Geldbetrag schreiben („1.234,56“ ergibt\n"
    "                     „eintausendzweihundertvierunddreißig Euro und\n"
    "                     sechsundfünfzig Cent“)\n"
    "      --waehrung=CODE\n"
    "                     Währung von --betrag: EUR (Vorgabe), CHF, USD, GBP,\n"
    "                     JPY, SEK, NOK, DKK, CZK oder PLN\n"
    "      --cent=worte|bruch|ohne\n"
    "                     Cent von --betrag in Worten (Vorgabe), als Bruch\n"
    "                     („56/100“) oder keine (ein Betrag mit Cent ist falsch)\n"
    "      --ordnungszahl\n"
    "                     die Ordnungszahl schreiben (1 ergibt „erste“)\n"
    "      --endung=e|en|er|es|em\n"
    "                     Endung der Ordnungszahl („dritten“)\n"
    "      --genus=m|f|n, --fall=nom|gen|dat|akk\n"
    "                     „ein“ stimmt mit dem Nomen überein („einem“); die\n"
    "                     Ordnungszahl wird dekliniert (mit --artikel)\n"
    "      --artikel=bestimmt|unbestimmt|ohne\n"
    "                     was vor der Ordnungszahl steht (Vorgabe: bestimmt)\n"
    "      --jahr         als Jahreszahl (1980 ergibt „neunzehnhundertachtzig“)\n"
    "      --ziffern      jede Ziffer einzeln („0171“ ergibt „null eins sieben\n"
    "                     eins“), höchstens 256 Ziffern\n"
    "      --zwo          „zwo“ statt „zwei“\n"
    "      --gross        den ersten Buchstaben groß schreiben\n"
    "      --schweiz      Schweizer Rechtschreibung: „ss“ statt „ß“\n"
    "      --zahl         umgekehrt: jeden Text, eine ganze Zahl in Worten, in\n"
    "                     Ziffern schreiben; was keine ist, ergibt die Zeile\n"
    "                     „ungültige Zahl in Worten: “ und den Grund\n"
    "  -r, --random=N     N Zufallszahlen zum Üben ausgeben, nur die Ziffern (nach\n"
    "                     jedem Start dieselbe Folge); nicht zusammen mit\n"
    "                     --rechtschreibung, --betrag, --ordnungszahl oder --zahl\n"
    "  -h, --help         diese Hilfe anzeigen und beenden\n"
    "  -V, --version      Versionsangabe anzeigen und beenden\n"
    "  --                 alles Weitere als TEXT lesen (zahlwort -- -5)\n"
    "\n"
    "Die Optionen --rechtschreibung, --betrag, --ordnungszahl, --jahr, --ziffern\n"
    "und --zahl geben je Text genau eine Zeile aus; --schweiz geht mit jeder von\n"
    "ihnen. --rechtschreibung, --ordnungszahl und --jahr lesen streng: ein\n"
    "Vorzeichen, Gruppen zu drei Ziffern („1.234“, „1 234“), Nachkommastellen nach\n"
    "„,“ („-3,5“ ergibt „minus drei Komma fünf“); alles andere ergibt „ungültige\n"
    "Zahl: “ und den Grund. Ein Text, der mit „-“ und einer Ziffer beginnt, ist\n"
    "keine Option.\n"
    "\n"
    "Eingaben, die kein gültiges UTF-8 sind, werden als Windows-1252 gelesen:\n"
    "eine Zeile bis 1 MB als Ganzes, eine längere in Blöcken von je 1 MB.\n"
    "\n"
    "Beispiele:\n"
    "  zahlwort \"12'003'123'011\"\n"
    "  zahlwort --echo < zahlen.txt > woerter.txt\n"
    "  zahlwort --betrag --waehrung=CHF --schweiz \"1'000.50\"\n"
    "  zahlwort --zahl \"zweihundertdreiundvierzig\"\n"
    "  zahlwort --ordnungszahl --genus=m --fall=dat 3\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei einem Lese- oder Schreibfehler oder\n"
    "wenn in einer Betriebsart mit einer Zeile je Text ein Text nicht zu schreiben\n"
    "war, 2 bei falschem Aufruf.\n";

namespace {

bool ParseCount(const char *arg, unsigned long long &count) {
    if (arg == nullptr || *arg < '0' || *arg > '9') {
        return false;
    }
    char *end = nullptr;
    errno = 0;
    count = std::strtoull(arg, &end, 10);
    return errno == 0 && *end == '\0';
}

// A long option; one that sets an option of the engine has the engine's name for it.
struct LongOption {
    std::string_view name;
    char key;
    bool takesArgument;
    Mode mode = Mode::Window;  // the mode that a mode option chooses
};

constexpr LongOption LongOptions[] = {
    {"echo", 'e', false},
    {"random", 'r', true},
    {"help", 'h', false},
    {"version", 'V', false},
    // The modes have long names only; their keys are no short options.
    {"rechtschreibung", 'D', false, Mode::Dictionary},
    {"betrag", 'B', false, Mode::Amount},
    {"waehrung", 'W', true},
    {"cent", 'C', true},
    {"ordnungszahl", 'O', false, Mode::Ordinal},
    {"jahr", 'J', false, Mode::Year},
    {"ziffern", 'X', false, Mode::Digits},
    {"schweiz", 'S', false},
    {"zwo", 'T', false},
    {"gross", 'U', false},
    {"genus", 'G', true},
    {"fall", 'F', true},
    {"artikel", 'A', true},
    {"endung", 'N', true},
    {"zahl", 'Z', false, Mode::Number},
};

// The long option called name, or the one it is the unique start of.
const LongOption *FindLongOption(std::string_view name) {
    const LongOption *found = nullptr;
    int starts = 0;
    for (const LongOption &option : LongOptions) {
        if (option.name == name)
            return &option;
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

std::string Exclusive(std::string_view first, std::string_view second) {
    return "zahlwort: „" + Shown(first) + "“ und „" + Shown(second) + "“ schließen einander aus\n";
}

// The message for an option, as written, that the chosen mode does not take.
std::string OnlyWith(std::string_view written, std::string_view modes) {
    return "zahlwort: „" + Shown(written.substr(0, written.find('='))) + "“ gilt nur mit " + std::string(modes) + "\n";
}

// No option begins with a digit: "-5" is a text, a number below zero.
bool IsText(std::string_view arg) {
    return arg.size() < 2 || arg[0] != '-' || (arg[1] >= '0' && arg[1] <= '9');
}

// Reads one command line into a Command; each Read and Use returns the message
// for a wrong call, empty when that part of the call is right.
class Parser {
public:
    Parser(int argc, char **argv, Command &command) : argc_(argc), argv_(argv), command_(command) {}

    std::string Read() {
        for (int i = 1; i < argc_; ++i) {
            const std::string_view arg = argv_[i];
            if (arg == "--") {
                command_.texts.insert(command_.texts.end(), argv_ + i + 1, argv_ + argc_);
                break;
            }
            if (IsText(arg)) {
                command_.texts.push_back(argv_[i]);
                continue;
            }
            const std::string message = arg[1] == '-' ? ReadLong(i) : ReadShort(i);
            if (!message.empty() || command_.help || command_.version) {
                return message;  // --help and --version do no more than what they say
            }
        }
        return CheckCombination();
    }

private:
    // The long option at argv_[i], with its argument after "=" or in the next one.
    std::string ReadLong(int &i) {
        const std::string_view arg = argv_[i];
        const std::size_t equals = arg.find('=');
        const std::string_view written = arg.substr(0, equals);
        const LongOption *option = FindLongOption(written.substr(2));
        longOption_ = option;
        optionText_ = argv_[i];
        optionName_ = written;
        if (option == nullptr) {
            return "zahlwort: unbekannte Option „" + Shown(arg) + "“\n";
        }
        if (equals != std::string_view::npos) {
            if (!option->takesArgument) {
                return "zahlwort: Option „" + Shown(written) + "“ erlaubt kein Argument\n";
            }
            return Use(option->key, argv_[i] + equals + 1);
        }
        if (!option->takesArgument) {
            return Use(option->key, nullptr);
        }
        if (i + 1 == argc_) {
            return "zahlwort: Option „" + Shown(written) + "“ braucht ein Argument\n";
        }
        return Use(option->key, argv_[++i]);
    }

    // The short options grouped at argv_[i]; -r takes the rest or the next one as its count.
    std::string ReadShort(int &i) {
        const std::string_view arg = argv_[i];
        std::string message;
        for (std::size_t at = 1; at < arg.size() && message.empty() && !command_.help && !command_.version; ++at) {
            const char key = arg[at];
            optionName_ = std::string("-") + key;
            if (key == 'r') {
                if (at + 1 < arg.size()) {
                    return Use(key, argv_[i] + at + 1);
                }
                if (i + 1 < argc_) {
                    return Use(key, argv_[++i]);
                }
                return "zahlwort: Option „-r“ braucht ein Argument\n";
            }
            if (key != 'e' && key != 'h' && key != 'V') {
                return "zahlwort: unbekannte Option „-" + CharacterAt(arg, at) + "“\n";
            }
            message = Use(key, nullptr);
        }
        return message;
    }

    std::string Use(char key, const char *argument) {
        switch (key) {
        case 'D':
        case 'B':
        case 'O':
        case 'J':
        case 'X':
        case 'Z':
            return UseMode();
        case 'W':
        case 'C':
        case 'G':
        case 'F':
        case 'A':
        case 'N':
            return UseSetting(key, argument);
        case 'r':
            return UseRandom(argument);
        default:
            UseSwitch(key);
            return {};
        }
    }

    std::string UseMode() {
        if (command_.modeOption != nullptr && longOption_->mode != command_.wording.mode) {
            return Exclusive(command_.modeOption, optionText_);
        }
        // The practice numbers are digits to be worded by the learner: no mode has anything to do with them.
        if (!command_.randomOption.empty()) {
            return Exclusive(command_.randomOption, optionText_);
        }
        command_.wording.mode = longOption_->mode;
        command_.modeOption = optionText_;
        return {};
    }

    // An option of the engine that the key sets from its argument.
    std::string UseSetting(char key, const char *argument) {
        belvrano::Buffer buffer;
        const belvrano::Result set = belvrano::SetOption(command_.wording.options, longOption_->name, argument, buffer);
        if (!set.ok())
            return "zahlwort: „" + Shown(optionName_) + "“: " + std::string(set.reason()) + "\n";
        const char *&given = key == 'W' || key == 'C'   ? command_.currencyOption
                             : key == 'G' || key == 'F' ? command_.nounOption
                                                        : command_.ordinalOption;
        given = given != nullptr ? given : optionText_;
        return {};
    }

    std::string UseRandom(const char *argument) {
        if (!ParseCount(argument, command_.randomCount)) {
            return "zahlwort: ungültige Anzahl für --random: „" + Shown(argument ? argument : "") + "“\n";
        }
        if (command_.modeOption != nullptr) {
            return Exclusive(command_.modeOption, optionName_);
        }
        command_.random = true;
        command_.randomOption = optionName_;
        return {};
    }

    // An option without an argument that only switches something on.
    void UseSwitch(char key) {
        switch (key) {
        case 'T':
            command_.wording.options.zwo = true;
            command_.zwoOption = optionText_;
            break;
        case 'U':
            command_.wording.options.capital = true;
            command_.grossOption = optionText_;
            break;
        case 'S':
            command_.wording.options.spelling = belvrano::Spelling::Swiss;
            break;
        case 'e':
            command_.echo = true;
            break;
        case 'h':
            command_.help = true;
            break;
        case 'V':
            command_.version = true;
            break;
        }
    }

    // The options that the chosen mode, or --random, does not go with.
    std::string CheckCombination() const {
        const Mode mode = command_.wording.mode;
        if (command_.currencyOption != nullptr && mode != Mode::Amount) {
            return OnlyWith(command_.currencyOption, "„--betrag“");
        }
        if (command_.nounOption != nullptr && mode != Mode::Dictionary && mode != Mode::Ordinal) {
            return OnlyWith(command_.nounOption, "„--rechtschreibung“ oder „--ordnungszahl“");
        }
        if (command_.ordinalOption != nullptr && mode != Mode::Ordinal) {
            return OnlyWith(command_.ordinalOption, "„--ordnungszahl“");
        }
        const std::string other = mode == Mode::Number ? std::string(command_.modeOption) : command_.randomOption;
        for (const char *option : {command_.zwoOption, command_.grossOption}) {
            if (option != nullptr && (mode == Mode::Number || command_.random)) {
                return Exclusive(option, other);
            }
        }
        return {};
    }

    int argc_;
    char **argv_;
    Command &command_;
    const LongOption *longOption_ = nullptr;  // the long option being read
    const char *optionText_ = nullptr;        // the long option being read, as written
    std::string optionName_;                  // the option being read as written, without its argument
};

}  // namespace

std::string ParseCommandLine(int argc, char **argv, Command &command) {
    return Parser(argc, argv, command).Read();
}

}  // namespace cli
