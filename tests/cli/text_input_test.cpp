#include "cli/text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    const char *name;
    std::string bytes;
    std::string utf8;
};

class ToUtf8Test : public testing::TestWithParam<Case> {};

TEST_P(ToUtf8Test, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
    EXPECT_EQ(cli::ToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, ToUtf8Test,
                         testing::ValuesIn(std::vector<Case>{
                             {"ascii", "12'003", "12'003"},
                             {"utf8_umlauts", "zw\xC3\xB6lf \xE2\x82\xAC", "zw\xC3\xB6lf \xE2\x82\xAC"},
                             {"latin_umlaut", "zw\xF6lf", "zw\xC3\xB6lf"},
                             {"euro_sign", "\x80 5", "\xE2\x82\xAC 5"},
                             {"undefined_byte", "\x81", "\xC2\x81"},
                             {"quotes",
                              "\x84"
                              "1\x93",
                              "\xE2\x80\x9E"
                              "1\xE2\x80\x9C"},
                             {"truncated_sequence", "1\xC3", "1\xC3\x83"},
                             {"overlong_slash", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
                             {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
                             {"four_byte_emoji", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
                         }),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(ToUtf8, ReadsEveryByteAsOneCharacter) {
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const std::string utf8 = cli::ToUtf8(all);
    EXPECT_TRUE(cli::IsValidUtf8(utf8));
    int characters = 0;
    for (const char c : utf8)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    EXPECT_EQ(characters, 255);
}

}  // namespace
