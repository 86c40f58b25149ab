// zahlwort: writes whole numbers of up to 60 digits in German words.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "cli/zahlwort.h"

namespace {

// A pipe of 1 MB: the filter writes large blocks, and with the 64 KB that a pipe
// has at first, it waits for its reader after every one of them. Where the
// system refuses (a limit below 1 MB for the user), the pipe stays as it is.
void EnlargePipe(int fd) {
    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode) && fcntl(fd, F_GETPIPE_SZ) < (1 << 20))
        fcntl(fd, F_SETPIPE_SZ, 1 << 20);
}

}  // namespace

int main(int argc, char **argv) {
    // A closed pipe shows up as EPIPE on writing, and the filter ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    EnlargePipe(STDIN_FILENO);
    EnlargePipe(STDOUT_FILENO);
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
