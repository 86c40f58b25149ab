#include "clipboard/settings.h"

#include "toolkit/cp1252.h"
#include "toolkit/error.h"
#include "toolkit/window_parts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <utility>

namespace clipboard {
namespace {

constexpr int kMaxLineLength = 255;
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
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString &name : names) {
        if (name.compare(kFileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return {};
}

QStringList LoadTextLines(const QString &fileName) {
    QFile file(fileName);
    QByteArray bytes;
    bool ok = file.open(QIODevice::ReadOnly);
    if (ok) {
        bytes = file.readAll();
        ok = file.error() == QFileDevice::NoError;
    }
    if (!ok)
        throw toolkit::Error(QStringLiteral("Kann Datei %1 nicht öffnen").arg(QDir::toNativeSeparators(fileName)));

    const qsizetype end = bytes.indexOf('\x1a');
    if (end >= 0)
        bytes.truncate(end);
    const QString text = toolkit::fromCp1252(bytes);

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype stop = start;
        while (stop < size && text[stop] != u'\r' && text[stop] != u'\n')
            ++stop;
        lines.append(text.mid(start, stop - start).left(kMaxLineLength));
        if (stop < size && text[stop] == u'\r' && stop + 1 < size && text[stop + 1] == u'\n')
            ++stop;
        start = stop + 1;
    }
    return lines;
}

void ReadClipboardSettings(toolkit::WindowParts &parts) {
    ReadClipboardSettings(parts, QCoreApplication::applicationDirPath());
}

void ReadClipboardSettings(toolkit::WindowParts &parts, const QString &directory) {
    const QString fileName = SettingsFilePath(directory);
    if (fileName.isEmpty())
        return;
    // All lines are loaded before any is applied, so a read error leaves both options as they were.
    const QStringList lines = LoadTextLines(fileName);
    for (const QString &line : lines) {
        const QString upper = AsciiUpper(line);
        // setChecked reports a change through toggled (AutoSave's click handler) and nothing otherwise.
        if (upper.contains(QStringLiteral("AUTOLOAD")))
            parts.AutoLoad->setChecked(ReadIniFlag(line));
        if (upper.contains(QStringLiteral("AUTOSAVE")))
            parts.AutoSave->setChecked(ReadIniFlag(line));
    }
}

}  // namespace clipboard
