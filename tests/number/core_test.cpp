// The core that every form stands on: its fast path gives the same bytes as
// its general path in every layout, whatever bytes lie behind the digits, and
// no form writes past the room that its buffer type gives.
#include "number/core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "number/forms.h"
#include "sample_numbers.h"
#include "tests/common/forms.h"

namespace {

using belvrano::Spelling;

struct NamedLayout {
    const char *name;
    const number::Layout &(*layout)(Spelling);
};

const NamedLayout Layouts[] = {
    {"lines", number::LinesLayout},
    {"dictionary", number::DictionaryLayout},
    {"ordinal", number::OrdinalLayout},
    {"amount",
     [](Spelling spelling) -> const number::Layout & {
         return number::AmountLayout(belvrano::Currency::Euro, spelling);
     }},
    {"amount in Franken",
     [](Spelling spelling) -> const number::Layout & {
         return number::AmountLayout(belvrano::Currency::Franken, spelling);
     }},
};

// Digits of 1 to 60 digits, rich in zeros and ones so that groups of 0, of 1 and ending in 01 come up,
// and the edge cases: leading zeros, zeros only, the longest words.
std::vector<std::string> DigitStrings() {
    std::vector<std::string> digits = {"0",
                                       "000",
                                       "001",
                                       "1",
                                       "101",
                                       "1000",
                                       "1001000",
                                       "000123",
                                       "100000",
                                       std::string(18, '0'),
                                       std::string(60, '0'),
                                       std::string(18, '7'),
                                       std::string(19, '7'),
                                       std::string(60, '7'),
                                       std::string(60, '9')};
    samples::Numbers numbers(2024);
    for (int i = 0; i < 4000; ++i) {
        std::string n = numbers.Up(60);
        if (i % 7 == 0)
            n = std::string(numbers.Draw(4), '0') + n.substr(0, 56);
        digits.push_back(n);
    }
    return digits;
}

// The bytes of a result written in the general path: every piece through the line assembly.
std::string General(const number::Layout &layout, const std::string &digits) {
    belvrano::Buffer buffer;
    number::LineBuffer lines(number::Room(buffer), layout.lineLength);
    const std::string padded = digits + std::string(number::Slack, '5');
    number::LayDigits(layout, padded.data(), static_cast<int>(digits.size()), lines);
    return std::string(buffer.bytes, lines.End());
}

// The fast path reads up to Slack bytes behind the digits: whatever they are, the words are the same.
TEST(Core, FastPathGivesTheGeneralPathsBytesInEveryLayout) {
    const std::string behind[] = {"\n4567\n89", std::string(40, '\0'), std::string(40, '\xff'), std::string(40, '/')};
    for (const NamedLayout &named : Layouts) {
        for (const Spelling spelling : {Spelling::Standard, Spelling::Swiss}) {
            const number::Layout &layout = named.layout(spelling);
            for (const std::string &digits : DigitStrings()) {
                const std::string expected = General(layout, digits);
                for (const std::string &after : behind) {
                    const std::string block = digits + after + std::string(number::Slack, '5');
                    belvrano::Buffer buffer;
                    const number::Written written = number::WriteDigits(
                        layout,
                        number::PaddedText(block.data(), block.data() + digits.size(), block.data() + block.size()),
                        number::Room(buffer));
                    ASSERT_EQ(std::string(buffer.bytes, written.end), expected) << named.name << " " << digits;
                    ASSERT_TRUE(written.ok);
                }
            }
        }
    }
}

// zahlwort words a line of digits only by WriteDigits on the form's layout: for
// every form the same as the form gives for the text, here grouped by blanks so
// that an amount takes the path of any other amount text.
TEST(Core, DigitsOnlyAreWordedAsTheFormWordsTheirText) {
    struct Form {
        const char *name;
        forms::Form form;
        const number::Layout &(*layout)(Spelling);
        bool grouped;
    };
    const Form Forms[] = {
        {"lines", belvrano::NumberLines, number::LinesLayout, false},
        {"dictionary", belvrano::DictionaryWords, number::DictionaryLayout, false},
        {"ordinal", belvrano::OrdinalWords, number::OrdinalLayout, false},
        {"amount", belvrano::AmountWords,
         [](Spelling spelling) -> const number::Layout & {
             return number::AmountLayout(belvrano::Currency::Euro, spelling);
         },
         true},
    };
    for (const Form &form : Forms) {
        for (const Spelling spelling : {Spelling::Standard, Spelling::Swiss}) {
            for (const std::string &digits : DigitStrings()) {
                std::string text;
                for (std::size_t at = 0; at < digits.size(); ++at) {
                    if (form.grouped && at > 0 && (digits.size() - at) % 3 == 0)
                        text += ' ';
                    text += digits[at];
                }
                const forms::Line expected = forms::Run(form.form, text, forms::OptionsOf(spelling));
                const std::string block = digits + "\n" + std::string(number::Slack, '9');
                belvrano::Buffer buffer;
                const number::Written written = number::WriteDigits(
                    form.layout(spelling),
                    number::PaddedText(block.data(), block.data() + digits.size(), block.data() + block.size()),
                    number::Room(buffer));
                ASSERT_EQ(std::string(buffer.bytes, written.end), expected.text) << form.name << " " << text;
                ASSERT_EQ(written.ok, expected.ok) << form.name << " " << text;
            }
        }
    }
}

// The window's lines of a text as the general path writes them: its digits read
// by the reader, every piece through the line assembly, then capitalized as asked.
forms::Line GeneralLines(std::string_view text, const belvrano::Options &options) {
    const number::Layout &layout = number::LinesLayout(options);
    number::Digits digits;
    number::ReadDigits(text, digits);
    belvrano::Buffer buffer;
    number::LineBuffer lines(number::Room(buffer), layout.lineLength);
    if (digits.count == 0 || digits.tooMany) {
        number::LayMessage(digits.count == 0 ? layout.noDigit : layout.tooMany, lines);
        return {false, std::string(buffer.bytes, lines.End())};
    }
    number::LayDigits(layout, digits.bytes.data(), digits.count, lines);
    const number::Written written = number::Capitalized({lines.End(), true}, buffer.bytes, options);
    return {true, std::string(buffer.bytes, written.end)};
}

// Texts of one or two digits are looked up whole in a table: every text of one
// or two bytes, every one of three digits, and short digits between the marks
// that the reader skips give the general path's bytes and status, in every
// variant of the options that the window's lines read, by the library's entry
// and by the filter's.
TEST(Core, ShortTextsGiveTheGeneralPathsBytes) {
    std::vector<std::string> texts;
    for (int first = 0; first < 256; ++first) {
        texts.push_back(std::string(1, static_cast<char>(first)));
        for (int second = 0; second < 256; ++second)
            texts.push_back({static_cast<char>(first), static_cast<char>(second)});
    }
    for (int value = 0; value < 1000; ++value) {
        const std::string digits = std::to_string(value);
        texts.push_back(std::string(3 - digits.size(), '0') + digits);
    }
    for (const std::string &mark :
         {std::string(" "), std::string("'"), std::string("."), std::string("-"), std::string("x"),
          std::string("\xc3\xa4"), std::string("\n"), std::string("\xff"), std::string(1, '\0')}) {
        for (int value = 0; value < 100; ++value) {
            for (const std::string &digits : {std::to_string(value), "0" + std::to_string(value)}) {
                texts.push_back(mark + digits);
                texts.push_back(digits + mark);
                texts.push_back(digits.substr(0, 1) + mark + digits.substr(1));
            }
        }
    }
    for (const Spelling spelling : {Spelling::Standard, Spelling::Swiss}) {
        for (const bool zwo : {false, true}) {
            for (const bool capital : {false, true}) {
                belvrano::Options options = forms::OptionsOf(spelling);
                options.zwo = zwo;
                options.capital = capital;
                for (const std::string &text : texts) {
                    const forms::Line expected = GeneralLines(text, options);
                    const forms::Line lines = forms::Run(belvrano::NumberLines, text, options);
                    ASSERT_EQ(lines.text, expected.text) << text;
                    ASSERT_EQ(lines.ok, expected.ok) << text;
                    belvrano::Buffer buffer;
                    const number::Written written = number::WriteLines(text, number::Room(buffer), options);
                    ASSERT_EQ(std::string(buffer.bytes, written.end), expected.text) << text;
                    ASSERT_EQ(written.ok, expected.ok) << text;
                }
            }
        }
    }
}

// A text of digits up to 32 bytes long is checked and copied in words that
// overlap: at every place of every size, a byte that is no digit (or a digit)
// gives the general path's bytes and status.
TEST(Core, DigitTextsOfEverySizeGiveTheGeneralPathsBytes) {
    const belvrano::Options options;
    for (std::size_t size = 1; size <= 40; ++size) {
        std::string digits;
        for (std::size_t at = 0; at < size; ++at)
            digits += static_cast<char>('1' + (at * 7) % 9);
        for (std::size_t at = 0; at < size; ++at) {
            for (const char other : {'/', ':', ' ', '\0', '\xff', '\xb0', '\x3a', '\x2f', 'a', '0'}) {
                std::string text = digits;
                text[at] = other;
                const forms::Line expected = GeneralLines(text, options);
                const forms::Line lines = forms::Run(belvrano::NumberLines, text, options);
                ASSERT_EQ(lines.text, expected.text) << text;
                ASSERT_EQ(lines.ok, expected.ok) << text;
            }
        }
    }
}

// A form writes at most Buffer::MaxSize bytes of result and touches at most Slack bytes behind them,
// for the longest words there are and for reasons that quote long texts full of escapes.
TEST(Core, NoFormWritesPastItsRoom) {
    std::vector<std::string> texts;
    for (const char d : std::string("13579")) {
        texts.push_back(std::string(60, d));
        texts.push_back(std::string(60, d) + ",99");
        texts.push_back("0," + std::string(60, d));
    }
    std::string escapes;
    for (int i = 0; i < 100; ++i)
        escapes += "\U0001F600\u200B\xFF";
    texts.push_back(escapes);
    texts.push_back("1" + escapes);
    texts.push_back(escapes + " 12");
    texts.push_back("zwei " + escapes);
    texts.push_back("Dreißighundert " + std::string(500, 'x'));
    for (const forms::Form form : {belvrano::NumberLines, belvrano::DictionaryWords, belvrano::OrdinalWords,
                                   belvrano::AmountWords, belvrano::WordsToNumber}) {
        for (const Spelling spelling : {Spelling::Standard, Spelling::Swiss}) {
            for (const std::string &text : texts) {
                struct {
                    belvrano::Buffer buffer;
                    char guard[64];
                } room;
                std::fill(std::begin(room.guard), std::end(room.guard), '#');
                const belvrano::Result result = form(text, room.buffer, forms::OptionsOf(spelling));
                const std::string_view line = result.ok() ? result.words() : result.reason();
                EXPECT_LE(line.size(), belvrano::Buffer::MaxSize) << text;
                EXPECT_EQ(std::string(room.guard, sizeof room.guard), std::string(64, '#')) << text;
            }
        }
    }
}

}  // namespace
