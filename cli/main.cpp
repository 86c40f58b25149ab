// zahlwort: writes the numbers given as arguments in German words.
#include <cstdio>
#include <string>

#include "number_words.h"

int main(int argc, char **argv) {
    number::WordingState state;
    for (int i = 1; i < argc; ++i) {
        number::NumberToWords(state, argv[i], [](const std::string &line) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        });
    }
    return 0;
}
