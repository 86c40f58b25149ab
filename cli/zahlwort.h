#pragma once
// The zahlwort filter: converts texts from its arguments or from a stream.

#include <cstdio>

namespace cli {

// Exit statuses of the filter.
inline constexpr int ExitOk = 0;
inline constexpr int ExitIoError = 1;  // the input could not be read or the output not written
inline constexpr int ExitUsage = 2;

// Runs the filter with the command line, reading in and writing out and err; returns the exit status.
int RunZahlwort(int argc, char **argv, std::FILE *in, std::FILE *out, std::FILE *err);

}  // namespace cli
