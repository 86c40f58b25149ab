#pragma once
// The filter's input: a stream read line by line in large blocks, and each
// line or argument echoed and worded into the output.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/options.h"
#include "cli/output.h"
#include "number/forms.h"
#include "number/slack.h"

namespace cli {

// The engine's form of a mode, for any text, and the layout in which the form
// words a text of decimal digits only, when that layout is all it writes for one
// (none for words back to digits, and for the forms that write more: those word
// such a text with the form itself).
struct Form {
    number::TextForm text;
    const number::Layout *digits;
};

// Echoes and words texts into the output, as the command line asks.
class Converter {
public:
    Converter(Output &output, bool echo, Wording wording = {});

    // True when a text was read with --zahl that was no number in words, or with --betrag that was no amount.
    bool HadRefusedText() const { return refused_; }

    // Echoes and words the lines at the start of pending that hold decimal
    // digits only, as many as there are and fit in the output at once; returns
    // the count of bytes they took.
    std::size_t ConvertDigitLines(number::PaddedText pending);

    // Echoes and words a whole line or argument; ascii says that bytes are known to be ASCII.
    void Convert(std::string_view bytes, bool ascii = false);

    // The next block of a line longer than a megabyte: echoed at once, its digits kept.
    void AddBlock(std::string_view bytes);

    // Ends a long line with its last block: its echo line ends, its digits are worded.
    void EndBlocks(std::string_view bytes);

private:
    char *ConvertDigitLine(char *out, number::PaddedText line, unsigned digits, bool &refused);
    void Word(std::string_view echo, std::string_view text);
    void Words(std::string_view text);
    bool RefusalCounts() const;
    bool KeepsText() const;
    void KeepText(std::string_view text);

    Output &output_;
    bool echo_;
    Wording wording_;
    Form form_;
    bool refused_ = false;
    std::string longText_;  // of a long line, with --betrag or --zahl
    std::string digits_;    // of a long line: the first MaxDigits + 1 at most
};

// Reads in line by line (LF or CR LF) in large blocks and converts each line,
// in memory that does not grow with the length of a line; returns the error
// number of a failed read, 0 at the end of the input.
int ConvertStream(std::FILE *in, Converter &converter, Output &output);

}  // namespace cli
