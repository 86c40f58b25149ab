// A program of someone else's that words numbers with the installed engine.
#include <belvrano/number_words.h>

#include <iostream>
#include <string_view>

int main(int argc, char **argv) {
    number::WordingState state;
    for (int i = 1; i < argc; ++i)
        number::NumberToWords(state, argv[i], [](std::string_view line) { std::cout << line << '\n'; });
}
