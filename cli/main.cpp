// zahlwort: writes whole numbers of up to 60 digits in German words.
#include <csignal>
#include <cstdio>

#include "zahlwort.h"

int main(int argc, char **argv) {
    // A closed pipe shows up as EPIPE on writing, and the filter ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    return cli::RunZahlwort(argc, argv, stdin, stdout, stderr);
}
