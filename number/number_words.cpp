#include "number_words.h"

#include <array>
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

// Tells the line assembly to finish the current line.
constexpr std::string_view EndMark = "\x1A";

// Joins pieces into lines of at most MaxLineLength characters, breaking only
// between pieces, and hands each finished line to the sink.
class LineBuffer {
public:
    explicit LineBuffer(const LineSink &sink) : sink_(sink) {}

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
        std::string line;
        line.swap(text_);
        length_ = 0;
        sink_(line);
    }

    const LineSink &sink_;
    std::string text_;
    int length_ = 0;
};

// The words of a group above the units. A value of 1 takes "ein" or "eine"; a
// value ending in 01 ends with that word too ("einhunderteintausend",
// "zweihunderteine Millionen").
std::string GroupWords(WordingState &state, int16_t value, int index) {
    const std::string_view one = index == 1 ? "ein" : "eine";
    if (value == 1) {
        return std::string(one);
    }
    std::string words = HundredsToWords(state, value);
    if (value % 100 == 1) {
        words.resize(words.size() - std::string_view("eins").size());
        words += one;
    }
    return words;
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
        result = "ein";
        result += HundredWord;
    } else if (value >= 200) {
        result = UnitWords[value / 100];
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
    std::string digits;
    bool tooMany = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (digits.size() == MaxDigits) {
                tooMany = true;
                break;
            }
            digits += c;
        }
    }

    LineBuffer buffer(sink);
    if (digits.empty()) {
        buffer.AddPiece("ungültige Zahl");
    } else if (tooMany) {
        buffer.AddPiece("zu große Zahl");
    } else if (digits == "0") {
        buffer.AddPiece("null");
    } else {
        digits.insert(0, (3 - digits.size() % 3) % 3, '0');
        for (std::size_t at = 0; at < digits.size(); at += 3) {
            const int16_t v = DigitsToValue(std::string_view(digits).substr(at, 3));
            const int k = static_cast<int>((digits.size() - at - 1) / 3);
            if (k == 0) {
                buffer.AddPiece(HundredsToWords(state, v));
            } else if (v != 0) {
                buffer.AddPiece(GroupWords(state, v, k));
            }
            if (v == 1) {
                buffer.AddPiece(ScaleSingular[k]);
            } else if (v >= 2) {
                buffer.AddPiece(ScalePlural[k]);
            }
        }
    }
    buffer.AddPiece(EndMark);
}

}  // namespace number
