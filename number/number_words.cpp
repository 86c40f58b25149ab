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

#include <array>
#include <string>
#include <utility>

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

// Tells the line assembly to finish the current line.
constexpr std::string_view EndMark = "\x1A";

// Joins pieces into lines of at most MaxLineLength characters, breaking only
// between pieces, and hands each finished line to the sink.
class LineBuffer {
public:
    explicit LineBuffer(const LineSink &sink) : sink_(sink) { text_.reserve(4 * MaxLineLength); }

    // Appends piece to the line, or finishes the line first when piece would
    // make it too long; EndMark finishes it, also when it is empty.
    void AddPiece(std::string_view piece) {
        if (piece == EndMark) {
            Flush();
            return;
        }
        const int pieceLength = CharacterCount(piece);
        if (length_ + pieceLength > MaxLineLength) {
            Flush();
        }
        text_ += piece;
        length_ += pieceLength;
    }

private:
    void Flush() {
        sink_(text_);
        text_.clear();
        length_ = 0;
    }

    const LineSink &sink_;
    std::string text_;
    int length_ = 0;
};

// The words of a group above the units, as they stand before its scale name:
// a value of 1 reads "ein" before "tausend" and "eine" before the larger names,
// and a value ending in 01 ends with that word too.
std::string BeforeScaleName(std::string words, int16_t value, int index) {
    const std::string_view one = index == 1 ? "ein" : "eine";
    if (value == 1) {
        return std::string(one);
    }
    if (value % 100 == 1) {
        words.resize(words.size() - std::string_view("eins").size());
        words += one;
    }
    return words;
}

// The scale name that follows a group of value at index, "" for a group of 0.
std::string_view ScaleName(int16_t value, int index) {
    return value == 0 ? std::string_view() : value == 1 ? ScaleSingular[index] : ScalePlural[index];
}

// The digits of text, or of its first MaxDigits + 1 digits when it has more.
std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            if (digits.size() > MaxDigits) {
                break;
            }
        }
    }
    return digits;
}

}  // namespace

int CharacterCount(std::string_view text) {
    int count = 0;
    for (const char c : text) {
        // Count every byte that does not continue a UTF-8 sequence.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

std::string HundredsToWords(WordingState &state, int16_t value) {
    state.GroupWorded = true;
    if (value > 999) {
        return "ERROR";
    }
    std::string result;
    if (value >= 100 && value <= 199) {
        result += "ein";
        result += HundredWord;
    } else if (value >= 200) {
        result += UnitWords[value / 100];
        result += HundredWord;
    }
    const int r = value % 100;
    if (r < 20) {
        result += UnitWords[r];
        return result;
    }
    const int u = r % 10;
    if (u == 1) {
        result += "ein";
    } else if (u != 0) {
        result += UnitWords[u];
    }
    if (u != 0) {
        result += "und";
    }
    result += TenWords[r / 10];
    return result;
}

int16_t DigitsToValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    return static_cast<int16_t>(value);
}

void NumberToWords(WordingState &state, std::string_view text, const LineSink &sink) {
    std::string digits = DigitsOf(text);
    LineBuffer buffer(sink);
    if (digits.empty()) {
        buffer.AddPiece("ungültige Zahl");
    } else if (digits.size() > MaxDigits) {
        buffer.AddPiece("zu große Zahl");
    } else if (digits.find_first_not_of('0') == std::string::npos) {
        buffer.AddPiece("null");
    } else {
        digits.insert(0, (3 - digits.size() % 3) % 3, '0');
        for (std::size_t at = 0; at < digits.size(); at += 3) {
            const int16_t value = DigitsToValue(std::string_view(digits).substr(at, 3));
            const int index = static_cast<int>((digits.size() - at - 1) / 3);
            // Groups of 0 vanish, except for the units, which give an empty piece.
            if (value == 0 && index > 0) {
                continue;
            }
            std::string words = HundredsToWords(state, value);
            if (index > 0) {
                words = BeforeScaleName(std::move(words), value, index);
            }
            buffer.AddPiece(words);
            buffer.AddPiece(ScaleName(value, index));
        }
    }
    buffer.AddPiece(EndMark);
}

}  // namespace number
