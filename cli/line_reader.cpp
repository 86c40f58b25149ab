#include "cli/line_reader.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "cli/text_input.h"

namespace cli {
namespace {

// Lines up to this size are echoed as one text: valid UTF-8 as it is, anything
// else read as Windows-1252. A longer line is echoed block by block, each block
// of this size (cut between characters) decided on its own, and only its digits kept.
constexpr std::size_t WholeLine = std::size_t{1} << 20;
// How much the filter asks of its input at once.
constexpr std::size_t ReadSize = std::size_t{1} << 18;

Form FormOf(Mode mode, const number::Options &options) {
    const auto laid = [](bool alone, const number::Layout &layout) { return alone ? &layout : nullptr; };
    switch (mode) {
    case Mode::Window:
        return {number::WriteLines, laid(!options.capital, number::LinesLayout(options))};
    case Mode::Dictionary:
        return {number::WriteDictionary,
                laid(number::DictionaryOfDigitsIsLaid(options), number::DictionaryLayout(options))};
    case Mode::Amount:
        return {number::WriteAmount, laid(number::AmountOfDigitsIsLaid(options), number::AmountLayout(options))};
    case Mode::Ordinal:
        return {number::WriteOrdinal, laid(number::OrdinalOfDigitsIsLaid(options), number::OrdinalLayout(options))};
    case Mode::Year:
        return {number::WriteYear, nullptr};
    case Mode::Digits:
        return {number::WriteDigitWords, nullptr};
    case Mode::Number:
        break;
    }
    return {number::WriteNumber, nullptr};
}

// Of a line longer than WholeLine, the amount and number modes keep its text,
// runs of blanks as one, up to this size; a number or amount in words is far shorter.
constexpr std::size_t LongTextKept = std::size_t{1} << 16;

// The longest line of digits that DigitLine finds.
constexpr unsigned MostLineDigits = 63;

// How many decimal digits the line at the start of text holds when it is no
// more than those digits (up to MostLineDigits) and the LF that ends them; 0
// otherwise. The text is read 32 bytes at a time into its slack, whatever its
// size, and a second time when the first 32 bytes are digits and the text holds them.
unsigned DigitLine(number::PaddedText text) {
    static_assert(number::Slack >= 32);
    const char *const data = text.data();
    const std::size_t size = text.size();
#if defined(__SSE2__)
    // Of 32 bytes: a bit for each one that is no digit, and for each LF.
    const auto masks = [](const char *at, uint32_t &lfs) {
        const __m128i below = _mm_set1_epi8(-128 + 10);
        const __m128i lf = _mm_set1_epi8('\n');
        uint32_t others = 0;
        lfs = 0;
        for (int half = 0; half < 2; ++half) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * half));
            lfs |= static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf))) << (16 * half);
            // A digit, moved down to -128 … -119, is the only byte less than the bound.
            const __m128i moved = _mm_sub_epi8(bytes, _mm_set1_epi8(static_cast<char>('0' + 128)));
            others |= (static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(moved, below))) ^ 0xFFFFu) << (16 * half);
        }
        return others;
    };
    // Two reads of 32 bytes, of which the second finds at most 31 digits more.
    static_assert(MostLineDigits == 32 + 31);
    uint32_t lfs;
    const uint32_t others = masks(data, lfs);
    if (others == 0 && size > 32) [[unlikely]] {
        // 32 digits and more: the next 32 bytes, which the text's slack covers as its size is more than 32.
        uint32_t lfsBehind;
        const unsigned behind = static_cast<unsigned>(__builtin_ctz(masks(data + 32, lfsBehind) | 0x80000000u));
        const unsigned digits = 32 + behind;
        return digits < size && ((lfsBehind >> behind) & 1) != 0 ? digits : 0;
    }
    // The first byte that is no digit must be an LF, and one that was read.
    const unsigned digits = static_cast<unsigned>(__builtin_ctz(others | 0x80000000u));
    return digits < size && ((lfs >> digits) & 1) != 0 ? digits : 0;
#else
    unsigned n = 0;
    while (n < MostLineDigits && n < size && data[n] >= '0' && data[n] <= '9')
        ++n;
    return n < size && data[n] == '\n' ? n : 0;
#endif
}

// Reads up to size bytes into data: what is there on a pipe or terminal, as
// much as asked of a file. Returns the count, 0 at the end; throws the errno.
struct ReadFailed {
    int error;
};
std::size_t ReadSome(std::FILE *in, char *data, std::size_t size) {
    const int fd = fileno(in);
    if (fd < 0) {  // a stream in memory
        const std::size_t n = fread_unlocked(data, 1, size, in);
        if (n == 0 && std::ferror(in))
            throw ReadFailed{errno};
        return n;
    }
    for (;;) {
        const ssize_t n = read(fd, data, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            throw ReadFailed{errno};
    }
}

// Where a block of a long line may end at most at cut: before a UTF-8 sequence
// that cut would split, and before a CR. That CR never ends the line (the byte
// behind it is no LF, or the line would have ended within the block), but the
// block behind it then starts one byte earlier, and where the blocks are cut
// decides which bytes each block's UTF-8 check sees and so how the line is echoed.
std::size_t BlockEnd(std::string_view bytes, std::size_t cut) {
    for (std::size_t back = 1; back <= 3 && back <= cut; ++back) {
        const auto b = static_cast<unsigned char>(bytes[cut - back]);
        if ((b & 0xC0) == 0x80)
            continue;
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        if (length > back)
            cut -= back;
        break;
    }
    if (cut > 0 && bytes[cut - 1] == '\r')
        --cut;
    return cut;
}

// Where the first LF in text is, npos when there is none, and whether the bytes
// before it are all ASCII. Eight bytes are read at a time, into the text's slack.
struct LineEnd {
    std::size_t lf;
    bool ascii;
};
LineEnd FindLineEnd(number::PaddedText text) {
    const char *const data = text.data();
    const std::size_t size = text.size();
    constexpr uint64_t Ones = 0x0101010101010101u, Highs = 0x8080808080808080u;
    uint64_t seen = 0;  // all bytes before the current eight, or-ed
    for (std::size_t at = 0; at < size; at += 8) {
        uint64_t eight;
        std::memcpy(&eight, data + at, 8);
        const uint64_t x = eight ^ (Ones * '\n');
        // The lowest high bit marks the first byte that is LF.
        const uint64_t lfs = (x - Ones) & ~x & Highs;
        if (lfs != 0) {
            const unsigned bit = static_cast<unsigned>(__builtin_ctzll(lfs));
            const std::size_t lf = at + bit / 8;
            if (lf >= size)
                break;
            const uint64_t before = bit < 8 ? 0 : eight & ((uint64_t{1} << (bit - 7)) - 1);
            return {lf, ((seen | before) & Highs) == 0};
        }
        seen |= eight;
    }
    return {std::string_view::npos, false};
}

// The bytes read and not yet converted, handed out as a PaddedText: the block
// holds number::Slack bytes behind all it can read, for the fast readers above.
class InputBlock {
public:
    InputBlock() : buffer_(ReusedBlock<InputBlock, Capacity + number::Slack>()) {}

    number::PaddedText Pending() const {
        return {buffer_ + begin_, buffer_ + end_, buffer_ + Capacity + number::Slack};
    }
    void Take(std::size_t count) { begin_ += count; }
    bool AtEnd() const { return atEnd_; }
    // The error number of a failed read, 0 when none failed.
    int Error() const { return error_; }

    // Moves the pending bytes to the start and reads more behind them.
    void ReadMore(std::FILE *in) {
        std::memmove(buffer_, buffer_ + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        try {
            const std::size_t n = ReadSome(in, buffer_ + end_, Capacity - end_);
            end_ += n;
            atEnd_ = n == 0;
        } catch (const ReadFailed &failure) {
            error_ = failure.error;
            atEnd_ = true;
        }
    }

private:
    static constexpr std::size_t Capacity = WholeLine + ReadSize;

    char *buffer_;
    std::size_t begin_ = 0, end_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
};

// A line without the CR of a CR LF.
std::string_view WithoutCr(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// Reads a stream into a Converter: lines of digits in bulk, other lines one by
// one, and lines longer than WholeLine in blocks.
class StreamReader {
public:
    StreamReader(std::FILE *in, Converter &converter, Output &output)
        : in_(in), converter_(converter), output_(output) {}

    int Run() {
        for (;;) {
            const number::PaddedText pending = input_.Pending();
            if (TakeDigitLines(pending) || TakeLine(pending) || TakeBlock(pending))
                continue;
            if (input_.AtEnd()) {
                TakeRest(pending);
                return input_.Error();
            }
            output_.HandOver();  // all that the lines read so far gave, before waiting for more
            input_.ReadMore(in_);
        }
    }

private:
    // Most lines are a short number alone.
    bool TakeDigitLines(number::PaddedText pending) {
        if (inLongLine_)
            return false;
        const std::size_t taken = converter_.ConvertDigitLines(pending);
        if (taken == 0) [[unlikely]]
            return false;
        input_.Take(taken);
        return true;
    }

    // A line whose LF is read, or the end of a long line.
    bool TakeLine(number::PaddedText pending) {
        // A short line's end is looked for word by word, which also tells whether it is ASCII.
        constexpr std::size_t Short = 64;
        LineEnd found = FindLineEnd(pending.First(std::min(pending.size(), Short)));
        const std::string_view text = pending.view();
        if (found.lf == std::string_view::npos && text.size() > Short)
            found.lf = text.find('\n', Short);
        if (found.lf == std::string_view::npos || found.lf > WholeLine)
            return false;
        const std::string_view line = WithoutCr(text.substr(0, found.lf));
        if (inLongLine_) {
            converter_.EndBlocks(line);
            inLongLine_ = false;
        } else {
            converter_.Convert(line, found.ascii);
        }
        input_.Take(found.lf + 1);
        return true;
    }

    // The next block of a line longer than WholeLine.
    bool TakeBlock(number::PaddedText pending) {
        const std::string_view text = pending.view();
        if (text.size() <= WholeLine)
            return false;
        const std::size_t cut = BlockEnd(text, WholeLine);
        converter_.AddBlock(text.substr(0, cut));
        input_.Take(cut);
        inLongLine_ = true;
        return true;
    }

    // What is left at the end of the input: a last line without LF.
    void TakeRest(number::PaddedText pending) {
        if (pending.size() == 0 && !inLongLine_)
            return;
        const std::string_view line = WithoutCr(pending.view());
        if (inLongLine_) {
            converter_.EndBlocks(line);
        } else {
            converter_.Convert(line);
        }
    }

    std::FILE *in_;
    Converter &converter_;
    Output &output_;
    InputBlock input_;
    bool inLongLine_ = false;
};

}  // namespace

Converter::Converter(Output &output, bool echo, Wording wording)
    : output_(output), echo_(echo), wording_(wording), form_(FormOf(wording.mode, wording.options)) {
    digits_.reserve(number::MaxDigits + 1);
}

// Echoes and words one line of digits at out; returns where the line of its words ends.
[[gnu::always_inline]] inline char *Converter::ConvertDigitLine(char *out, number::PaddedText line, unsigned digits,
                                                                bool &refused) {
    if (echo_) {
        // Copied 32 bytes at a time: more than 31 digits make the line longer than 32 bytes, so its slack covers 64.
        std::memcpy(out, line.data(), 32);
        if (digits > 31) [[unlikely]]
            std::memcpy(out + 32, line.data() + 32, 32);
        out += digits;
        *out++ = '\n';
    }
    // The layout's words, or the form's for a text of these digits where the layout is not all it writes.
    const number::Room room(out, output_.Limit());
    const number::Written written = form_.digits != nullptr
                                        ? number::WriteDigits(*form_.digits, line.First(digits), room)
                                        : form_.text(line.First(digits).view(), room, wording_.options);
    out = written.end;
    *out++ = '\n';
    refused = refused || !written.ok;
    return out;
}

std::size_t Converter::ConvertDigitLines(number::PaddedText pending) {
    if (wording_.mode == Mode::Number) [[unlikely]] {
        return 0;
    }
    // Room for the echo, copied 32 or 64 bytes at once, the words and their line feed.
    constexpr std::size_t Reserve = 64 + number::Room::Size + 1;
    char *out = output_.Room(Reserve);
    char *const last = output_.Limit() - Reserve;
    const bool once = output_.EachLine();
    const char *at = pending.data();
    bool refused = false;
    while (out <= last) {
        const number::PaddedText line = pending.From(at);
        const unsigned digits = DigitLine(line);
        if (digits == 0) {
            break;
        }
        out = ConvertDigitLine(out, line, digits, refused);
        at += digits + 1;
        if (once) {
            break;
        }
    }
    refused_ = refused_ || (refused && RefusalCounts());
    output_.Wrote(out);
    return static_cast<std::size_t>(at - pending.data());
}

// Echoes and words a whole line or argument; ascii says that bytes are known to be ASCII.
void Converter::Convert(std::string_view bytes, bool ascii) {
    if (ascii || IsValidUtf8(bytes)) {
        Word(bytes, bytes);
    } else {
        const std::string text = Windows1252ToUtf8(bytes);
        Word(text, text);
    }
}

// The next block of a line longer than WholeLine: echoed at once, its digits kept.
void Converter::AddBlock(std::string_view bytes) {
    if (echo_ || KeepsText()) {
        // The block as text, checked and read once for the echo and the kept text.
        std::string read;
        const bool valid = IsValidUtf8(bytes);
        if (!valid)
            read = Windows1252ToUtf8(bytes);
        const std::string_view text = valid ? bytes : std::string_view(read);
        if (echo_)
            output_.Text(text);
        if (KeepsText()) {
            KeepText(text);
            return;
        }
    }
    for (const char c : bytes) {
        if (c >= '0' && c <= '9' && digits_.size() <= number::MaxDigits) {
            digits_ += c;
        }
    }
}

// Ends a long line with its last block: its echo line ends, its digits are worded.
void Converter::EndBlocks(std::string_view bytes) {
    AddBlock(bytes);
    if (echo_) {
        output_.Text("\n");
    }
    if (KeepsText()) {
        if (longText_.size() <= LongTextKept) {
            Words(longText_);
        } else {
            output_.Line(wording_.mode == Mode::Amount   ? "ungültiger Betrag: zu langer Text"
                         : wording_.mode == Mode::Number ? "ungültige Zahl in Worten: zu langer Text"
                                                         : "ungültige Zahl: zu langer Text");
            refused_ = true;
        }
        longText_.clear();
        return;
    }
    Words(digits_);
    digits_.clear();
}

void Converter::Word(std::string_view echo, std::string_view text) {
    if (echo_) {
        output_.Line(echo);
    }
    Words(text);
}

void Converter::Words(std::string_view text) {
    constexpr std::size_t Reserve = number::Room::Size + 1;
    char *const out = output_.Room(Reserve);
    number::Written written = form_.text(text, number::Room(out, output_.Limit()), wording_.options);
    *written.end++ = '\n';
    refused_ = refused_ || (!written.ok && RefusalCounts());
    output_.Wrote(written.end);
}

// Whether a text that the mode refuses makes the status 1: so for every mode but the window's lines.
bool Converter::RefusalCounts() const {
    return wording_.mode != Mode::Window;
}

// Every mode but the window's lines reads the whole text, not its digits only.
bool Converter::KeepsText() const {
    return wording_.mode != Mode::Window;
}

// Appends a block of a long line to longText_ until it is too long to be kept, with runs of
// blanks shortened: to one for words, to two for a number or an amount, where one blank may
// group digits and two part a second number from the first.
void Converter::KeepText(std::string_view text) {
    const std::size_t run = wording_.mode == Mode::Number ? 1 : 2;
    for (const char c : text) {
        if (longText_.size() > LongTextKept)
            return;
        if (c == ' ' && longText_.size() >= run &&
            longText_.compare(longText_.size() - run, run, std::string(run, ' ')) == 0)
            continue;
        longText_ += c;
    }
}

int ConvertStream(std::FILE *in, Converter &converter, Output &output) {
    return StreamReader(in, converter, output).Run();
}

}  // namespace cli
