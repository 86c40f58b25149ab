// The choices in the wording, and why:
// - A group above the units that ends in 01 reads "ein" before every scale name
//   but where the group is 1 itself: einhunderteintausend, einhundertein
//   Millionen, but eine Million (detail::OneBeforeScale has the rule).
// - The scale names are the dictionary's: Quadrillion (10^24), Sextillion
//   (10^36), Sextilliarde (10^39).
// - Zeros only (00, 0,00) read "null", not an empty line, which looks lost in
//   a printout or a pasted text.
// - The whole text is converted, however long: a long text with few digits
//   keeps every one of them.
#include "number/number_words.h"

#include "number/mode_words.h"
#include "number/scale_names.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace number {
namespace {

constexpr std::array<std::string_view, 20> UnitWords = {
    "",     "eins", "zwei",  "drei",     "vier",     "fünf",     "sechs",    "sieben",   "acht",     "neun",
    "zehn", "elf",  "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
};

// Index 0 is unused: the values 10 to 19 come from UnitWords.
constexpr std::array<std::string_view, 10> TenWords = {
    "", "zehn", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig",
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
    " Sextillion ",
    " Sextilliarde ",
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
    " Sextillionen ",
    " Sextilliarden ",
    " Septillionen ",
    " Septilliarden ",
    " Oktillionen ",
    " Oktilliarden ",
    " Nonillionen ",
    " Nonilliarden ",
};

// Every piece that the conversion hands to the line assembly stands at the
// start of a slot of 32 bytes, so that it is copied whole, 32 bytes at once,
// whatever its size; the slot also holds the piece's count of characters, so
// that the line assembly never counts them.
struct alignas(32) Slot {
    std::array<char, 30> text{};
    uint8_t characters = 0;
    uint8_t size = 0;

    constexpr void Append(std::string_view part) {
        for (const char c : part) {
            text[size++] = c;
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
    }
    constexpr std::string_view view() const { return {text.data(), size}; }
};
static_assert(sizeof(Slot) == 32);

// The slot whose text piece is: every piece handed to the line assembly is one.
const Slot &SlotOf(std::string_view piece) {
    return *reinterpret_cast<const Slot *>(piece.data());
}

constexpr Slot MakeSlot(std::string_view text) {
    Slot slot;
    slot.Append(text);
    return slot;
}

template <std::size_t N>
constexpr std::array<Slot, N> SlotsOf(const std::array<std::string_view, N> &texts) {
    std::array<Slot, N> slots;
    for (std::size_t i = 0; i < N; ++i)
        slots[i] = MakeSlot(texts[i]);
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
    for (int v = 0; v < 1000; ++v)
        table[v] = WordsOf(v);
    return table;
}
constexpr std::array<Slot, 1000> GroupWords = MakeGroupWords();

// The forms before a scale name of the ten values that end in 01 (1, 101 … 901),
// by whether the name is larger than "tausend" and by hundreds: the plain words
// with their "eins" made what detail::OneBeforeScale says.
constexpr std::array<std::array<Slot, 10>, 2> MakeOneForms() {
    std::array<std::array<Slot, 10>, 2> table;
    for (int larger = 0; larger < 2; ++larger) {
        for (int h = 0; h < 10; ++h) {
            const std::string_view plain = GroupWords[100 * h + 1].view();
            table[larger][h].Append(plain.substr(0, plain.size() - std::string_view("eins").size()));
            table[larger][h].Append(detail::OneBeforeScale(100 * h + 1, larger + 1));
        }
    }
    return table;
}
constexpr std::array<std::array<Slot, 10>, 2> OneForms = MakeOneForms();

constexpr std::array<Slot, 20> SingularSlots = SlotsOf(ScaleSingular);
constexpr std::array<Slot, 20> PluralSlots = SlotsOf(ScalePlural);

constexpr Slot NoDigit = MakeSlot("ungültige Zahl");
constexpr Slot TooManyDigits = MakeSlot("zu große Zahl");
constexpr Slot Zero = MakeSlot("null");
constexpr Slot Error = MakeSlot("ERROR");

// Tells the line assembly to finish the current line.
constexpr Slot EndMark = MakeSlot("\x1A");

// Room for a line of MaxLineLength characters of two bytes each, and a whole slot behind it.
using LineText = std::array<char, 2 * MaxLineLength + 2 * sizeof(Slot)>;

// Joins pieces into lines of at most MaxLineLength characters, breaking only
// between pieces. Each finished line is handed to the sink, or, without one,
// ended with a line feed where it stands, the next line built behind it. The
// line is kept in text, apart from the count of its bytes and characters,
// which thus stay in registers; its characters are summed from the pieces' slots.
class LineBuffer {
public:
    LineBuffer(const LineSink &sink, LineText &text) : sink_(&sink), text_(text.data()) {}
    // Writes the lines to out, with room for MaxWordingBytes.
    explicit LineBuffer(char *out) : sink_(nullptr), text_(out) {}

    // Appends piece to the line, or finishes the line first when piece would
    // make it too long; EndMark finishes it, also when it is empty.
    void AddPiece(std::string_view piece) {
        if (piece.data() == EndMark.text.data()) [[unlikely]] {
            Flush();
            return;
        }
        const Slot &slot = SlotOf(piece);
        if (characters_ + slot.characters > MaxLineLength) [[unlikely]] {
            Flush();
        }
        std::memcpy(text_ + size_, &slot, sizeof(Slot));
        size_ += piece.size();
        characters_ += slot.characters;
    }

    // Where the lines written without a sink end.
    char *End() const { return text_; }

private:
    void Flush() {
        if (sink_ != nullptr) {
            (*sink_)(std::string_view(text_, size_));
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
};
static_assert(MaxWordingBytes >= 4 * (2 * MaxLineLength + 1) + sizeof(Slot));

// The words of a group above the units, as they stand before its scale name:
// a group whose last two digits are 01 ends as detail::OneBeforeScale says;
// any other keeps its words.
std::string_view BeforeScaleName(std::string_view words, const char *digits, int index) {
    if (digits[1] != '0' || digits[2] != '1') {
        return words;
    }
    return OneForms[index > 1][digits[0] - '0'].view();
}

// The scale name that follows a group of value at index, "" for a group of 0.
std::string_view ScaleName(int16_t value, int index) {
    return (value == 1 ? SingularSlots : PluralSlots)[value == 0 ? 0 : index].view();
}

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
    // Unrolled, a group of three digits takes no loop at all.
#pragma GCC unroll 3
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(value);
}

namespace {

// Words groups of three digits at start into buffer, up to its EndMark.
[[gnu::always_inline]] inline void WordGroups(WordingState &state, const char *start, int groups, LineBuffer &buffer) {
    for (int g = 0; g < groups - 1; ++g) {
        const char *const group = start + 3 * g;
        const int16_t value = DigitsToValue(std::string_view(group, 3));
        const int index = groups - 1 - g;
        // Groups of 0 above the units vanish with their scale name.
        if (value == 0) {
            continue;
        }
        buffer.AddPiece(BeforeScaleName(HundredsToWords(state, value), group, index));
        buffer.AddPiece(ScaleName(value, index));
    }
    // The units have no scale name; a group of 0 there gives an empty piece.
    buffer.AddPiece(HundredsToWords(state, DigitsToValue(std::string_view(start + 3 * (groups - 1), 3))));
    buffer.AddPiece(EndMark.view());
}

// Words the digits of text into buffer, up to its EndMark.
[[gnu::always_inline]] inline void WordText(WordingState &state, std::string_view text, LineBuffer &buffer) {
    // The digits, behind room for the zeros that fill them up to whole groups.
    std::array<char, 2 + MaxDigits> digits;
    char *const first = digits.data() + 2;
    std::size_t count = 0;
    bool tooMany = false;
    bool nonZero = false;
    const char *at = text.data();
    const char *const end = at + text.size();
    // Eight characters at once while they are all digits: a byte is one when its
    // high half is 3 and adding 6 leaves it so.
    constexpr uint64_t High = 0xF0F0F0F0F0F0F0F0u, Threes = 0x3030303030303030u, Sixes = 0x0606060606060606u;
    while (end - at >= 8 && count + 8 <= MaxDigits) {
        uint64_t eight;
        std::memcpy(&eight, at, 8);
        if ((eight & High) != Threes || ((eight + Sixes) & High) != Threes) {
            break;
        }
        std::memcpy(first + count, at, 8);
        count += 8;
        nonZero |= eight != Threes;
        at += 8;
    }
    for (; at != end; ++at) {
        const char c = *at;
        if (static_cast<unsigned char>(c - '0') <= 9) {
            if (count == MaxDigits) {
                tooMany = true;
                break;
            }
            first[count++] = c;
            nonZero |= c != '0';
        }
    }

    if (count == 0) {
        buffer.AddPiece(NoDigit.view());
    } else if (tooMany) {
        buffer.AddPiece(TooManyDigits.view());
    } else if (!nonZero) {
        buffer.AddPiece(Zero.view());
    } else {
        const int groups = static_cast<int>((count + 2) / 3);
        digits[0] = digits[1] = '0';  // the fill is at most two
        WordGroups(state, first + count - 3 * groups, groups, buffer);
        return;
    }
    buffer.AddPiece(EndMark.view());
}

// Numbers of up to ShortGroups groups fit on one line whatever their digits,
// so they are written without counting characters, from tables small enough
// to stay in the first-level cache while the output streams through it: each
// group as its hundreds, the words of its last two digits, and its scale name.
constexpr int ShortGroups = 6;

// A piece of up to 15 bytes, copied whole, 16 bytes at once.
struct alignas(16) ShortSlot {
    std::array<char, 15> text{};
    uint8_t size = 0;
};
static_assert(sizeof(ShortSlot) == 16);

constexpr ShortSlot MakeShortSlot(std::string_view text) {
    ShortSlot slot;
    for (const char c : text)
        slot.text[slot.size++] = c;
    return slot;
}

constexpr std::array<ShortSlot, 10> MakeHundredSlots() {
    std::array<ShortSlot, 10> table;
    for (int h = 1; h < 10; ++h) {
        const std::string_view words = GroupWords[100 * h].view();
        table[h] = MakeShortSlot(words);
    }
    return table;
}
// "", "einhundert" … "neunhundert".
constexpr std::array<ShortSlot, 10> HundredSlots = MakeHundredSlots();

constexpr std::array<Slot, 100> MakeBelowHundredSlots() {
    std::array<Slot, 100> table;
    for (int r = 0; r < 100; ++r)
        table[r] = GroupWords[r];
    return table;
}
constexpr std::array<Slot, 100> BelowHundredSlots = MakeBelowHundredSlots();

// What a group ending in 01 ends with before its scale name, by whether the
// name is larger than "tausend" and whether the group is 1 itself.
constexpr std::array<std::array<Slot, 2>, 2> OneBeforeScaleName = {{
    {MakeSlot(detail::OneBeforeScale(101, 1)), MakeSlot(detail::OneBeforeScale(1, 1))},
    {MakeSlot(detail::OneBeforeScale(101, 2)), MakeSlot(detail::OneBeforeScale(1, 2))},
}};

// By the group's value (0, 1, more) and its index: its scale name, "" for a group of 0.
constexpr std::array<std::array<ShortSlot, ShortGroups>, 3> MakeShortScaleNames() {
    std::array<std::array<ShortSlot, ShortGroups>, 3> table;
    for (int index = 1; index < ShortGroups; ++index) {
        table[1][index] = MakeShortSlot(ScaleSingular[index]);
        table[2][index] = MakeShortSlot(ScalePlural[index]);
    }
    return table;
}
constexpr std::array<std::array<ShortSlot, ShortGroups>, 3> ShortScaleNames = MakeShortScaleNames();

// The most characters that a number of the given count of groups can take.
constexpr int MostCharacters(int groups) {
    int most = 0;
    for (const Slot &words : GroupWords)
        most = std::max(most, static_cast<int>(words.characters));
    int total = groups * most;
    for (int index = 1; index < groups; ++index)
        total += std::max(MakeSlot(ScaleSingular[index]).characters, MakeSlot(ScalePlural[index]).characters);
    return total;
}
static_assert(MostCharacters(ShortGroups) <= MaxLineLength, "a short number must fit on one line");
static_assert(MaxWordingBytes >= 2 * MostCharacters(ShortGroups) + 1 + sizeof(Slot));

// Writes the line of a number of 1 to 3 * ShortGroups digits to out, ended by a
// line feed, and returns where it ends; nullptr, with out spoilt, for zeros only.
// Reads the 32 bytes at digits.
char *WordShortNumber(const char *digits, std::size_t count, char *out) {
    const int groups = static_cast<int>((count + 2) / 3);
    // The leading group, of one to three digits, read branch-free as three: the
    // bytes from its first digit, moved up so that the missing digits are zeros.
    const int lead = static_cast<int>(count) - 3 * (groups - 1);
    uint32_t first;
    std::memcpy(&first, digits, 4);
    first = ((first - 0x30303030u) << (8 * (3 - lead))) & 0xFFFFFFu;
    int hundreds = static_cast<int>(first & 0xFF);
    int rest = 10 * static_cast<int>((first >> 8) & 0xFF) + static_cast<int>(first >> 16);
    const char *at = digits + lead;
    char *p = out;
    int seen = 0;  // the values or-ed, 0 for zeros only
    for (int index = groups - 1;; --index) {
        const int value = 100 * hundreds + rest;
        seen |= value;
        const ShortSlot &h = HundredSlots[hundreds];
        std::memcpy(p, &h, sizeof(h));
        p += h.size;
        const Slot *words = &BelowHundredSlots[rest];
        if (index == 0) {
            std::memcpy(p, words, sizeof(Slot));
            p += words->size;
            break;
        }
        words = rest == 1 ? &OneBeforeScaleName[index > 1][hundreds == 0] : words;
        std::memcpy(p, words, sizeof(Slot));
        p += words->size;
        // A group of 0 has no words and no scale name.
        const ShortSlot &name = ShortScaleNames[(value > 0) + (value > 1)][index];
        std::memcpy(p, &name, sizeof(name));
        p += name.size;
        hundreds = at[0] - '0';
        rest = 10 * (at[1] - '0') + (at[2] - '0');
        at += 3;
    }
    if (seen == 0) [[unlikely]] {
        return nullptr;
    }
    *p = '\n';
    return p + 1;
}

}  // namespace

void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink) {
    LineText line;
    LineBuffer buffer(sink, line);
    WordText(state, text, buffer);
}

char *NumberToWords(WordingState &state, std::string_view text, char *out) {
    LineBuffer buffer(out);
    WordText(state, text, buffer);
    return buffer.End();
}

char *DigitsToWordsReadingAhead(WordingState &state, std::string_view digits, char *out) {
    if (!digits.empty() && digits.size() <= 3 * ShortGroups) [[likely]] {
        char *const end = WordShortNumber(digits.data(), digits.size(), out);
        if (end != nullptr) [[likely]] {
            state.GroupWorded = true;  // as HundredsToWords would have set it for each group
            return end;
        }
    }
    return NumberToWords(state, digits, out);
}

char *DigitsToWords(WordingState &state, std::string_view digits, char *out) {
    if (!digits.empty() && digits.size() <= 3 * ShortGroups) [[likely]] {
        // The short path reads 32 bytes from the first digit.
        std::array<char, 32> copy;
        std::memcpy(copy.data(), digits.data(), digits.size());
        return DigitsToWordsReadingAhead(state, std::string_view(copy.data(), digits.size()), out);
    }
    return NumberToWords(state, digits, out);
}

namespace detail {

std::string_view BeforeScale(int16_t value, int index) {
    return value % 100 == 1 ? OneForms[index > 1][value / 100].view() : GroupWords[value].view();
}

std::string_view ScaleWord(int index, bool plural) {
    std::string_view name = (plural ? ScalePlural : ScaleSingular)[index];
    while (name.starts_with(' '))
        name.remove_prefix(1);
    while (name.ends_with(' '))
        name.remove_suffix(1);
    return name;
}

}  // namespace detail

}  // namespace number
