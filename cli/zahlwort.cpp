#include "cli/zahlwort.h"

#include <stdio_ext.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/text_input.h"
#include "number/forms.h"
#include "number/options.h"
#include "number/random_number.h"
#include "number/slack.h"

namespace cli {
namespace {

constexpr const char *Version = "zahlwort " BELVRANO_VERSION;

// Exit status when --zahl read a text that was no number in words, or --betrag one that was no amount.
constexpr int ExitRefusedText = 1;

constexpr const char *Usage =
    "Aufruf: zahlwort [OPTION]... [TEXT]...\n"
    "Schreibt ganze Zahlen mit bis zu 60 Ziffern in deutschen Worten.\n"
    "\n"
    "Jeder TEXT wird umgewandelt; ohne TEXT jede Zeile der Standardeingabe.\n"
    "Von einem Text zählen nur die Ziffern 0 bis 9, alle anderen Zeichen gliedern\n"
    "nur (\"12'003'123'011\" und \"12 003 123 011\" ergeben dasselbe). Jede Zeile\n"
    "der Wortschreibweise wird als eigene Zeile ausgegeben, in UTF-8.\n"
    "\n"
    "  -e, --echo         jeden Text vor seiner Wortschreibweise ausgeben\n"
    "      --rechtschreibung\n"
    "                     wie im Wörterbuch schreiben, als eine Zeile: unter\n"
    "                     einer Million ein Wort, „Million“ und die größeren\n"
    "                     Namen als eigene Wörter\n"
    "      --betrag       den Text als Geldbetrag schreiben („1.234,56“ ergibt\n"
    "                     „eintausendzweihundertvierunddreißig Euro und\n"
    "                     sechsundfünfzig Cent“)\n"
    "      --waehrung=CODE\n"
    "                     Währung von --betrag: EUR (Vorgabe), CHF, USD, GBP,\n"
    "                     JPY, SEK, NOK, DKK, CZK oder PLN\n"
    "      --cent=worte|bruch|ohne\n"
    "                     Cent von --betrag in Worten (Vorgabe), als Bruch\n"
    "                     („56/100“) oder keine (ein Betrag mit Cent ist falsch)\n"
    "      --ordnungszahl\n"
    "                     die Ordnungszahl schreiben (1 ergibt „erste“)\n"
    "      --endung=e|en|er|es|em\n"
    "                     Endung der Ordnungszahl („dritten“)\n"
    "      --genus=m|f|n, --fall=nom|gen|dat|akk\n"
    "                     „ein“ stimmt mit dem Nomen überein („einem“); die\n"
    "                     Ordnungszahl wird dekliniert (mit --artikel)\n"
    "      --artikel=bestimmt|unbestimmt|ohne\n"
    "                     was vor der Ordnungszahl steht (Vorgabe: bestimmt)\n"
    "      --jahr         als Jahreszahl (1980 ergibt „neunzehnhundertachtzig“)\n"
    "      --ziffern      jede Ziffer einzeln („0171“ ergibt „null eins sieben\n"
    "                     eins“), höchstens 256 Ziffern\n"
    "      --zwo          „zwo“ statt „zwei“\n"
    "      --gross        den ersten Buchstaben groß schreiben\n"
    "      --schweiz      Schweizer Rechtschreibung: „ss“ statt „ß“\n"
    "      --zahl         umgekehrt: jeden Text, eine ganze Zahl in Worten, in\n"
    "                     Ziffern schreiben; was keine ist, ergibt die Zeile\n"
    "                     „ungültige Zahl in Worten: “ und den Grund\n"
    "  -r, --random=N     N Zufallszahlen zum Üben ausgeben, nur die Ziffern (nach\n"
    "                     jedem Start dieselbe Folge); nicht zusammen mit\n"
    "                     --rechtschreibung, --betrag, --ordnungszahl oder --zahl\n"
    "  -h, --help         diese Hilfe anzeigen und beenden\n"
    "  -V, --version      Versionsangabe anzeigen und beenden\n"
    "  --                 alles Weitere als TEXT lesen (zahlwort -- -5)\n"
    "\n"
    "Die Optionen --rechtschreibung, --betrag, --ordnungszahl, --jahr, --ziffern\n"
    "und --zahl geben je Text genau eine Zeile aus; --schweiz geht mit jeder von\n"
    "ihnen. --rechtschreibung, --ordnungszahl und --jahr lesen streng: ein\n"
    "Vorzeichen, Gruppen zu drei Ziffern („1.234“, „1 234“), Nachkommastellen nach\n"
    "„,“ („-3,5“ ergibt „minus drei Komma fünf“); alles andere ergibt „ungültige\n"
    "Zahl: “ und den Grund. Ein Text, der mit „-“ und einer Ziffer beginnt, ist\n"
    "keine Option.\n"
    "\n"
    "Eingaben, die kein gültiges UTF-8 sind, werden als Windows-1252 gelesen:\n"
    "eine Zeile bis 1 MB als Ganzes, eine längere in Blöcken von je 1 MB.\n"
    "\n"
    "Beispiele:\n"
    "  zahlwort \"12'003'123'011\"\n"
    "  zahlwort --echo < zahlen.txt > woerter.txt\n"
    "  zahlwort --betrag --waehrung=CHF --schweiz \"1'000.50\"\n"
    "  zahlwort --zahl \"zweihundertdreiundvierzig\"\n"
    "  zahlwort --ordnungszahl --genus=m --fall=dat 3\n"
    "\n"
    "Rückgabewert: 0 bei Erfolg, 1 bei einem Lese- oder Schreibfehler oder\n"
    "wenn in einer Betriebsart mit einer Zeile je Text ein Text nicht zu schreiben\n"
    "war, 2 bei falschem Aufruf.\n";

// Thrown when the output cannot be written; a closed pipe ends the filter quietly.
struct WriteFailed {
    int error;
};

// Why a read or a write failed, in German whatever the locale (strerror follows it).
std::string Reason(int error, const char *stream) {
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Speicherkontingent erschöpft";
    case EFBIG:
        return "Datei zu groß";
    case EBADF:
        return std::string(stream) + " ist geschlossen";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "Dateisystem nur lesbar";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EISDIR:
        return std::string(stream) + " ist ein Verzeichnis";
    case ENOMEM:
        return "zu wenig Arbeitsspeicher";
    case 0:
        return "unbekannte Ursache";
    default:
        return "Fehler Nr. " + std::to_string(error);
    }
}

// A block of the given size, made at the first call for the thread and handed
// out again at every later call with the same tag. A command runs once per
// process, but the tests and the fuzz targets run it many times, and making and
// zeroing its 1.5 MB of buffers anew for each run was most of their time. The
// block is zeroed once, so that no byte of it is ever undefined.
template <class Tag, std::size_t Size>
char *ReusedBlock() {
    static thread_local const std::unique_ptr<char[]> block(new char[Size]());
    return block.get();
}

// Collects what the filter writes in a buffer of its own and hands it to the
// stream in large blocks: when the buffer is full, before the filter waits for
// more input, and at the end. A line-buffered stream (a terminal) is handed
// each line as it ends. One Output at a time: its buffer is the thread's one.
class Output {
public:
    explicit Output(std::FILE *out)
        : out_(out), eachLine_(__flbf(out) != 0), buffer_(ReusedBlock<Output, Capacity>()) {}

    void Line(std::string_view text) {
        if (text.size() < Capacity - size_) [[likely]] {
            std::memcpy(buffer_ + size_, text.data(), text.size());
            size_ += text.size();
            buffer_[size_++] = '\n';
        } else {
            Text(text);
            Text("\n");
        }
        if (eachLine_) {
            HandOver();
        }
    }

    void Text(std::string_view text) {
        if (text.size() > Capacity - size_) {
            HandOver();
            if (text.size() >= Capacity) {
                Write(text);
                return;
            }
        }
        std::memcpy(buffer_ + size_, text.data(), text.size());
        size_ += text.size();
        if (eachLine_) {
            HandOver();
        }
    }

    // Where the next size bytes may be written; Wrote says where they end.
    char *Room(std::size_t size) {
        if (size > Capacity - size_) [[unlikely]] {
            HandOver();
        }
        return buffer_ + size_;
    }

    // Where the room that Room hands out ends, and whether each line is handed over at once.
    char *Limit() const { return buffer_ + Capacity; }
    bool EachLine() const { return eachLine_; }

    void Wrote(const char *end) {
        size_ = static_cast<std::size_t>(end - buffer_);
        if (eachLine_) {
            HandOver();
        }
    }

    // Hands what is collected to the stream.
    void HandOver() {
        if (size_ > 0) {
            const std::size_t size = size_;
            size_ = 0;
            Write(std::string_view(buffer_, size));
        }
    }

    void Finish() {
        HandOver();
        if (std::fflush(out_) != 0) {
            throw WriteFailed{errno};
        }
    }

private:
    static constexpr std::size_t Capacity = std::size_t{1} << 18;

    void Write(std::string_view text) {
        if (fwrite_unlocked(text.data(), 1, text.size(), out_) != text.size()) {
            throw WriteFailed{errno};
        }
    }

    std::FILE *out_;
    bool eachLine_;
    char *buffer_;
    std::size_t size_ = 0;
};

// Lines up to this size are echoed as one text: valid UTF-8 as it is, anything
// else read as Windows-1252. A longer line is echoed block by block, each block
// of this size (cut between characters) decided on its own, and only its digits kept.
constexpr std::size_t WholeLine = std::size_t{1} << 20;
// How much the filter asks of its input at once.
constexpr std::size_t ReadSize = std::size_t{1} << 18;

// What the texts are converted to.
enum class Mode {
    Window,
    Dictionary,
    Amount,
    Ordinal,
    Year,
    Digits,
    Number
};

struct Wording {
    Mode mode = Mode::Window;
    number::Options options;  // as the options give them
};

// The engine's form of a mode, for any text, and the layout in which the form
// words a text of decimal digits only, when that layout is all it writes for one
// (none for words back to digits, and for the forms that write more: those word
// such a text with the form itself).
struct Form {
    number::TextForm text;
    const number::Layout *digits;
};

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
// otherwise. The text is read 32 bytes at a time, whatever its size, and a
// second time when the first 32 bytes are digits and the text holds them.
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

class Converter {
public:
    Converter(Output &output, bool echo, Wording wording = {})
        : output_(output), echo_(echo), wording_(wording), form_(FormOf(wording.mode, wording.options)) {
        digits_.reserve(number::MaxDigits + 1);
    }

    // True when a text was read with --zahl that was no number in words, or with --betrag that was no amount.
    bool HadRefusedText() const { return refused_; }

    // Echoes and words the lines at the start of pending that hold decimal
    // digits only, as many as there are and fit in the output at once; returns
    // the count of bytes they took.
    std::size_t ConvertDigitLines(number::PaddedText pending) {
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
            if (echo_) {
                // More than 31 digits: the line is longer than 32 bytes, so its slack covers 64.
                std::memcpy(out, at, 32);
                if (digits > 31) [[unlikely]]
                    std::memcpy(out + 32, at + 32, 32);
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
    void Convert(std::string_view bytes, bool ascii = false) {
        if (ascii || IsValidUtf8(bytes)) {
            Word(bytes, bytes);
        } else {
            const std::string text = Windows1252ToUtf8(bytes);
            Word(text, text);
        }
    }

    // The next block of a line longer than WholeLine: echoed at once, its digits kept.
    void AddBlock(std::string_view bytes) {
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
    void EndBlocks(std::string_view bytes) {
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

private:
    void Word(std::string_view echo, std::string_view text) {
        if (echo_) {
            output_.Line(echo);
        }
        Words(text);
    }

    void Words(std::string_view text) {
        constexpr std::size_t Reserve = number::Room::Size + 1;
        char *const out = output_.Room(Reserve);
        number::Written written = form_.text(text, number::Room(out, output_.Limit()), wording_.options);
        *written.end++ = '\n';
        refused_ = refused_ || (!written.ok && RefusalCounts());
        output_.Wrote(written.end);
    }

    // Whether a text that the mode refuses makes the status 1: so for every mode but the window's lines.
    bool RefusalCounts() const { return wording_.mode != Mode::Window; }

    // Every mode but the window's lines reads the whole text, not its digits only.
    bool KeepsText() const { return wording_.mode != Mode::Window; }

    // Appends a block of a long line to longText_ until it is too long to be kept, with runs of
    // blanks shortened: to one for words, to two for a number or an amount, where one blank may
    // group digits and two part a second number from the first.
    void KeepText(std::string_view text) {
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

    Output &output_;
    bool echo_;
    Wording wording_;
    Form form_;
    bool refused_ = false;
    std::string longText_;  // of a long line, with --betrag or --zahl
    std::string digits_;    // of a long line: the first MaxDigits + 1 at most
};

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

// Where the first LF in the first size bytes at data is, npos when there is
// none, and whether the bytes before it are all ASCII. Eight bytes are read at
// a time, so up to seven bytes behind size must be readable.
struct LineEnd {
    std::size_t lf;
    bool ascii;
};
LineEnd FindLineEnd(const char *data, std::size_t size) {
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

// Reads in line by line (LF or CR LF) in large blocks and converts each line,
// in memory that does not grow with the length of a line; returns the error
// number of a failed read, 0 at the end of the input.
int ConvertStream(std::FILE *in, Converter &converter, Output &output) {
    // Behind what is read, room for the reads of FindLineEnd and ConvertDigitLines,
    // whose bytes there are never used (they may be left from earlier lines).
    struct InputTag;
    char *const buffer = ReusedBlock<InputTag, WholeLine + ReadSize + number::Slack>();
    const std::size_t room = WholeLine + ReadSize;
    const char *const limit = buffer + room + number::Slack;
    std::size_t begin = 0, end = 0;  // what is read and not yet converted
    bool inLongLine = false;
    bool atEnd = false;
    int error = 0;
    const auto lineOf = [&](std::size_t stop) {
        std::string_view line(buffer + begin, stop - begin);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    };
    for (;;) {
        const std::string_view pending(buffer + begin, end - begin);
        // Most lines are a short number alone.
        if (!inLongLine) {
            const std::size_t taken =
                converter.ConvertDigitLines(number::PaddedText(pending.data(), pending.data() + pending.size(), limit));
            if (taken > 0) [[likely]] {
                begin += taken;
                continue;
            }
        }
        // A short line's end is looked for word by word, which also tells whether it is ASCII.
        constexpr std::size_t Short = 64;
        LineEnd found = FindLineEnd(pending.data(), std::min(pending.size(), Short));
        if (found.lf == std::string_view::npos && pending.size() > Short) {
            found.lf = pending.find('\n', Short);
        }
        const std::size_t lf = found.lf;
        if (lf != std::string_view::npos && lf <= WholeLine) {
            const std::string_view line = lineOf(begin + lf);
            if (inLongLine) {
                converter.EndBlocks(line);
                inLongLine = false;
            } else {
                converter.Convert(line, found.ascii);
            }
            begin += lf + 1;
            continue;
        }
        if (pending.size() > WholeLine) {
            const std::size_t cut = BlockEnd(pending, WholeLine);
            converter.AddBlock(pending.substr(0, cut));
            begin += cut;
            inLongLine = true;
            continue;
        }
        if (atEnd) {
            if (!pending.empty() || inLongLine) {
                const std::string_view line = lineOf(end);
                if (inLongLine) {
                    converter.EndBlocks(line);
                } else {
                    converter.Convert(line);
                }
            }
            return error;
        }
        std::memmove(buffer, pending.data(), pending.size());
        begin = 0;
        end = pending.size();
        output.HandOver();  // all that the lines read so far gave, before waiting for more
        try {
            const std::size_t n = ReadSome(in, buffer + end, room - end);
            end += n;
            atEnd = n == 0;
        } catch (const ReadFailed &failure) {
            error = failure.error;
            atEnd = true;
        }
    }
}

bool ParseCount(const char *arg, unsigned long long &count) {
    if (arg == nullptr || *arg < '0' || *arg > '9') {
        return false;
    }
    char *end = nullptr;
    errno = 0;
    count = std::strtoull(arg, &end, 10);
    return errno == 0 && *end == '\0';
}

// What the command line asks for.
struct Command {
    bool echo = false;
    bool random = false;
    bool help = false;
    bool version = false;
    unsigned long long randomCount = 0;
    Wording wording;
    const char *modeOption = nullptr;      // the option that chose the mode, as written
    std::string randomOption;              // the option that asked for practice numbers, as written
    const char *currencyOption = nullptr;  // --waehrung or --cent, as written
    const char *nounOption = nullptr;      // --genus or --fall, as written
    const char *ordinalOption = nullptr;   // --artikel or --endung, as written
    const char *zwoOption = nullptr;       // --zwo, as written
    const char *grossOption = nullptr;     // --gross, as written
    std::vector<const char *> texts;
};

struct LongOption {
    std::string_view name;
    char key;
    bool takesArgument;
};

constexpr LongOption LongOptions[] = {
    {"echo", 'e', false},
    {"random", 'r', true},
    {"help", 'h', false},
    {"version", 'V', false},
    // The modes have long names only; their keys are no short options.
    {"rechtschreibung", 'D', false},
    {"betrag", 'B', false},
    {"waehrung", 'W', true},
    {"cent", 'C', true},
    {"ordnungszahl", 'O', false},
    {"jahr", 'J', false},
    {"ziffern", 'X', false},
    {"schweiz", 'S', false},
    {"zwo", 'T', false},
    {"gross", 'U', false},
    {"genus", 'G', true},
    {"fall", 'F', true},
    {"artikel", 'A', true},
    {"endung", 'N', true},
    {"zahl", 'Z', false},
};

// The engine's name of the option that a key sets from its argument.
std::string_view OptionName(char key) {
    switch (key) {
    case 'W':
        return "waehrung";
    case 'C':
        return "cent";
    case 'G':
        return "genus";
    case 'F':
        return "fall";
    case 'A':
        return "artikel";
    default:
        return "endung";
    }
}

// The mode that a mode option's key chooses.
Mode ModeOf(char key) {
    switch (key) {
    case 'D':
        return Mode::Dictionary;
    case 'B':
        return Mode::Amount;
    case 'O':
        return Mode::Ordinal;
    case 'J':
        return Mode::Year;
    case 'X':
        return Mode::Digits;
    default:
        return Mode::Number;
    }
}

// The long option called name, or the one it is the unique start of.
const LongOption *FindLongOption(std::string_view name) {
    const LongOption *found = nullptr;
    int starts = 0;
    for (const LongOption &option : LongOptions) {
        if (option.name == name)
            return &option;
        if (option.name.starts_with(name)) {
            found = &option;
            ++starts;
        }
    }
    return starts == 1 ? found : nullptr;
}

// A part of the command line as text: whole UTF-8 characters, other bytes read as Windows-1252.
std::string Shown(std::string_view bytes) {
    return ToUtf8(bytes);
}

// The character that starts at bytes[at], as text.
std::string CharacterAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    const std::string_view sequence = bytes.substr(at, length);
    return Shown(sequence.size() == length && IsValidUtf8(sequence) ? sequence : bytes.substr(at, 1));
}

// Reads the command line the GNU way: short options may be grouped (-er5),
// long ones shortened to a unique start (--ec), options may follow the texts,
// and "--" ends them. A wrong option is named as it was written, in whole
// characters. Returns the message for a wrong call, empty when the call is right.
std::string ParseCommandLine(int argc, char **argv, Command &command) {
    const char *optionText = nullptr;  // the long option being read, as written
    std::string optionName;            // the option being read as written, without its argument
    const auto exclusive = [](std::string_view first, std::string_view second) {
        return "zahlwort: „" + Shown(first) + "“ und „" + Shown(second) + "“ schließen einander aus\n";
    };
    const auto use = [&](char key, const char *argument) -> std::string {
        switch (key) {
        case 'D':
        case 'B':
        case 'O':
        case 'J':
        case 'X':
        case 'Z':
            if (command.modeOption != nullptr && ModeOf(key) != command.wording.mode) {
                return exclusive(command.modeOption, optionText);
            }
            // The practice numbers are digits to be worded by the learner: no mode has anything to do with them.
            if (!command.randomOption.empty()) {
                return exclusive(command.randomOption, optionText);
            }
            command.wording.mode = ModeOf(key);
            command.modeOption = optionText;
            break;
        case 'W':
        case 'C':
        case 'G':
        case 'F':
        case 'A':
        case 'N': {
            belvrano::Buffer buffer;
            const belvrano::Result set =
                belvrano::SetOption(command.wording.options, OptionName(key), argument, buffer);
            if (!set.ok())
                return "zahlwort: „" + Shown(optionName) + "“: " + std::string(set.reason()) + "\n";
            const char *&given = key == 'W' || key == 'C'   ? command.currencyOption
                                 : key == 'G' || key == 'F' ? command.nounOption
                                                            : command.ordinalOption;
            given = given != nullptr ? given : optionText;
            break;
        }
        case 'T':
            command.wording.options.zwo = true;
            command.zwoOption = optionText;
            break;
        case 'U':
            command.wording.options.capital = true;
            command.grossOption = optionText;
            break;
        case 'S':
            command.wording.options.spelling = belvrano::Spelling::Swiss;
            break;
        case 'e':
            command.echo = true;
            break;
        case 'h':
            command.help = true;
            break;
        case 'V':
            command.version = true;
            break;
        case 'r':
            if (!ParseCount(argument, command.randomCount)) {
                return "zahlwort: ungültige Anzahl für --random: „" + Shown(argument ? argument : "") + "“\n";
            }
            if (command.modeOption != nullptr) {
                return exclusive(command.modeOption, optionName);
            }
            command.random = true;
            command.randomOption = optionName;
            break;
        }
        return {};
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            command.texts.insert(command.texts.end(), argv + i + 1, argv + argc);
            break;
        }
        // No option begins with a digit: "-5" is a text, a number below zero.
        if (arg.size() < 2 || arg[0] != '-' || (arg[1] >= '0' && arg[1] <= '9')) {
            command.texts.push_back(argv[i]);
            continue;
        }
        std::string message;
        if (arg[1] == '-') {
            const std::size_t equals = arg.find('=');
            const std::string_view written = arg.substr(0, equals);
            const LongOption *option = FindLongOption(written.substr(2));
            const char *argument = nullptr;
            optionText = argv[i];
            optionName = written;
            if (option == nullptr) {
                return "zahlwort: unbekannte Option „" + Shown(arg) + "“\n";
            }
            if (equals != std::string_view::npos) {
                if (!option->takesArgument) {
                    return "zahlwort: Option „" + Shown(written) + "“ erlaubt kein Argument\n";
                }
                argument = argv[i] + equals + 1;
            } else if (option->takesArgument) {
                if (i + 1 == argc) {
                    return "zahlwort: Option „" + Shown(written) + "“ braucht ein Argument\n";
                }
                argument = argv[++i];
            }
            message = use(option->key, argument);
        } else {
            for (std::size_t at = 1; at < arg.size() && message.empty() && !command.help && !command.version; ++at) {
                const char key = arg[at];
                optionName = std::string("-") + key;
                if (key == 'r') {
                    if (at + 1 < arg.size()) {
                        message = use(key, argv[i] + at + 1);
                    } else if (i + 1 < argc) {
                        message = use(key, argv[++i]);
                    } else {
                        return "zahlwort: Option „-r“ braucht ein Argument\n";
                    }
                    break;
                }
                if (key != 'e' && key != 'h' && key != 'V') {
                    return "zahlwort: unbekannte Option „-" + CharacterAt(arg, at) + "“\n";
                }
                message = use(key, nullptr);
            }
        }
        if (!message.empty() || command.help || command.version) {
            return message;  // --help and --version do no more than what they say
        }
    }
    const Mode mode = command.wording.mode;
    const auto onlyWith = [](const char *option, std::string_view modes) {
        const std::string_view written(option);
        return "zahlwort: „" + Shown(written.substr(0, written.find('='))) + "“ gilt nur mit " + std::string(modes) +
               "\n";
    };
    if (command.currencyOption != nullptr && mode != Mode::Amount) {
        return onlyWith(command.currencyOption, "„--betrag“");
    }
    if (command.nounOption != nullptr && mode != Mode::Dictionary && mode != Mode::Ordinal) {
        return onlyWith(command.nounOption, "„--rechtschreibung“ oder „--ordnungszahl“");
    }
    if (command.ordinalOption != nullptr && mode != Mode::Ordinal) {
        return onlyWith(command.ordinalOption, "„--ordnungszahl“");
    }
    if (command.zwoOption != nullptr && (mode == Mode::Number || command.random)) {
        return exclusive(command.zwoOption, mode == Mode::Number ? command.modeOption : command.randomOption);
    }
    if (command.grossOption != nullptr && (mode == Mode::Number || command.random)) {
        return exclusive(command.grossOption, mode == Mode::Number ? command.modeOption : command.randomOption);
    }
    return {};
}

}  // namespace

int RunZahlwort(int argc, char **argv, std::FILE *in, std::FILE *out, std::FILE *err) {
    Command command;
    const std::string wrongCall = ParseCommandLine(argc, argv, command);
    if (!wrongCall.empty()) {
        std::fputs(wrongCall.c_str(), err);
        std::fputs("Weitere Informationen mit „zahlwort --help“.\n", err);
        return ExitUsage;
    }

    Output output(out);
    int readError = 0;
    bool refused = false;
    int status = ExitOk;
    try {
        if (command.help) {
            output.Text(Usage);
        } else if (command.version) {
            output.Line(Version);
        } else {
            if (command.random) {
                number::WordingState state;
                number::RandomGenerator generator;
                for (unsigned long long i = 0; i < command.randomCount; ++i) {
                    output.Line(number::MakeRandomNumber(state, generator));
                }
            }
            Converter converter(output, command.echo, command.wording);
            if (!command.texts.empty()) {
                for (const char *text : command.texts) {
                    converter.Convert(text);
                }
            } else if (!command.random) {
                readError = ConvertStream(in, converter, output);
            }
            refused = converter.HadRefusedText();
        }
        output.Finish();  // what was read before a read error is written first
    } catch (const WriteFailed &failure) {
        if (failure.error != EPIPE) {  // a closed pipe: the reader has all it wanted
            std::fprintf(err, "zahlwort: Schreibfehler: %s\n", Reason(failure.error, "Ausgabe").c_str());
            status = ExitIoError;
        }
    }
    if (readError != 0) {
        std::fprintf(err, "zahlwort: Lesefehler: %s\n", Reason(readError, "Eingabe").c_str());
        status = ExitIoError;
    }
    if (refused) {
        status = ExitRefusedText;
    }
    return status;
}

}  // namespace cli
