#pragma once
// The settings file "ABLAGE.INI" beside the executable: lines with the keys
// AUTOLOAD and AUTOSAVE switch the two clipboard check boxes at start-up.

#include <QString>
#include <QStringList>

namespace toolkit {
struct WindowParts;
}

namespace clipboard {

// Applies the settings file beside the executable to AutoLoad and AutoSave; raises toolkit::Error when it cannot be read.
void ReadClipboardSettings(toolkit::WindowParts &parts);

// Applies the settings file found in the given directory to AutoLoad and AutoSave.
void ReadClipboardSettings(toolkit::WindowParts &parts, const QString &directory);

// The new state of an option from one line of the settings file: the last value token that occurs decides.
bool ReadIniFlag(const QString &line);

// The settings file in a directory: "ABLAGE.INI", else a name that differs only in case; empty when there is none.
QString SettingsFilePath(const QString &directory);

// The lines of a text file read as Windows-1252 (CR LF, CR or LF end a line, Ctrl+Z ends the text,
// a line keeps its first 255 characters); raises toolkit::Error when the file cannot be read.
QStringList LoadTextLines(const QString &fileName);

}  // namespace clipboard
