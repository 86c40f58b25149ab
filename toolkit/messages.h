#pragma once
// The error messages that more than one room raises, each written here only:
// the printer text device's, which printing in documents/ raises too, and the
// one that the clipboard and documents rooms share. A message that one file
// alone raises stands in that file (the text area's "Kann Zeile nicht
// einfügen"). Texts as the user reads them, without the period that the error
// box adds.

#include <QString>

namespace toolkit::messages {

// The printer cannot be opened: no print server, no such printer, or the server refuses without a reason.
inline QString invalidPrinter()
{
    return QStringLiteral("Ausgewählter Drucker ist ungültig");
}

// A file to read (a text file, the settings file) cannot be opened; the name as the program was given it.
inline QString cannotOpenFile(const QString &fileName)
{
    return QStringLiteral("Kann Datei %1 nicht öffnen").arg(fileName);
}

}  // namespace toolkit::messages
