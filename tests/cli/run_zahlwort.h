#pragma once
// Runs the built zahlwort (its path in ZAHLWORT) with arguments and a standard
// input; its output goes to files, read afterwards.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace zahlwort_test {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 65536> chunk;
    ssize_t n;
    while ((n = read(fd, chunk.data(), chunk.size())) > 0)
        text.append(chunk.data(), n);
    return text;
}

inline std::string TempFile(const std::string &content) {
    char name[] = "/tmp/zahlwort_test_XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
    return name;
}

// Runs zahlwort with args and the given standard input; output goes to files, read afterwards.
inline Result Zahlwort(std::vector<std::string> args, const std::string &input = "") {
    const std::string inName = TempFile(input), outName = TempFile(""), errName = TempFile("");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inName.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outName.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errName.c_str(), O_WRONLY | O_TRUNC, 0);
    args.insert(args.begin(), ZAHLWORT);
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    Result run;
    EXPECT_EQ(posix_spawn(&pid, ZAHLWORT, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    for (auto [name, text] : {std::pair{&outName, &run.out}, std::pair{&errName, &run.err}}) {
        const int fd = open(name->c_str(), O_RDONLY);
        *text = ReadAll(fd);
        close(fd);
    }
    for (const auto &name : {inName, outName, errName})
        unlink(name.c_str());
    return run;
}

}  // namespace zahlwort_test
