#include "toolkit/cp1252.h"

#include <gtest/gtest.h>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

QByteArray allBytes()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(static_cast<char>(b));
    return bytes;
}

TEST(Cp1252, EveryByteRoundTripsAsOneCharacter)
{
    const QByteArray bytes = allBytes();
    const QString text = toolkit::fromCp1252(bytes);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toolkit::toCp1252(text), bytes);
    EXPECT_EQ(toolkit::cp1252Representable(text), text);
}

TEST(Cp1252, AgreesWithTheSystemConverter)
{
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    const QByteArray bytes = allBytes();
    const QString expected = decoder(bytes);
    EXPECT_EQ(toolkit::fromCp1252(bytes), expected);
}

TEST(Cp1252, KnownCharacters)
{
    EXPECT_EQ(toolkit::fromCp1252("\x80\xe4\xf6\xfc\xdf\x81\x9d\xa0"), QString::fromUtf8("€äöüß\u0081\u009d\u00a0"));
    EXPECT_EQ(toolkit::toCp1252(QString::fromUtf8("Grüße € „x“")), QByteArray("Gr\xfc\xdf"
                                                                              "e \x80 \x84x\x93"));
}

struct Replacement {
    const char *name;
    QString text;
    QString representable;
};

class Cp1252Replacement : public testing::TestWithParam<Replacement> {};

TEST_P(Cp1252Replacement, UnencodableBecomesQuestionMark)
{
    const Replacement &r = GetParam();
    EXPECT_EQ(toolkit::cp1252Representable(r.text), r.representable);
    EXPECT_EQ(toolkit::toCp1252(r.text), r.representable.toLatin1());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp1252Replacement,
    testing::Values(Replacement{"Cyrillic", QString::fromUtf8("a\u0416b"), QStringLiteral("a?b")},
                    Replacement{"C1ControlThatIsAPrintableByte", QString(QChar(0x85)), QStringLiteral("?")},
                    Replacement{"Emoji_SurrogatePairIsOneCharacter", QString::fromUtf8("x\U0001F600y"),
                                QStringLiteral("x?y")},
                    Replacement{"LoneSurrogate", QString(QChar(0xD800)) + QLatin1Char('z'), QStringLiteral("?z")},
                    Replacement{"LineSeparator", QString(QChar(0x2028)), QStringLiteral("?")},
                    Replacement{"Ascii", QStringLiteral("12'003\t\r\n"), QStringLiteral("12'003\t\r\n")},
                    // Ctrl+Z itself stays Ctrl+Z: only what the code page cannot hold becomes "?".
                    Replacement{"CtrlZStaysButUnencodableIsQuestionMark", QString(QChar(0x1A)) + QString(QChar(0x0416)),
                                QString(QChar(0x1A)) + QLatin1Char('?')}),
    [](const testing::TestParamInfo<Replacement> &info) { return std::string(info.param.name); });

}  // namespace
