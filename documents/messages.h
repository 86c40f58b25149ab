#pragma once
// The error messages of the text files and printing, each written here only.
// Texts as the user reads them, without the period that the error box adds.
// "Kann Datei %1 nicht öffnen" is shared with the settings file: toolkit/messages.h.

#include "printing/print_client.h"

#include <QString>

namespace documents::messages {

// A print job of this window is still being sent (Print, or a printer chosen meanwhile).
inline QString PrintingRuns()
{
    return QStringLiteral("Das Drucken ist im Gang");
}

// The print server gave no sign of progress for as long as the window waits for it.
inline QString NoAnswer()
{
    return QStringLiteral("Drucker antwortet nicht");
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

// The print server's own reason for refusing a job or a question, as the user
// reads it; empty where the server gave none (the printer counts as invalid then).
inline QString PrinterReports(printing::Refusal refusal)
{
    switch (refusal) {
    case printing::Refusal::NoRoom:
        return QStringLiteral("Drucker meldet: kein Platz mehr auf dem Datenträger");
    case printing::Refusal::NotAccepting:
        return QStringLiteral("Drucker meldet: nimmt keine Aufträge an");
    case printing::Refusal::NotAllowed:
        return QStringLiteral("Drucker meldet: keine Berechtigung");
    case printing::Refusal::TooManyJobs:
        return QStringLiteral("Drucker meldet: zu viele Aufträge");
    case printing::Refusal::None:
        break;
    }
    return {};
}

}  // namespace documents::messages
