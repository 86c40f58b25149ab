#include "clipboard/settings.h"

#include "toolkit/cp1252.h"
#include "toolkit/error.h"
#include "toolkit/messages.h"
#include "toolkit/window_parts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcessEnvironment>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace clipboard {
namespace {

constexpr int kMaxLineLength = 255;
// The file is read in buffers of this size, so memory does not grow with the file.
constexpr std::size_t kReadSize = 16 * 1024;
const QString kFileName = QStringLiteral("ABLAGE.INI");

// Upper case for the letters a to z only; every other character stays as it is.
QString AsciiUpper(const QString &text) {
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

// Opens the file for reading when it is a regular file, links followed, and
// gives its size: a named pipe would wait for a writer, a device such as
// /dev/zero has no end, a socket or a directory holds no text. The check is
// made on what was opened, so nothing can be put in its place in between.
bool OpenRegularFile(QFile &file, qint64 &size) {
    // Not blocking: opening a named pipe for reading would wait for a writer.
    const int fd = ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    size = info.st_size;
    return true;
}

}  // namespace

bool ReadIniFlag(const QString &line) {
    static const std::array<std::pair<QString, bool>, 7> tokens = {{
        {QStringLiteral("0"), false},
        {QStringLiteral("1"), true},
        {QStringLiteral("TRUE"), true},
        {QStringLiteral("FALSE"), false},
        {QStringLiteral("Y"), true},
        {QStringLiteral("J"), true},
        {QStringLiteral("N"), false},
    }};
    const QString upper = AsciiUpper(line);
    const qsizetype equals = upper.indexOf(u'=');
    const QString value = equals < 0 ? QString() : upper.mid(equals + 1);
    bool result = false;
    for (const auto &[token, on] : tokens) {
        if (value.contains(token))
            result = on;
    }
    return result;
}

QString SettingsFilePath(const QString &directory) {
    const QDir dir(directory);
    if (QFileInfo::exists(dir.filePath(kFileName)))
        return dir.filePath(kFileName);
    // On a file system that tells upper from lower case, "ablage.ini" and the like count too;
    // of several such names the first in sorted order is taken.
    const QStringList names =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(kFileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
}

QStringList SettingsDirectories(const QString &executableDir, const QProcessEnvironment &environment) {
    // Relative folders in the XDG variables are not valid there and are passed over.
    const auto absolute = [](const QString &path) { return !path.isEmpty() && QDir::isAbsolutePath(path); };
    QStringList directories{executableDir};
    QString configHome = environment.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (!absolute(configHome)) {
        const QString home = environment.value(QStringLiteral("HOME"));
        configHome = QDir(absolute(home) ? home : QDir::homePath()).filePath(QStringLiteral(".config"));
    }
    directories.append(QDir(configHome).filePath(QStringLiteral("belvrano")));
    QStringList configDirs;
    for (const QString &dir : environment.value(QStringLiteral("XDG_CONFIG_DIRS")).split(u':')) {
        if (absolute(dir))
            configDirs.append(dir);
    }
    if (configDirs.isEmpty())
        configDirs.append(QStringLiteral("/etc/xdg"));
    for (const QString &dir : configDirs)
        directories.append(QDir(dir).filePath(QStringLiteral("belvrano")));
    return directories;
}

QString FindSettingsFile(const QStringList &directories) {
    for (const QString &directory : directories) {
        // The first place with the file ends the search, even when the file there cannot be read.
        if (QString fileName = SettingsFilePath(directory); !fileName.isEmpty())
            return fileName;
    }
    return {};
}

bool ForEachTextLine(QIODevice &device, const std::function<void(const QString &line)> &lineRead, qint64 limit) {
    std::array<char, kReadSize> buffer;
    QByteArray line;  // the current line's first kMaxLineLength bytes: one byte is one character
    line.reserve(kMaxLineLength);
    bool afterCr = false;  // an LF right after a CR belongs to the same line break
    const auto endLine = [&] {
        lineRead(toolkit::fromCp1252(line));
        line.clear();
    };
    for (qint64 left = limit < 0 ? std::numeric_limits<qint64>::max() : limit; left > 0;) {
        const qint64 got = device.read(buffer.data(), std::min<qint64>(qint64(buffer.size()), left));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        left -= got;
        for (qint64 i = 0; i < got; ++i) {
            const char c = buffer[static_cast<std::size_t>(i)];
            if (c == '\x1a') {
                // Ctrl+Z ends the text; what follows is not read.
                if (!line.isEmpty())
                    endLine();
                return true;
            }
            if (c == '\n' && afterCr) {
                afterCr = false;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n')
                endLine();
            else if (line.size() < kMaxLineLength)
                line.append(c);
        }
    }
    // A last line without a line break counts; a break at the very end starts no further line.
    if (!line.isEmpty())
        endLine();
    return true;
}

std::optional<SettingsFlags> ReadSettingsFlags(QIODevice &device, qint64 limit) {
    SettingsFlags flags;
    const bool read = ForEachTextLine(
        device,
        [&](const QString &line) {
            const QString upper = AsciiUpper(line);
            if (upper.contains(QStringLiteral("AUTOLOAD")))
                flags.AutoLoad = ReadIniFlag(line);
            if (upper.contains(QStringLiteral("AUTOSAVE")))
                flags.AutoSave = ReadIniFlag(line);
        },
        limit);
    if (!read)
        return std::nullopt;
    return flags;
}

namespace {

void ApplySettingsFile(toolkit::WindowParts &parts, const QString &fileName) {
    if (fileName.isEmpty())
        return;
    // Both options are worked out from the whole file before either is set, so a read error leaves both as they were.
    // Only what the file held when it was opened is read, so a file that grows meanwhile has an end too.
    QFile file(fileName);
    std::optional<SettingsFlags> flags;
    if (qint64 size = 0; OpenRegularFile(file, size))
        flags = ReadSettingsFlags(file, size);
    if (!flags)
        throw toolkit::Error(toolkit::messages::cannotOpenFile(fileName));
    // setChecked reports a change through toggled (AutoSave's click handler) and nothing otherwise.
    if (flags->AutoLoad)
        parts.AutoLoad->setChecked(*flags->AutoLoad);
    if (flags->AutoSave)
        parts.AutoSave->setChecked(*flags->AutoSave);
}

}  // namespace

void ReadClipboardSettings(toolkit::WindowParts &parts) {
    ApplySettingsFile(parts, FindSettingsFile(SettingsDirectories(QCoreApplication::applicationDirPath(),
                                                                  QProcessEnvironment::systemEnvironment())));
}

}  // namespace clipboard
