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
    explicit LineBuffer(const LineSink &sink) : sink_(sink) { text_.reserve(4 * MaxLineLength); }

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

// A text of fixed capacity on the stack, for the digits and the words of one group.
template <std::size_t Capacity>
class ShortText {
public:
    void operator+=(std::string_view part) {
        part.copy(data_.data() + size_, part.size());
        size_ += part.size();
    }
    void operator+=(char c) { data_[size_++] = c; }
    void resize(std::size_t size) { size_ = size; }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.data(), size_}; }

private:
    std::array<char, Capacity> data_;
    std::size_t size_ = 0;
};

// Longest group wording in bytes ("siebenhundertsiebenundzwanzig" and its kin, "ü" and "ß" taking two).
using GroupText = ShortText<48>;

// Appends the words of a value from 0 to 999 to out.
template <class Text>
void AppendHundreds(Text &out, int value) {
    if (value >= 100 && value <= 199) {
        out += "ein";
        out += HundredWord;
    } else if (value >= 200) {
        out += UnitWords[value / 100];
        out += HundredWord;
    }
    const int r = value % 100;
    if (r < 20) {
        out += UnitWords[r];
        return;
    }
    const int u = r % 10;
    if (u == 1) {
        out += "ein";
    } else if (u != 0) {
        out += UnitWords[u];
    }
    if (u != 0) {
        out += "und";
    }
    out += TenWords[r / 10];
}

// The words of a group above the units into out. A value of 1 takes "ein" or
// "eine"; a value ending in 01 ends with that word too ("einhunderteintausend",
// "zweihunderteine Millionen").
void AppendGroupWords(GroupText &out, WordingState &state, int16_t value, int index) {
    const std::string_view one = index == 1 ? "ein" : "eine";
    if (value == 1) {
        out += one;
        return;
    }
    state.GroupWorded = true;
    AppendHundreds(out, value);
    if (value % 100 == 1) {
        out.resize(out.size() - std::string_view("eins").size());
        out += one;
    }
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
    AppendHundreds(result, value);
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
    ShortText<MaxDigits + 2> digits;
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
    } else if (digits.view().find_first_not_of('0') == std::string_view::npos) {
        // Zeros only read "null", however many there are: an empty line would look lost.
        buffer.AddPiece("null");
    } else {
        // Fill up with leading zeros to whole groups of three.
        ShortText<MaxDigits + 2> padded;
        for (std::size_t i = digits.size(); i % 3 != 0; ++i) padded += '0';
        padded += digits.view();
        GroupText words;
        for (std::size_t at = 0; at < padded.size(); at += 3) {
            const int16_t v = DigitsToValue(padded.view().substr(at, 3));
            const int k = static_cast<int>((padded.size() - at - 1) / 3);
            words.clear();
            if (k == 0) {
                state.GroupWorded = true;
                AppendHundreds(words, v);
            } else if (v != 0) {
                AppendGroupWords(words, state, v, k);
            }
            buffer.AddPiece(words.view());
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
