#pragma once
// Inside the engine: every word it writes. The source tables (UnitWords,
// TenWords, the hundreds word, ScaleSingular and ScalePlural, the rule for a
// group ending in 01) are written once, here; every form that a layout needs
// is made from them by the compiler, in both spellings: the words of each
// group value, the scale names with blanks, bare or in lower case, the ordinal
// stems and the messages. The Swiss spelling is a spelling of these tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "number/base.h"

namespace number {

using belvrano::Spelling;

// A piece of up to 30 bytes at the start of 32, so that it is copied whole, 32
// bytes at once, whatever its size; it also holds its count of characters
// (UTF-8 code points), so that the line assembly never counts them.
struct alignas(32) Slot {
    std::array<char, 30> text{};
    uint8_t characters = 0;
    uint8_t size = 0;

    // Appends part, each "ß" written "ss" in the Swiss spelling.
    constexpr Slot &Append(std::string_view part, Spelling spelling = Spelling::Standard) {
        for (std::size_t at = 0; at < part.size(); ++at) {
            if (spelling == Spelling::Swiss && part.substr(at, 2) == "ß") {
                text[size++] = 's';
                text[size++] = 's';
                characters += 2;
                ++at;
                continue;
            }
            text[size++] = part[at];
            characters += (static_cast<unsigned char>(part[at]) & 0xC0) != 0x80;
        }
        return *this;
    }
    // Takes the last bytes away, which must be ASCII.
    constexpr void Drop(std::size_t bytes) {
        size = static_cast<uint8_t>(size - bytes);
        characters = static_cast<uint8_t>(characters - bytes);
    }
    constexpr std::string_view view() const { return {text.data(), size}; }
};
static_assert(sizeof(Slot) == 32);

// A piece of up to 14 bytes at the start of 16, copied whole, 16 bytes at once, with its count of characters.
struct alignas(16) ShortSlot {
    std::array<char, 14> text{};
    uint8_t characters = 0;
    uint8_t size = 0;

    constexpr ShortSlot &Append(std::string_view part) {
        for (const char c : part) {
            text[size++] = c;
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
        return *this;
    }
    constexpr std::string_view view() const { return {text.data(), size}; }
};
static_assert(sizeof(ShortSlot) == 16);

constexpr Slot MakeSlot(std::string_view text, Spelling spelling = Spelling::Standard) {
    return Slot().Append(text, spelling);
}

// A message that a form gives in place of words, in its spelling.
struct Message {
    std::array<char, 48> text{};
    uint8_t size = 0;

    constexpr Message(std::string_view message = {}, Spelling spelling = Spelling::Standard) {
        for (std::size_t at = 0; at < message.size(); ++at) {
            if (spelling == Spelling::Swiss && message.substr(at, 2) == "ß") {
                text[size++] = 's';
                text[size++] = 's';
                ++at;
            } else {
                text[size++] = message[at];
            }
        }
    }
    constexpr std::string_view view() const { return {text.data(), size}; }
};

inline constexpr std::array<std::string_view, 20> UnitWords = {
    "",     "eins", "zwei",  "drei",     "vier",     "fünf",     "sechs",    "sieben",   "acht",     "neun",
    "zehn", "elf",  "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
};

// Index 0 is unused, and 1 too: the values 10 to 19 come from UnitWords.
inline constexpr std::array<std::string_view, 10> TenWords = {
    "", "zehn", "zwanzig", "dreißig", "vierzig", "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig",
};

inline constexpr std::string_view HundredWord = "hundert";

// Scale names by group index, counted from the right (index 1: thousands), as
// the window's lines hold them: every name but the thousands word carries a
// leading and a trailing blank. They are the dictionary's (Wikipedia,
// "Zahlennamen"): Quadrillion for 10^24, Sextillion for 10^36.
inline constexpr std::array<std::string_view, 20> ScaleSingular = {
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

inline constexpr std::array<std::string_view, 20> ScalePlural = {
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

inline constexpr int MaxGroups = belvrano::MaxDigits / 3;
static_assert(ScaleSingular.size() == MaxGroups && ScalePlural.size() == MaxGroups);

// What a group of value (1 to 999) that ends in 01 ends with before the scale
// name at index >= 1, in place of its "eins". A plural scale name takes the
// "ein" of a compound number without ending (hundertein Gründe, einhundertein
// Millionen); only a group of value 1 takes the singular "eine Million",
// "eine Milliarde" …; "tausend" is no noun here (eintausend, einhunderteintausend).
constexpr std::string_view OneBeforeScale(int value, int index) {
    return value == 1 && index >= 2 ? "eine" : "ein";
}

// The word for a unit or teen, "zwo" for "zwei" when asked (telephone and radio usage; Duden: zwo).
constexpr std::string_view UnitWord(int value, bool zwo = false) {
    return zwo && value == 2 ? "zwo" : UnitWords[value];
}

// The words of a value from 0 to 999: "ein" before "hundert" and before "und",
// "eins" only as the last word.
constexpr Slot WordsOf(int value, Spelling spelling = Spelling::Standard, bool zwo = false) {
    Slot words;
    if (value >= 100 && value <= 199) {
        words.Append("ein").Append(HundredWord);
    } else if (value >= 200) {
        words.Append(UnitWord(value / 100, zwo)).Append(HundredWord);
    }
    const int r = value % 100;
    if (r < 20)
        return words.Append(UnitWord(r, zwo));
    const int u = r % 10;
    if (u == 1) {
        words.Append("ein");
    } else if (u != 0) {
        words.Append(UnitWord(u, zwo));
    }
    if (u != 0)
        words.Append("und");
    return words.Append(TenWords[r / 10], spelling);
}

// How a group's words end when its last two digits are 01.
enum class One : uint8_t {
    Eins,  // as a number ends: einhunderteins
    Ein,   // before "tausend" or a noun, and before a plural scale name: einhundertein Millionen, ein Euro
    Eine   // a group of 1 before a singular scale name: eine Million
};

// By whether the scale name is larger than "tausend" and whether the group is 1 itself: how it ends before it.
inline constexpr std::array<std::array<One, 2>, 2> OneBeforeScaleName = [] {
    std::array<std::array<One, 2>, 2> table{};
    for (int larger = 0; larger < 2; ++larger) {
        for (int alone = 0; alone < 2; ++alone)
            table[larger][alone] = OneBeforeScale(alone ? 1 : 101, larger + 1) == "eine" ? One::Eine : One::Ein;
    }
    return table;
}();

// The words of the group values, in one spelling.
struct WordTables {
    std::array<ShortSlot, 10> hundreds;  // "", "einhundert" … "neunhundert"
    std::array<Slot, 100> belowHundred;  // the words of 0 to 99: "", "eins" … "neunundneunzig"
    std::array<Slot, 3> ones;            // by One: what replaces "eins" at the end of a group
};

constexpr WordTables MakeWordTables(Spelling spelling, bool zwo = false) {
    WordTables tables{};
    for (int h = 0; h < 10; ++h)
        tables.hundreds[h].Append(WordsOf(100 * h, Spelling::Standard, zwo).view());
    for (int r = 0; r < 100; ++r)
        tables.belowHundred[r] = WordsOf(r, spelling, zwo);
    tables.ones[static_cast<int>(One::Eins)] = WordsOf(1);
    tables.ones[static_cast<int>(One::Ein)] = MakeSlot(OneBeforeScale(101, 1));
    tables.ones[static_cast<int>(One::Eine)] = MakeSlot(OneBeforeScale(1, 2));
    return tables;
}

// By spelling, then with "zwo": the standard, the Swiss, and both with "zwo".
inline constexpr std::array<WordTables, 4> Words = {MakeWordTables(Spelling::Standard), MakeWordTables(Spelling::Swiss),
                                                    MakeWordTables(Spelling::Standard, true),
                                                    MakeWordTables(Spelling::Swiss, true)};

constexpr const WordTables &WordsIn(Spelling spelling, bool zwo = false) {
    return Words[(spelling == Spelling::Swiss) + 2 * zwo];
}

// The scale name of the group at index (1 "tausend", 2 "Million" … 19
// "Nonilliarde"), singular or plural, without blanks; "" for index 0.
constexpr std::string_view ScaleWord(int index, bool plural) {
    std::string_view name = (plural ? ScalePlural : ScaleSingular)[index];
    while (name.starts_with(' '))
        name.remove_prefix(1);
    while (name.ends_with(' '))
        name.remove_suffix(1);
    return name;
}

// How the scale names stand in a layout.
enum class Names {
    Window,      // as the window's lines hold them: "tausend ", " Million "
    Dictionary,  // "tausend" within the word below one million, " Million " a word of its own
    OneWord      // all in one word, in lower case: "tausend", "million"
};

// The scale name of the group at index in names, for a group of value: none for 0, the singular for 1.
constexpr Slot ScaleName(Names names, int index, int value) {
    if (value == 0 || index == 0)
        return {};
    const bool plural = value > 1;
    if (names == Names::Window || (names == Names::Dictionary && index > 1))
        return MakeSlot((plural ? ScalePlural : ScaleSingular)[index]);
    Slot name = MakeSlot(ScaleWord(index, plural));
    if (names == Names::OneWord && name.text[0] >= 'A' && name.text[0] <= 'Z')
        name.text[0] = static_cast<char>(name.text[0] - 'A' + 'a');
    return name;
}

// The stem of an ordinal whose units end it, by their last two digits: how
// many bytes of the cardinal's end it drops, and what it puts in their place.
// eins → erst, drei → dritt, sieben → siebt, acht stays; the others up to
// nineteen take "t", from twenty on (and after "hundert", "tausend") "st"
// (Duden; canoo.net, Dr. Bopp, "Zum 101. Mal": hunderterste, hundertdritte).
struct StemEnd {
    uint8_t drop = 0;
    ShortSlot stem;
};

constexpr StemEnd OrdinalStemEnd(int lastTwo) {
    switch (lastTwo) {
    case 1:
        return {4, ShortSlot().Append("erst")};
    case 3:
        return {4, ShortSlot().Append("dritt")};
    case 7:
        return {6, ShortSlot().Append("siebt")};
    case 8:
        return {0, {}};
    default:
        return {0, ShortSlot().Append(lastTwo >= 2 && lastTwo <= 19 ? "t" : "st")};
    }
}

// The stem of a round ordinal's scale name: the singular in lower case without
// its final "e", and "st": tausendst, millionst, milliardst. Its multiplier is
// worded as before "tausend" (einmillionste; Duden, "Million": dreimillionste).
constexpr ShortSlot RoundStem(int index) {
    Slot name = ScaleName(Names::OneWord, index, 1);
    if (name.size > 0 && name.text[name.size - 1] == 'e')
        name.Drop(1);
    return ShortSlot().Append(name.view()).Append("st");
}

}  // namespace number
