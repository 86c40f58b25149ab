#pragma once
// Qt's own file dialog as the program shows it. Its list takes sizes and dates
// from the system's locale, whatever the program's own: here they follow the
// default locale (QLocale(), German from start-up on), like every other number
// and date of Qt's dialogs, and each column is as wide as its heading and its
// entries.

#include <QString>

class QFileDialog;

namespace toolkit {

// Gives the list of a dialog that does not use the desktop's own (DontUseNativeDialog) sizes and dates in QLocale()
// and columns as wide as their headings and entries; the names take the room that is left.
void localizeFileList(QFileDialog *dialog);

// A file size as the list shows it: below 1024 bytes "%1 Byte" (a unit after a number stays singular in German,
// as in "zehn Liter"), else QLocale()'s formatted data size ("1,50 KiB").
QString fileSizeText(qint64 bytes);

}  // namespace toolkit
