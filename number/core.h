#pragma once
// Inside the engine: the one core every form stands on. A number is read into
// its digits once, its groups of three are laid out by one loop as pieces (the
// words of each group and its scale name), and the pieces go to one of two
// places: the line assembly of the window's format, LineBuffer, which counts
// characters and breaks lines (the general path), or a stream of whole slots
// written without counting (the fast path, for digits that are known to fit).
// A layout says which words and scale names the pieces are and how the words
// end: the window's lines, the dictionary's words, one word for ordinals.

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "number/number_words.h"
#include "number/slack.h"
#include "number/tables.h"

namespace number {

// How a layout ends the words of a number, after the last group that is not 0.
enum class End {
    AsLaid,        // the window's lines: a trailing blank stays
    WithoutBlank,  // one line without a blank at its end
    OrdinalStem    // the stem of the ordinal: einhunderterst, einmillionst
};

struct Layout {
    const WordTables *words;
    std::array<std::array<Slot, 3>, MaxGroups> scales;  // by index, and by the group's value: 0, 1, more
    One units;                                          // how the units end in 01: eins, or ein before a noun
    int lineLength;                                     // the longest line in characters; 0: one line
    End end;
    Slot zero;        // the words of zeros only
    Slot suffix;      // what follows the words (never a message): a currency's name, an ending
    Message noDigit;  // for a text without a digit
    Message tooMany;  // for one of more than MaxDigits digits
};

// A layout of the scale names in names, and the window's words for zero and its messages.
constexpr Layout MakeLayout(Names names, One units, End end, Spelling spelling, int lineLength = 0) {
    Layout layout{&WordsIn(spelling),
                  {},
                  units,
                  lineLength,
                  end,
                  MakeSlot("null"),
                  {},
                  Message("ungültige Zahl"),
                  Message("zu große Zahl", spelling)};
    for (int index = 0; index < MaxGroups; ++index) {
        for (int count = 0; count < 3; ++count)
            layout.scales[index][count] = ScaleName(names, index, count);
    }
    return layout;
}

// Tells the line assembly to finish the current line.
inline constexpr Slot EndMark = MakeSlot("\x1A");

// Room for a line of MaxLineLength characters of two bytes each, and a whole slot behind it.
using LineText = std::array<char, 2 * MaxLineLength + 2 * sizeof(Slot)>;

// Joins pieces into lines of at most a given count of characters, breaking
// only between pieces. Each finished line is handed to a sink, or written to
// a room, a line feed between two lines. The line is kept apart from the count
// of its bytes and characters, which thus stay in registers; its characters
// are summed from the pieces' slots. Every piece is the text of a Slot.
class LineBuffer {
public:
    LineBuffer(const LineSink &sink, LineText &text) : sink_(&sink), text_(text.data()), lineLength_(MaxLineLength) {}
    // lineLength 0: one line, however long.
    LineBuffer(Room room, int lineLength)
        : sink_(nullptr), text_(room.begin()), lineLength_(lineLength == 0 ? INT_MAX : lineLength) {}

    // Appends piece to the line, or finishes the line first when piece would
    // make it too long; EndMark finishes it, also when it is empty.
    void AddPiece(std::string_view piece) {
        if (piece.data() == EndMark.text.data()) [[unlikely]] {
            Flush(true);
            return;
        }
        const Slot &slot = *reinterpret_cast<const Slot *>(piece.data());
        if (characters_ > lineLength_ - slot.characters) [[unlikely]] {
            Flush(false);
        }
        std::memcpy(text_ + size_, &slot, sizeof(Slot));
        size_ += piece.size();
        characters_ += slot.characters;
    }
    void AddPiece(const Slot &slot) { AddPiece(slot.view()); }

    // Appends the piece made of a group's hundreds and the rest of its words, as AddPiece does.
    void AddPiece(const ShortSlot &hundreds, const Slot &rest) {
        const int characters = hundreds.characters + rest.characters;
        if (characters_ > lineLength_ - characters) [[unlikely]] {
            Flush(false);
        }
        std::memcpy(text_ + size_, &hundreds, sizeof(ShortSlot));
        std::memcpy(text_ + size_ + hundreds.size, &rest, sizeof(Slot));
        size_ += hundreds.size + rest.size;
        characters_ += characters;
    }

    // Hands message over as the only line, in place of words.
    void AddMessage(std::string_view message) {
        if (sink_ != nullptr) {
            (*sink_)(message);
        } else {
            std::memcpy(text_, message.data(), message.size());
            text_ += message.size();
        }
    }

    // Takes the last bytes of the line away, which must be ASCII.
    void Drop(std::size_t bytes) {
        size_ -= bytes;
        characters_ -= static_cast<int>(bytes);
    }

    // Where the lines written to a room end, once EndMark has finished the last.
    char *End() const { return text_; }

private:
    void Flush(bool last) {
        if (sink_ != nullptr) {
            (*sink_)(std::string_view(text_, size_));
        } else if (last) {
            text_ += size_;
        } else {
            text_[size_] = '\n';
            text_ += size_ + 1;
        }
        size_ = 0;
        characters_ = 0;
    }

    const LineSink *sink_;
    char *text_;
    std::size_t size_ = 0;
    int characters_ = 0;
    int lineLength_;
};

// The lowest group of a number that is not 0: its index and value; value 0 for zeros only.
struct Lowest {
    int index = 0;
    int value = 0;
};

// Lays out the groups of the count digits at digits (1 to MaxDigits, and 4
// bytes may be read from digits) from the highest down as pieces: each
// group's words, then its scale name; a group of 0 gives empty pieces.
template <class Pieces>
[[gnu::always_inline]] constexpr Lowest LayGroups(const Layout &layout, const char *digits, int count, Pieces &pieces) {
    const WordTables &words = *layout.words;
    const int groups = (count + 2) / 3;
    // The leading group, of one to three digits, read branch-free as three: the
    // bytes from its first digit, moved up so that the missing digits are zeros.
    const int lead = count - 3 * (groups - 1);
    const auto byte = [digits](int at) { return uint32_t{static_cast<unsigned char>(digits[at])}; };
    uint32_t first = byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;  // one load, the first digit lowest
    first = ((first - 0x30303030u) << (8 * (3 - lead))) & 0xFFFFFFu;
    int hundreds = static_cast<int>(first & 0xFF);
    int rest = 10 * static_cast<int>((first >> 8) & 0xFF) + static_cast<int>(first >> 16);
    const char *at = digits + lead;
    Lowest lowest;
    for (int index = groups - 1;; --index) {
        const int value = 100 * hundreds + rest;
        const Slot *end = &words.belowHundred[rest];
        if (rest == 1) [[unlikely]] {
            const One one = index == 0 ? layout.units : OneBeforeScaleName[index > 1][hundreds == 0];
            end = &words.ones[static_cast<int>(one)];
        }
        pieces.Group(words.hundreds[hundreds], *end);
        lowest = value != 0 ? Lowest{index, value} : lowest;
        if (index == 0)
            break;
        pieces.Scale(layout.scales[index][value > 1 ? 2 : value]);
        hundreds = at[0] - '0';
        rest = 10 * (at[1] - '0') + (at[2] - '0');
        at += 3;
    }
    return lowest;
}

inline constexpr std::array<StemEnd, 100> OrdinalStemEnds = [] {
    std::array<StemEnd, 100> table{};
    for (int r = 0; r < 100; ++r)
        table[r] = OrdinalStemEnd(r);
    return table;
}();

inline constexpr std::array<ShortSlot, MaxGroups> RoundStems = [] {
    std::array<ShortSlot, MaxGroups> table{};
    for (int index = 1; index < MaxGroups; ++index)
        table[index] = RoundStem(index);
    return table;
}();

// Ends the pieces of a number whose lowest group that is not 0 is lowest, as the layout ends its words.
template <class Pieces>
[[gnu::always_inline]] constexpr void EndWords(const Layout &layout, Lowest lowest, Pieces &pieces) {
    switch (layout.end) {
    case End::AsLaid:
        return;
    case End::WithoutBlank:
        // Only the names larger than "tausend" end in a blank.
        if (lowest.index >= 2)
            pieces.Drop(1);
        return;
    case End::OrdinalStem:
        if (lowest.index == 0) {
            const StemEnd &end = OrdinalStemEnds[lowest.value % 100];
            pieces.Drop(end.drop);
            pieces.Add(end.stem);
            return;
        }
        // A round ordinal: the scale name goes, and the group's multiplier reads as before "tausend".
        {
            std::size_t drop = layout.scales[lowest.index][1 + (lowest.value > 1)].size;
            if (lowest.value % 100 == 1) {
                const bool alone = lowest.value == 1;
                drop += layout.words->ones[static_cast<int>(OneBeforeScaleName[lowest.index > 1][alone])].size -
                        layout.words->ones[static_cast<int>(OneBeforeScaleName[0][alone])].size;
            }
            pieces.Drop(drop);
            pieces.Add(RoundStems[lowest.index]);
        }
        return;
    }
}

// Lays out the number of the count digits at digits (1 to MaxDigits, 4 bytes
// readable from digits) as pieces: its groups, then the words of zero or the
// layout's end of the words, then its suffix; true unless they are zeros only.
template <class Pieces>
[[gnu::always_inline]] constexpr bool LayNumber(const Layout &layout, const char *digits, int count, Pieces &pieces) {
    const Lowest lowest = LayGroups(layout, digits, count, pieces);
    if (lowest.value == 0) [[unlikely]] {
        pieces.Add(layout.zero);  // the groups of 0 wrote nothing
    } else {
        EndWords(layout, lowest, pieces);
    }
    if (layout.suffix.size != 0)
        pieces.Add(layout.suffix);
    return lowest.value != 0;
}

// The digits of a text, read as the window reads them: every character but a
// digit is a grouping mark; leading zeros count towards the limit.
struct Digits {
    std::array<char, MaxDigits + Slack> bytes;  // the digits from the start, the readers' slack behind them
    int count = 0;                              // the digits, at most MaxDigits
    bool tooMany = false;                       // there are more than MaxDigits

    PaddedText Text() const { return {bytes.data(), bytes.data() + count, bytes.data() + bytes.size()}; }
};
void ReadDigits(std::string_view text, Digits &digits);

// What a form wrote: where its text ends, and whether it worded the text (not so for a message).
struct Written {
    char *end;
    bool ok;
};

// The pieces of the general path: a group's words as one piece, so that a line
// breaks before or after them, never inside; its scale name as another.
class LinePieces {
public:
    explicit LinePieces(LineBuffer &buffer) : buffer_(buffer) {}

    void Group(const ShortSlot &hundreds, const Slot &end) { buffer_.AddPiece(hundreds, end); }
    void Scale(const Slot &name) { buffer_.AddPiece(name); }
    void Drop(std::size_t bytes) { buffer_.Drop(bytes); }
    void Add(const ShortSlot &text) { buffer_.AddPiece(MakeSlot(text.view())); }
    void Add(const Slot &text) { buffer_.AddPiece(text); }

private:
    LineBuffer &buffer_;
};

// The general path: lays out the count digits at digits (1 to MaxDigits, 4
// bytes readable from digits) through buffer, up to its EndMark; true unless
// they are zeros only. Inline, so that a buffer of the caller's keeps its
// counts in registers.
[[gnu::always_inline]] inline bool LayDigits(const Layout &layout, const char *digits, int count, LineBuffer &buffer) {
    LinePieces pieces(buffer);
    const bool worded = LayNumber(layout, digits, count, pieces);
    buffer.AddPiece(EndMark);
    return worded;
}

// The general path for digits only: the message for none or too many.
Written WriteDigitsGenerally(const Layout &layout, PaddedText digits, Room room);

// The message for a text without digits, or with too many, as the only line.
void LayMessage(const Message &message, LineBuffer &buffer);

// WriteDigits, the fast path's entry, is in fast_path.h.

// Writes the digits of text in layout to room, or the message for none or too many;
// WriteText (fast_path.h) takes a short text of digits only the fast way first.
Written WriteAnyText(const Layout &layout, std::string_view text, Room room);

}  // namespace number
