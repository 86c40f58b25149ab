// The filter's own Windows-1252 table (it links no Qt) reads every byte as Qt's codec does.
#include "cli/text_input.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringDecoder>

namespace {

TEST(Cp1252Agreement, EveryByteAsQtDecodesIt) {
    QStringDecoder decoder("windows-1252");
    ASSERT_TRUE(decoder.isValid());
    for (int b = 1; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const QString text = decoder(QByteArray(byte.data(), 1));
        const QByteArray qtUtf8 = text.toUtf8();
        EXPECT_EQ(cli::ToUtf8(byte), qtUtf8.toStdString()) << "byte " << b;
    }
}

}  // namespace
