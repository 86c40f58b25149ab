#include "cp1252.h"

#include <array>

namespace toolkit {
namespace {

// Characters of the bytes 0x80 to 0x9F; the five bytes that Windows-1252 leaves
// undefined stand for the control characters of the same code.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a code point, or -1 when Windows-1252 has none for it.
int byteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<int>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Calls sink(codePoint) for each code point; a lone surrogate counts as one code point none can hold.
template <class Sink>
void forEachCodePoint(const QString &text, Sink &&sink)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            sink(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else if (c.isSurrogate()) {
            sink(char32_t(0xFFFFFFFF));
        } else {
            sink(char32_t(c.unicode()));
        }
    }
}

}  // namespace

QString fromCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        text[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCodePoint(text, [&bytes](char32_t cp) {
        const int b = byteOf(cp);
        bytes.append(b < 0 ? '?' : static_cast<char>(b));
    });
    return bytes;
}

QString cp1252Representable(const QString &text)
{
    QString result;
    result.reserve(text.size());
    forEachCodePoint(text, [&result](char32_t cp) {
        result.append(byteOf(cp) < 0 ? QChar(u'?') : QChar(char16_t(cp)));
    });
    return result;
}

}  // namespace toolkit
