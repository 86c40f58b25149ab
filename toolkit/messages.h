#pragma once
// The error messages that the toolkit raises, and the one that the clipboard
// and documents rooms share, each written here only. Texts as the user reads
// them, without the period that the error box adds.

#include <QString>

namespace toolkit::messages {

// The printer cannot be opened: no print server, no such printer, or the server refuses without a reason.
inline QString invalidPrinter()
{
    return QStringLiteral("Ausgewählter Drucker ist ungültig");
}

// The print server gave no sign of progress for too long.
inline QString noAnswer()
{
    return QStringLiteral("Drucker antwortet nicht");
}

// A file to read (a text file, the settings file) cannot be opened; the name as the program was given it.
inline QString cannotOpenFile(const QString &fileName)
{
    return QStringLiteral("Kann Datei %1 nicht öffnen").arg(fileName);
}

}  // namespace toolkit::messages
