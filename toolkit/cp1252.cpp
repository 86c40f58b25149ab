#include "toolkit/cp1252.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace toolkit {
namespace {

constexpr const char *Codec = "windows-1252";

// The characters above ASCII that the code page holds, from Qt's own decoding
// of the bytes 0x80 to 0xFF: the one source of the mapping.
const QHash<char16_t, char> &highCharacters()
{
    static const QHash<char16_t, char> table = [] {
        QByteArray bytes;
        for (int b = 0x80; b <= 0xFF; ++b)
            bytes.append(static_cast<char>(b));
        const QString text = QStringDecoder(Codec)(bytes);
        QHash<char16_t, char> byChar;
        for (qsizetype i = 0; i < text.size(); ++i)
            byChar.insert(text.at(i).unicode(), bytes.at(i));
        return byChar;
    }();
    return table;
}

bool representable(char16_t c)
{
    return c < 0x80 || highCharacters().contains(c);
}

}  // namespace

QString fromCp1252(const QByteArray &bytes)
{
    return QStringDecoder(Codec)(bytes);
}

QByteArray toCp1252(const QString &text)
{
    // Qt's encoder writes 0x1A (Ctrl+Z, the end of a settings file) for a
    // character it cannot hold; the program writes "?", which a reader of the
    // file sees as a stand-in and which ends nothing.
    return QStringEncoder(Codec)(cp1252Representable(text));
}

QString cp1252Representable(const QString &text)
{
    QString result = text;
    for (qsizetype i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        if (c.isHighSurrogate() && i + 1 < result.size() && result.at(i + 1).isLowSurrogate()) {
            result.replace(i, 2, QChar(u'?'));  // no character beyond the BMP has a byte
        } else if (c.isSurrogate() || !representable(c.unicode())) {
            result[i] = u'?';
        }
    }
    return result;
}

}  // namespace toolkit
