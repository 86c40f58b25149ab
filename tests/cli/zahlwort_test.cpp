// The zahlwort filter, called in-process with streams that fail at will, and
// the built binary with arguments, standard input and real file descriptors.
#include "cli/zahlwort.h"
#include "run_zahlwort.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace {

using namespace zahlwort_test;

TEST(Zahlwort, ConvertsEachArgument) {
    const Result run = Zahlwort({"12'003'123'011", "1000", "abc"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf\n"
              "eintausend \n"
              "ungültige Zahl\n");
    EXPECT_EQ(run.err, "");
}

TEST(Zahlwort, ConvertsEachLineOfStandardInput) {
    const Result run = Zahlwort({}, "1\r\n2\n\n101000");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "eins\nzwei\nungültige Zahl\neinhunderteintausend \n");
}

TEST(Zahlwort, EchoesEachTextBeforeItsWording) {
    const Result run = Zahlwort({"--echo"}, "-5\nzw\xF6lf 12\n");
    EXPECT_EQ(run.out, "-5\nfünf\nzwölf 12\nzwölf\n");
}

// A short line's end and whether it is ASCII are found eight bytes at a time:
// a Windows-1252 byte anywhere in the first 70 bytes of a line makes the line
// Windows-1252, a byte behind its LF does not, and a line ends at its first LF.
TEST(Zahlwort, EveryByteOfAShortLineDecidesItsEcho) {
    std::string input, expected;
    for (std::size_t at = 0; at < 69; ++at) {
        std::string line(70, '.');
        line[at] = '\xE4';
        line.back() = '7';
        input += line + "\n5\n";
        std::string echo(70, '.');
        echo.replace(at, 1, "\xC3\xA4");
        echo.back() = '7';
        expected += echo + "\nsieben\n5\nfünf\n";
    }
    for (std::size_t length = 1; length < 70; ++length) {
        input += std::string(length, '1') + "\n\xE4\n";
        expected +=
            std::string(length, '1') + "\n" + Zahlwort({std::string(length, '1')}).out + "\xC3\xA4\nungültige Zahl\n";
    }
    const Result run = Zahlwort({"--echo"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == expected) << run.out.substr(0, 200);
}

// Lines of digits only take a shorter way than other lines: a byte next to
// the digits in value, or any other, after a run of up to 64 digits sends a
// line the whole way, just as the same text given as an argument.
TEST(Zahlwort, ALineOfDigitsAndAnyOtherByteIsWordedAsAWhole) {
    std::string input, expected;
    for (const std::string other : {"/", ":", "A", "a", "i", "j", "~", "\x7F", "\x80", "\xB0", "\xFF", " ", "\r"}) {
        for (const std::size_t count : {1, 2, 15, 16, 17, 31, 32, 33, 47, 62, 63, 64}) {
            for (const std::size_t at : {std::size_t{0}, count / 2, count}) {
                std::string line(count, '7');
                line.insert(at, other);
                line += '5';
                input += line + "\n";
                expected += Zahlwort({"--echo", "--", line}).out;
            }
        }
    }
    const Result run = Zahlwort({"--echo"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out == expected) << run.out.substr(0, 300);
}

TEST(Zahlwort, PrintsEveryLineOfALongWording) {
    const Result run = Zahlwort({"-e", std::string(60, '9')});
    int lines = 0;
    for (const char c : run.out)
        lines += c == '\n';
    EXPECT_EQ(lines, 5);
}

TEST(Zahlwort, DoubleDashEndsTheOptions) {
    EXPECT_EQ(Zahlwort({"--", "-5"}).out, "fünf\n");
    EXPECT_EQ(Zahlwort({"-5"}).out, "fünf\n");  // "-" and a digit: a text, not an option
}

TEST(Zahlwort, RandomGivesTheSameSamplesAfterEveryStart) {
    const Result run = Zahlwort({"--random", "5"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "20\n2594031\n30370300035\n26571826676\n302\n");
    EXPECT_EQ(Zahlwort({"-r", "5"}).out, run.out);
}

// A row of an option table named by its command line, as a user would type it.
std::string CommandLine(const std::vector<std::string> &args) {
    std::string line = "zahlwort";
    for (const std::string &arg : args)
        line += " '" + arg + "'";
    return line;
}

TEST(Zahlwort, WrongUseExitsWithStatus2AndAGermanMessage) {
    for (const std::vector<std::string> &args :
         std::vector<std::vector<std::string>>{{"--bogus"}, {"--random", "x"}, {"--random", "-1"}, {"--random"}}) {
        const Result run = Zahlwort(args);
        EXPECT_EQ(run.status, 2) << CommandLine(args);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("zahlwort --help"), std::string::npos) << run.err;
    }
}

TEST(Zahlwort, HelpAndVersionAreGerman) {
    const Result help = Zahlwort({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Aufruf: zahlwort"), std::string::npos);
    EXPECT_EQ(Zahlwort({"--version"}).out.rfind("zahlwort ", 0), 0u);
}

TEST(Zahlwort, EndsQuietlyWhenTheReaderClosesThePipe) {
    std::string input;
    for (int i = 0; i < 200000; ++i)
        input += "123456789\n";
    const std::string inName = TempFile(input);
    const std::string command = std::string("set -o pipefail; ") + ZAHLWORT + " < " + inName + " | head -1";
    FILE *pipe = popen(("bash -c '" + command + "' 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    const std::string out = ReadAll(fileno(pipe));
    const int status = pclose(pipe);
    unlink(inName.c_str());
    EXPECT_EQ(out,
              "einhundertdreiundzwanzig Millionen vierhundertsechsundfünfzigtausend siebenhundertneunundachtzig\n");
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// On pipes the filter asks for 1 MB of pipe, so that it does not wait for its reader after
// every block it writes; where the system allows no pipe that large, it asks in vain, quietly.
TEST(Zahlwort, AsksForAMegabyteOfPipeOnBothSides) {
    int in[2], out[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    for (const int fd : {in[0], in[1], out[0], out[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    char program[] = ZAHLWORT;
    char *argv[] = {program, nullptr};
    pid_t pid;
    ASSERT_EQ(posix_spawn(&pid, ZAHLWORT, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    ASSERT_EQ(write(in[1], "12\n", 3), 3);
    close(in[1]);
    EXPECT_EQ(ReadAll(out[0]), "zwölf\n");
    int status;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream limit("/proc/sys/fs/pipe-max-size");
    long most = 0;
    limit >> most;
    if (geteuid() == 0 || most >= (1 << 20)) {
        EXPECT_GE(fcntl(out[0], F_GETPIPE_SZ), 1 << 20);
    }
    close(out[0]);
}

// A stream that gives input, then fails with error; written to, it fails at once.
struct Failing {
    std::string input;
    int error;
    std::size_t done = 0;

    std::FILE *Open(const char *mode) {
        cookie_io_functions_t io{};
        io.read = [](void *cookie, char *buffer, std::size_t size) -> ssize_t {
            auto &self = *static_cast<Failing *>(cookie);
            if (self.done == self.input.size()) {
                errno = self.error;
                return -1;
            }
            const std::size_t n = std::min(size, self.input.size() - self.done);
            std::memcpy(buffer, self.input.data() + self.done, n);
            self.done += n;
            return static_cast<ssize_t>(n);
        };
        io.write = [](void *cookie, const char *, std::size_t) -> ssize_t {
            errno = static_cast<Failing *>(cookie)->error;
            return -1;
        };
        return fopencookie(this, mode, io);
    }
};

// Runs the filter in-process; what it writes to out is returned unless out is given.
Result RunInProcess(std::vector<std::string> args, std::FILE *in, std::FILE *out = nullptr) {
    args.insert(args.begin(), "zahlwort");
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    Result run;
    char *outText = nullptr, *errText = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE *ownOut = out == nullptr ? open_memstream(&outText, &outSize) : nullptr;
    std::FILE *err = open_memstream(&errText, &errSize);
    run.status = cli::RunZahlwort(static_cast<int>(args.size()), argv.data(), in, out ? out : ownOut, err);
    std::fclose(err);
    run.err.assign(errText, errSize);
    std::free(errText);
    if (ownOut != nullptr) {
        std::fclose(ownOut);
        run.out.assign(outText, outSize);
        std::free(outText);
    }
    return run;
}

struct ErrorCase {
    int error;
    const char *message;
};

TEST(Zahlwort, NamesTheReasonOfAFailedWriteInGerman) {
    for (const ErrorCase &c : {
             ErrorCase{ENOSPC, "zahlwort: Schreibfehler: kein Platz mehr auf dem Datenträger\n"},
             ErrorCase{EDQUOT, "zahlwort: Schreibfehler: Speicherkontingent erschöpft\n"},
             ErrorCase{EBADF, "zahlwort: Schreibfehler: Ausgabe ist geschlossen\n"},
             ErrorCase{EACCES, "zahlwort: Schreibfehler: keine Berechtigung\n"},
             ErrorCase{EPERM, "zahlwort: Schreibfehler: keine Berechtigung\n"},
             ErrorCase{EIO, "zahlwort: Schreibfehler: Ein-/Ausgabefehler\n"},
             ErrorCase{EISDIR, "zahlwort: Schreibfehler: Ausgabe ist ein Verzeichnis\n"},
             ErrorCase{4711, "zahlwort: Schreibfehler: Fehler Nr. 4711\n"},
         }) {
        Failing output{"", c.error};
        std::FILE *out = output.Open("w");
        const Result run = RunInProcess({"1"}, stdin, out);
        std::fclose(out);
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.status, 1) << c.message;
    }
}

// Every command writes through the same output: one message on a write error,
// and silence with status 0 when the reader closed the pipe.
TEST(Zahlwort, EveryCommandReportsAWriteErrorAlikeAndEndsQuietlyOnAClosedPipe) {
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"1"}, {}, {"--random", "2"}, {"--help"}, {"--version"}, {"-h"}, {"-V"}}) {
        const std::string name = args.empty() ? "(Standardeingabe)" : args[0];
        for (const int error : {ENOSPC, EPIPE}) {
            Failing output{"", error};
            std::FILE *out = output.Open("w");
            std::FILE *in = fmemopen(const_cast<char *>("7\n"), 2, "r");
            const Result run = RunInProcess(args, in, out);
            std::fclose(in);
            std::fclose(out);
            if (error == EPIPE) {
                EXPECT_EQ(run.err, "") << name;
                EXPECT_EQ(run.status, 0) << name;
            } else {
                EXPECT_EQ(run.err, "zahlwort: Schreibfehler: kein Platz mehr auf dem Datenträger\n") << name;
                EXPECT_EQ(run.status, 1) << name;
            }
        }
    }
}

TEST(Zahlwort, WritesWhatWasReadBeforeAReadErrorAndNamesItsReason) {
    for (const ErrorCase &c : {
             ErrorCase{EIO, "zahlwort: Lesefehler: Ein-/Ausgabefehler\n"},
             ErrorCase{EISDIR, "zahlwort: Lesefehler: Eingabe ist ein Verzeichnis\n"},
             ErrorCase{EBADF, "zahlwort: Lesefehler: Eingabe ist geschlossen\n"},
             ErrorCase{EACCES, "zahlwort: Lesefehler: keine Berechtigung\n"},
             ErrorCase{4711, "zahlwort: Lesefehler: Fehler Nr. 4711\n"},
         }) {
        Failing input{"1\n1000\r\n", c.error};
        std::FILE *in = input.Open("r");
        const Result run = RunInProcess({"--echo"}, in);
        std::fclose(in);
        EXPECT_EQ(run.out, "1\neins\n1000\neintausend \n") << c.message;
        EXPECT_EQ(run.err, c.message);
        EXPECT_EQ(run.status, 1) << c.message;
    }
}

// A wrong option is named as written, in whole characters; bytes that are no
// UTF-8 are read as Windows-1252, as in the texts.
TEST(Zahlwort, NamesAWrongOptionAsWrittenInWholeCharacters) {
    for (const auto &[args, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"-ü"}, "unbekannte Option „-ü“"},
             {{"-eü"}, "unbekannte Option „-ü“"},
             {{"-ee€x"}, "unbekannte Option „-€“"},
             {{"-e\xF0\x9F\x98\x80"}, "unbekannte Option „-😀“"},
             {{"-\xFC"}, "unbekannte Option „-ü“"},
             {{"-\xC3"}, "unbekannte Option „-Ã“"},
             {{"5", "-x"}, "unbekannte Option „-x“"},
             {{"--bogus"}, "unbekannte Option „--bogus“"},
             {{"--über=1"}, "unbekannte Option „--über=1“"},
             {{"--echo=1"}, "Option „--echo“ erlaubt kein Argument"},
             {{"--ec=1"}, "Option „--ec“ erlaubt kein Argument"},
             {{"--help="}, "Option „--help“ erlaubt kein Argument"},
             {{"--version=ü"}, "Option „--version“ erlaubt kein Argument"},
             {{"--random"}, "Option „--random“ braucht ein Argument"},
             {{"-e", "-r"}, "Option „-r“ braucht ein Argument"},
             {{"-er"}, "Option „-r“ braucht ein Argument"},
             {{"--random", "x"}, "ungültige Anzahl für --random: „x“"},
             {{"--random="}, "ungültige Anzahl für --random: „“"},
             {{"-r\xFC"}, "ungültige Anzahl für --random: „ü“"},
         }) {
        SCOPED_TRACE(CommandLine(args));
        const Result run = RunInProcess(args, stdin);
        EXPECT_EQ(run.err, "zahlwort: " + message + "\nWeitere Informationen mit „zahlwort --help“.\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}

// Options are read the GNU way: grouped, shortened, after the texts, up to "--".
TEST(Zahlwort, ReadsOptionsGroupedShortenedAndAfterTheTexts) {
    for (const auto &[args, out] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"--ec", "5"}, "5\nfünf\n"},
             {{"5", "-e"}, "5\nfünf\n"},
             {{"-er1", "5"}, "20\n5\nfünf\n"},
             {{"--rand=1", "--ec", "-", "--", "-e"}, "20\n-\nungültige Zahl\n-e\nungültige Zahl\n"},
             {{"-r", "1", "-h"}, "Aufruf: zahlwort [OPTION]... [TEXT]...\n"},
             {{"-eV", "-ü"}, "zahlwort " BELVRANO_VERSION "\n"},
         }) {
        EXPECT_EQ(RunInProcess(args, stdin).out.substr(0, out.size()), out) << CommandLine(args);
    }
}

// Runs a shell command line with zahlwort; returns what it wrote to standard error and its status.
std::string Shell(const std::string &arguments) {
    const std::string command = std::string("{ '") + ZAHLWORT + "' " + arguments + "; } 2>&1; echo \"Status $?\"";
    FILE *pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    const std::string out = ReadAll(fileno(pipe));
    pclose(pipe);
    return out;
}

TEST(Zahlwort, FaultsOfRealFilesEndWithAGermanMessageAndStatus1) {
    const std::string numbers = TempFile("5\n");
    for (const auto &[arguments, message] : std::vector<std::pair<std::string, std::string>>{
             {"1 >/dev/full", "Schreibfehler: kein Platz mehr auf dem Datenträger"},
             {"< " + numbers + " >/dev/full", "Schreibfehler: kein Platz mehr auf dem Datenträger"},
             {"--help >/dev/full", "Schreibfehler: kein Platz mehr auf dem Datenträger"},
             {"--version >/dev/full", "Schreibfehler: kein Platz mehr auf dem Datenträger"},
             {"1 >&-", "Schreibfehler: Ausgabe ist geschlossen"},
             {"< /", "Lesefehler: Eingabe ist ein Verzeichnis"},
             {"<&-", "Lesefehler: Eingabe ist geschlossen"},
         }) {
        EXPECT_EQ(Shell(arguments), "zahlwort: " + message + "\nStatus 1\n") << arguments;
    }
    unlink(numbers.c_str());
}

// zahlwort on a pseudo-terminal (through script), its input fed through a pipe.
class OnTerminal {
public:
    OnTerminal() {
        int input[2], output[2];
        EXPECT_EQ(pipe2(input, O_CLOEXEC), 0);
        EXPECT_EQ(pipe2(output, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        posix_spawn_file_actions_adddup2(&actions, output[1], 2);
        std::string command = std::string("'") + ZAHLWORT + "'";
        std::vector<std::string> args = {"script", "-qec", command, "/dev/null"};
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawnp(&pid_, "script", &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        in_ = input[1];
        out_ = output[0];
    }

    ~OnTerminal() {
        if (in_ >= 0)
            close(in_);
        close(out_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    void Type(const std::string &line) {
        EXPECT_EQ(write(in_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    }

    // Waits at most ten seconds for text to show on the terminal.
    bool Shows(const std::string &text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (screen_.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char chunk[4096];
            const ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0)
                return false;
            screen_.append(chunk, static_cast<std::size_t>(n));
        }
        return true;
    }

    // Ends the input (script passes it on as end of file) and returns the exit status.
    int Finish() {
        close(in_);
        in_ = -1;
        screen_ += ReadAll(out_);
        int status;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    const std::string &Screen() const { return screen_; }

private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string screen_;
};

TEST(Zahlwort, OnATerminalWritesEachWordingAsItsLineIsRead) {
    OnTerminal terminal;
    terminal.Type("1\n");
    ASSERT_TRUE(terminal.Shows("eins\r\n")) << terminal.Screen();
    terminal.Type("1000\n");
    EXPECT_TRUE(terminal.Shows("eintausend \r\n")) << terminal.Screen();
    EXPECT_EQ(terminal.Finish(), 0) << terminal.Screen();
}

}  // namespace

namespace {

constexpr std::size_t Megabyte = std::size_t{1} << 20;

TEST(Zahlwort, ALineUpToAMegabyteIsEchoedAsOneText) {
    // UTF-8 at the start, one Windows-1252 byte at the very end: the whole line is Windows-1252.
    std::string line = "\xC3\xA4" + std::string(Megabyte - 4, '.') + "\xE4";
    const Result run = Zahlwort({"--echo"}, line + "5\n");
    ASSERT_EQ(run.status, 0);
    std::string expected = "\xC3\x83\xC2\xA4" + std::string(Megabyte - 4, '.') +
                           "\xC3\xA4"
                           "5\nfünf\n";
    EXPECT_TRUE(run.out == expected) << run.out.substr(0, 20);
}

TEST(Zahlwort, ALongerLineIsEchoedMegabyteByMegabyteCutBetweenCharacters) {
    // The first megabyte is Windows-1252; the rest is UTF-8 with an "ä" across the
    // second megabyte's end, which stays whole; the CR before the LF goes.
    const std::string line = "\xE4" + std::string(Megabyte - 1, 'x') + std::string(Megabyte - 1, 'y') +
                             "\xC3\xA4"
                             "zz4711\r\n";
    const Result run = Zahlwort({"--echo"}, line + "12\n");
    ASSERT_EQ(run.status, 0);
    const std::string expected = "\xC3\xA4" + std::string(Megabyte - 1, 'x') + std::string(Megabyte - 1, 'y') +
                                 "\xC3\xA4"
                                 "zz4711\nviertausend siebenhundertelf\n12\nzwölf\n";
    EXPECT_TRUE(run.out == expected) << run.out.substr(run.out.size() - 60);
}

TEST(Zahlwort, ABlockOfALongLineEndsBeforeACr) {
    // A CR as the first megabyte's last byte starts the second block, so the second
    // block ends one byte earlier: before the lone continuation byte, which goes to
    // the third block, and the "ä" in the second block stays UTF-8.
    std::string line = std::string(Megabyte - 1, '1') + "\r" + std::string(Megabyte + 5, 'a');
    line.replace(Megabyte + 10, 2, "\xC3\xA4");
    line[2 * Megabyte - 1] = '\x80';
    const Result run = Zahlwort({"--echo"}, line + "\n");
    ASSERT_EQ(run.status, 0);
    std::string echo = line;
    echo.replace(2 * Megabyte - 1, std::string::npos, "\xE2\x82\xAC" + std::string(line, 2 * Megabyte));
    EXPECT_TRUE(run.out.starts_with(echo + "\n")) << run.out.substr(Megabyte, 20);
}

TEST(Zahlwort, ALongLineTakesLittleMemoryAndAllItsDigitsCount) {
    std::string input(32 * Megabyte, '\'');
    for (std::size_t i = 0; i < 61; ++i)
        input[i * (input.size() / 61)] = '1';
    input += "\n";
    input += std::string(20 * Megabyte, ' ') + "9" + std::string(10 * Megabyte, ' ') + "9\n";
    const std::string in = TempFile(input), out = TempFile("");
    input.clear();
    // GNU time reports the peak resident memory of zahlwort alone, in KB.
    const std::string command = "/usr/bin/time -f %M '" + std::string(ZAHLWORT) + "' < " + in + " > " + out;
    FILE *pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    const std::string peak = ReadAll(fileno(pipe));
    EXPECT_EQ(pclose(pipe), 0) << peak;
    std::ifstream written(out);
    const std::string wording((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_EQ(wording, "zu große Zahl\nneunundneunzig\n");
    EXPECT_LT(std::stol(peak), 16 * 1024) << "KB for lines of 32 and 30 MB";
    unlink(in.c_str());
    unlink(out.c_str());
}

}  // namespace
