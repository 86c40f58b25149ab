// zahlwort: writes whole numbers of up to 60 digits in German words.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "cli/zahlwort.h"

int main(int argc, char **argv) {
    // A closed pipe shows up as EPIPE on writing, and the filter ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    // Someone typing at a terminal sees each wording as soon as the line is read;
    // files and pipes get the filter's own large blocks, which the stream
    // passes on without copying them into a buffer of its own.
    if (isatty(STDOUT_FILENO)) {
        static char buffer[1 << 16];
        std::setvbuf(stdout, buffer, _IOLBF, sizeof buffer);
    } else {
        std::setvbuf(stdout, nullptr, _IONBF, 0);
    }
    return cli::RunZahlwort(argc, argv, stdin, stdout, stderr);
}
