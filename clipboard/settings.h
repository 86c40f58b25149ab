#pragma once
// The settings file "ABLAGE.INI": lines with the keys AUTOLOAD and AUTOSAVE
// switch the two clipboard check boxes at start-up. It is looked for beside the
// executable first, then in the user's and the system's configuration folders.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class QIODevice;
class QProcessEnvironment;

namespace toolkit {
struct WindowParts;
}

namespace clipboard {

// The options that a settings file sets; an option that no line names stays empty.
struct SettingsFlags {
    std::optional<bool> AutoLoad;
    std::optional<bool> AutoSave;
};

// Applies the settings file that FindSettingsFile finds to AutoLoad and AutoSave; raises toolkit::Error when it cannot
// be read or is no regular file (links followed): a named pipe, a device, a socket, a directory.
void ReadClipboardSettings(toolkit::WindowParts &parts);

// The options that the lines of an open settings file set, worked out line by line as they are read, from at most
// limit bytes (all when negative); empty on a read error.
std::optional<SettingsFlags> ReadSettingsFlags(QIODevice &device, qint64 limit = -1);

// The new state of an option from one line of the settings file: the last value token that occurs decides.
bool ReadIniFlag(const QString &line);

// The settings file in a directory: "ABLAGE.INI", else a name that differs only in case; empty when there is none.
QString SettingsFilePath(const QString &directory);

// The folders that may hold the settings file, in the order they are searched: the executable's folder,
// belvrano/ in $XDG_CONFIG_HOME (else ~/.config), then belvrano/ in each folder of $XDG_CONFIG_DIRS (else /etc/xdg).
QStringList SettingsDirectories(const QString &executableDir, const QProcessEnvironment &environment);

// The settings file of the first directory that has one, readable or not; empty when none has.
QString FindSettingsFile(const QStringList &directories);

// Hands each line of an open Windows-1252 text to lineRead as it is read, in buffers of a fixed size, from at most
// limit bytes (all when negative): CR LF, CR or LF end a line, Ctrl+Z ends the text, a line keeps its first 255
// characters; false on a read error.
bool ForEachTextLine(QIODevice &device, const std::function<void(const QString &line)> &lineRead, qint64 limit = -1);

}  // namespace clipboard
