#pragma once
// The error messages of the text files and printing, each written here only.
// Texts as the user reads them, without the period that the error box adds.
// "Kann Datei %1 nicht öffnen" is shared with the settings file: toolkit/messages.h.

#include <QString>

namespace documents::messages {

// A print job of this window is still being sent (Print, or a printer chosen meanwhile).
inline QString PrintingRuns()
{
    return QStringLiteral("Das Drucken ist im Gang");
}

// A file to open holds more than MaxFileBytes, or its text would.
inline QString TextTooLarge()
{
    return QStringLiteral("Text ist größer als 32 KB");
}

// A file cannot be written; the name as the user chose it.
inline QString CannotCreateFile(const QString &fileName)
{
    return QStringLiteral("Kann Datei %1 nicht erstellen").arg(fileName);
}

}  // namespace documents::messages
