#include "number/swiss.h"

#include "number/mode_words.h"
#include "number/scale_names.h"

namespace number {

std::string SwissSpelling(std::string_view text) {
    std::string swiss;
    swiss.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.compare(at, 2, "ß") == 0) {
            swiss += "ss";
            ++at;
        } else {
            swiss += text[at];
        }
    }
    return swiss;
}

std::string Spelled(std::string_view text, Spelling spelling) {
    return spelling == Spelling::Swiss ? SwissSpelling(text) : std::string(text);
}

namespace {

// The line assembly of the window's format: pieces joined into lines of at
// most MaxLineLength characters, broken only between pieces.
class Lines {
public:
    explicit Lines(const LineSink &sink) : sink_(sink) {}

    void Add(std::string_view piece) {
        const int length = CharacterCount(piece);
        if (length_ + length > MaxLineLength) {
            Finish();
        }
        line_ += piece;
        length_ += length;
    }

    void Finish() {
        sink_(line_);
        line_.clear();
        length_ = 0;
    }

private:
    const LineSink &sink_;
    std::string line_;
    int length_ = 0;
};

}  // namespace

void SwissNumberToWords(std::string_view text, const LineSink &sink) {
    Lines lines(sink);
    detail::Groups groups;
    const detail::DigitCheck check = detail::ReadGroups(text, groups);
    switch (check) {
    case detail::DigitCheck::NoDigit:
    case detail::DigitCheck::TooMany:
        lines.Add(detail::DigitCheckMessage(check, Spelling::Swiss));
        break;
    case detail::DigitCheck::Ok:
        if (groups.IsZero()) {
            lines.Add("null");
            break;
        }
        for (int index = groups.count - 1; index >= 0; --index) {
            const int16_t value = groups.value[index];
            if (value == 0)
                continue;
            if (index == 0) {
                lines.Add(SwissSpelling(detail::PlainWords(value)));
                break;
            }
            lines.Add(SwissSpelling(detail::BeforeScale(value, index)));
            const std::string_view name = detail::ScaleWord(index, value != 1);
            lines.Add(index == 1 ? std::string(name) + " " : " " + std::string(name) + " ");
        }
        break;
    }
    lines.Finish();
}

}  // namespace number
