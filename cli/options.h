#pragma once
// The filter's command line: what it asks for, read the GNU way.

#include <string>
#include <vector>

#include "number/forms.h"

namespace cli {

// What the texts are converted to.
enum class Mode {
    Window,
    Dictionary,
    Amount,
    Ordinal,
    Year,
    Digits,
    Number
};

struct Wording {
    Mode mode = Mode::Window;
    number::Options options;  // as the options give them
};

// What the command line asks for.
struct Command {
    bool echo = false;
    bool random = false;
    bool help = false;
    bool version = false;
    unsigned long long randomCount = 0;
    Wording wording;
    const char *modeOption = nullptr;      // the option that chose the mode, as written
    std::string randomOption;              // the option that asked for practice numbers, as written
    const char *currencyOption = nullptr;  // --waehrung or --cent, as written
    const char *nounOption = nullptr;      // --genus or --fall, as written
    const char *ordinalOption = nullptr;   // --artikel or --endung, as written
    const char *zwoOption = nullptr;       // --zwo, as written
    const char *grossOption = nullptr;     // --gross, as written
    std::vector<const char *> texts;
};

// Reads the command line the GNU way: short options may be grouped (-er5),
// long ones shortened to a unique start (--ec), options may follow the texts,
// and "--" ends them. A wrong option is named as it was written, in whole
// characters. Returns the message for a wrong call, empty when the call is right.
std::string ParseCommandLine(int argc, char **argv, Command &command);

// The text of --help.
extern const char *const Usage;

}  // namespace cli
