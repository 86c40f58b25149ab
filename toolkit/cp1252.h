#pragma once
// Windows-1252 text: the character set of the text area, text files and the printer.

#include <QByteArray>
#include <QString>

namespace toolkit {

// Bytes as Windows-1252 characters; every byte maps to one character (the five
// undefined bytes to U+0081, U+008D, U+008F, U+0090, U+009D), so bytes round-trip.
QString fromCp1252(const QByteArray &bytes);

// Characters as Windows-1252 bytes; a character it cannot hold becomes "?".
QByteArray toCp1252(const QString &text);

// The text with every character that Windows-1252 cannot hold replaced by "?".
QString cp1252Representable(const QString &text);

}  // namespace toolkit
