// How the wording differs from the original design, and why:
// - A group above the units that ends in 01 reads "ein" before "tausend" and
//   "eine" before the larger names (einhunderteintausend, zweihunderteine
//   Millionen), as German is spoken; the original kept "eins" there.
// - 10^24 is "Quadrillion"; the original tables spelled it "Qaudrillion".
// - Zeros only (00, 0,00) read "null"; the original gave an empty line, which
//   looks lost in a printout or a pasted text.
// - The whole text is converted, however long; the original took only its first
//   255 characters, so a long text with few digits lost some of them.
#include "number_words.h"

#include "scale_names.h"

#include <array>
#include <cstring>
#include <string>

namespace number {
namespace {

constexpr std::array<std::string_view, 20> UnitWords = {
    "",         "eins",     "zwei",     "drei",     "vier",
    "fünf",     "sechs",    "sieben",   "acht",     "neun",
    "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
    "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
};

// Index 0 is unused: the values 10 to 19 come from UnitWords.
constexpr std::array<std::string_view, 10> TenWords = {
    "",        "zehn",    "zwanzig", "dreißig", "vierzig",
    "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig",
};

constexpr std::string_view HundredWord = "hundert";

// Scale names by group index, counted from the right (index 1: thousands).
// Every name but the thousands word carries a leading and a trailing blank.
constexpr std::array<std::string_view, 20> ScaleSingular = {
    "",
    "tausend ",
    " Million ",
    " Milliarde ",
    " Billion ",
    " Billiarde ",
    " Trillion ",
    " Trilliarde ",
    " Quadrillion ",
    " Quadrilliarde ",
    " Quintillion ",
    " Quintilliarde ",
    " Hexillion ",
    " Hexilliarde ",
    " Septillion ",
    " Septilliarde ",
    " Oktillion ",
    " Oktilliarde ",
    " Nonillion ",
    " Nonilliarde ",
};

constexpr std::array<std::string_view, 20> ScalePlural = {
    "",
    "tausend ",
    " Millionen ",
    " Milliarden ",
    " Billionen ",
    " Billiarden ",
    " Trillionen ",
    " Trilliarden ",
    " Quadrillionen ",
    " Quadrilliarden ",
    " Quintillionen ",
    " Quintilliarden ",
    " Hexillionen ",
    " Hexilliarden ",
    " Septillionen ",
    " Septilliarden ",
    " Oktillionen ",
    " Oktilliarden ",
    " Nonillionen ",
    " Nonilliarden ",
};

// Every piece that the conversion hands to the line assembly stands in a slot
// of 32 bytes, so that it is copied whole, 32 bytes at once, whatever its size;
// the bytes behind the text are 0 and the size, neither of them part of a UTF-8
// sequence.
struct alignas(32) Slot {
    std::array<char, 31> text{};
    uint8_t size = 0;

    constexpr void Append(std::string_view part) {
        for (const char c : part) text[size++] = c;
    }
    constexpr std::string_view view() const { return {text.data(), size}; }
};
static_assert(sizeof(Slot) == 32);

constexpr Slot SlotOf(std::string_view text) {
    Slot slot;
    slot.Append(text);
    return slot;
}

template <std::size_t N>
constexpr std::array<Slot, N> SlotsOf(const std::array<std::string_view, N> &texts) {
    std::array<Slot, N> slots;
    for (std::size_t i = 0; i < N; ++i) slots[i] = SlotOf(texts[i]);
    return slots;
}

// The words of every value from 0 to 999, made once by the compiler from the tables above.
constexpr Slot WordsOf(int value) {
    Slot words;
    if (value >= 100 && value <= 199) {
        words.Append("ein");
        words.Append(HundredWord);
    } else if (value >= 200) {
        words.Append(UnitWords[value / 100]);
        words.Append(HundredWord);
    }
    const int r = value % 100;
    if (r < 20) {
        words.Append(UnitWords[r]);
        return words;
    }
    const int u = r % 10;
    if (u == 1) {
        words.Append("ein");
    } else if (u != 0) {
        words.Append(UnitWords[u]);
    }
    if (u != 0) {
        words.Append("und");
    }
    words.Append(TenWords[r / 10]);
    return words;
}

constexpr std::array<Slot, 1000> MakeGroupWords() {
    std::array<Slot, 1000> table;
    for (int v = 0; v < 1000; ++v) table[v] = WordsOf(v);
    return table;
}
constexpr std::array<Slot, 1000> GroupWords = MakeGroupWords();

// The forms before a scale name of the ten values that end in 01 (1, 101 … 901),
// by hundreds: the plain words with their "eins" made "ein" or "eine".
constexpr std::array<Slot, 10> MakeOneForms(std::string_view one) {
    std::array<Slot, 10> table;
    for (int h = 0; h < 10; ++h) {
        const std::string_view plain = GroupWords[100 * h + 1].view();
        table[h].Append(plain.substr(0, plain.size() - std::string_view("eins").size()));
        table[h].Append(one);
    }
    return table;
}
constexpr std::array<Slot, 10> BeforeTausend = MakeOneForms("ein");
constexpr std::array<Slot, 10> BeforeLargerNames = MakeOneForms("eine");

constexpr std::array<Slot, 20> SingularSlots = SlotsOf(ScaleSingular);
constexpr std::array<Slot, 20> PluralSlots = SlotsOf(ScalePlural);

constexpr Slot NoDigit = SlotOf("ungültige Zahl");
constexpr Slot TooManyDigits = SlotOf("zu große Zahl");
constexpr Slot Zero = SlotOf("null");
constexpr Slot Error = SlotOf("ERROR");

// Tells the line assembly to finish the current line.
constexpr Slot EndMark = SlotOf("\x1A");

// Bytes in text[0, size) that continue a UTF-8 sequence, eight at a time.
std::size_t ContinuationBytes(const char *text, std::size_t size) {
    std::size_t count = 0;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word;
        std::memcpy(&word, text + at, 8);
        count += static_cast<std::size_t>(__builtin_popcountll(word & ~(word << 1) & 0x8080808080808080u));
    }
    for (; at < size; ++at) {
        count += (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    }
    return count;
}

// Joins pieces into lines of at most MaxLineLength characters, breaking only
// between pieces, and hands each finished line to the sink. The line is kept
// on the stack. Its characters are counted only once its bytes could be too
// many, as a character takes at least one byte.
class LineBuffer {
public:
    explicit LineBuffer(const LineSink &sink) : sink_(sink) {}

    // Appends piece to the line, or finishes the line first when piece would
    // make it too long; EndMark finishes it, also when it is empty.
    void AddPiece(std::string_view piece) {
        if (piece.data() == EndMark.text.data()) {
            Flush();
            return;
        }
        if (characters_ >= 0 || size_ + piece.size() > MaxLineLength) {
            if (characters_ < 0) {
                characters_ = static_cast<int>(size_ - ContinuationBytes(text_.data(), size_));
            }
            // The whole slot: its bytes behind the piece continue no sequence.
            const int pieceCharacters = static_cast<int>(piece.size() - ContinuationBytes(piece.data(), sizeof(Slot)));
            if (characters_ + pieceCharacters > MaxLineLength) {
                Flush();
            } else {
                characters_ += pieceCharacters;
            }
        }
        std::memcpy(text_.data() + size_, piece.data(), sizeof(Slot));
        size_ += piece.size();
    }

private:
    void Flush() {
        sink_(std::string_view(text_.data(), size_));
        size_ = 0;
        characters_ = -1;
    }

    const LineSink &sink_;
    // A line of MaxLineLength characters of two bytes each, and a whole slot behind it.
    std::array<char, 2 * MaxLineLength + 2 * sizeof(Slot)> text_;
    std::size_t size_ = 0;
    int characters_ = -1;  // of the line, once counted
};

// The words of a group above the units, as they stand before its scale name:
// a value of 1 reads "ein" before "tausend" and "eine" before the larger names,
// and a value ending in 01 ends with that word too.
std::string_view BeforeScaleName(std::string_view words, int16_t value, int index) {
    if (value % 100 != 1) {
        return words;
    }
    return (index == 1 ? BeforeTausend : BeforeLargerNames)[value / 100].view();
}

// The scale name that follows a group of value at index, "" for a group of 0.
std::string_view ScaleName(int16_t value, int index) {
    return (value == 1 ? SingularSlots : PluralSlots)[value == 0 ? 0 : index].view();
}

}  // namespace

namespace {

// The string that LineSink hands over, one per thread, and whether it is handed over now.
struct SpareLine {
    std::string text;
    bool inUse = false;
};
thread_local SpareLine spareLine;

}  // namespace

LineSink::StringLine::StringLine(std::string_view line) {
    if (spareLine.inUse) {
        own_.assign(line);
        text_ = &own_;
    } else {
        spareLine.inUse = true;
        spareLine.text.assign(line);
        text_ = &spareLine.text;
    }
}

LineSink::StringLine::~StringLine() {
    if (text_ == &spareLine.text) {
        spareLine.inUse = false;
    }
}

int CharacterCount(std::string_view text) {
    // Count every byte that does not continue a UTF-8 sequence.
    int continuing = 0;
    for (const char c : text) {
        continuing += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    }
    return static_cast<int>(text.size()) - continuing;
}

std::string_view HundredsToWords(WordingState &state, int16_t value) {
    state.GroupWorded = true;
    if (value < 0 || value > 999) {
        return Error.view();
    }
    return GroupWords[value].view();
}

int16_t DigitsToValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(value);
}

void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink) {
    // The digits, behind room for the zeros that fill them up to whole groups.
    std::array<char, 2 + MaxDigits> digits;
    char *const first = digits.data() + 2;
    std::size_t count = 0;
    bool tooMany = false;
    bool nonZero = false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c - '0') <= 9) {
            if (count == MaxDigits) {
                tooMany = true;
                break;
            }
            first[count++] = c;
            nonZero |= c != '0';
        }
    }

    LineBuffer buffer(sink);
    if (count == 0) {
        buffer.AddPiece(NoDigit.view());
    } else if (tooMany) {
        buffer.AddPiece(TooManyDigits.view());
    } else if (!nonZero) {
        buffer.AddPiece(Zero.view());
    } else {
        const std::size_t fill = (3 - count % 3) % 3;
        char *const start = first - fill;
        std::memset(start, '0', fill);
        const int groups = static_cast<int>((count + fill) / 3);
        for (int g = 0; g < groups; ++g) {
            const int16_t value = DigitsToValue(std::string_view(start + 3 * g, 3));
            const int index = groups - 1 - g;
            // Groups of 0 vanish, except for the units, which give an empty piece.
            if (value == 0 && index > 0) {
                continue;
            }
            const std::string_view words = HundredsToWords(state, value);
            buffer.AddPiece(index > 0 ? BeforeScaleName(words, value, index) : words);
            buffer.AddPiece(ScaleName(value, index));
        }
    }
    buffer.AddPiece(EndMark.view());
}

namespace detail {

std::string_view ScaleWord(int index, bool plural) {
    std::string_view name = (plural ? ScalePlural : ScaleSingular)[index];
    while (name.starts_with(' ')) name.remove_prefix(1);
    while (name.ends_with(' ')) name.remove_suffix(1);
    return name;
}

}  // namespace detail

}  // namespace number
