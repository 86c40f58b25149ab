// The settings reader on arbitrary contents: ReadIniFlag on one line, and a whole
// ABLAGE.INI read through a device that hands out its bytes in reads of any size
// and may fail part way. Both are compared with a plain model that loads the file whole.

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "checks.h"
#include "clipboard/settings.h"
#include "toolkit/cp1252.h"

namespace {

// Hands out at most step bytes per read; once failAt bytes were read, a read fails.
class ChoppedDevice : public QIODevice {
public:
    ChoppedDevice(const QByteArray &bytes, qint64 step, qint64 failAt) : bytes_(bytes), step_(step), failAt_(failAt) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        if (failAt_ >= 0 && at_ >= failAt_) {
            return -1;
        }
        const qint64 n = std::min({maxSize, step_, static_cast<qint64>(bytes_.size()) - at_});
        std::memcpy(data, bytes_.constData() + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const QByteArray &bytes_;
    qint64 step_;
    qint64 failAt_;
    qint64 at_ = 0;
};

QString AsciiUpper(QString text) {
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z') {
            c = QChar(c.unicode() - 32);
        }
    }
    return text;
}

// The value rule told from the other end: N is off; else J or Y on; else FALSE off; else TRUE or 1 on; else off.
bool ModelFlag(const QString &line) {
    const QString upper = AsciiUpper(line);
    const qsizetype equals = upper.indexOf(u'=');
    if (equals < 0) {
        return false;
    }
    const QString value = upper.mid(equals + 1);
    if (value.contains(u'N')) {
        return false;
    }
    if (value.contains(u'J') || value.contains(u'Y')) {
        return true;
    }
    if (value.contains(QStringLiteral("FALSE"))) {
        return false;
    }
    return value.contains(QStringLiteral("TRUE")) || value.contains(u'1');
}

// The whole file in memory: cut at Ctrl+Z, split at CR LF, CR or LF, each line cut to 255 characters.
clipboard::SettingsFlags ModelFlags(QByteArray bytes) {
    const qsizetype end = bytes.indexOf('\x1a');
    if (end >= 0) {
        bytes.truncate(end);
    }
    const QString text = toolkit::fromCp1252(bytes);
    clipboard::SettingsFlags flags;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype stop = start;
        while (stop < text.size() && text[stop] != u'\r' && text[stop] != u'\n') {
            ++stop;
        }
        const QString line = text.mid(start, stop - start).left(255);
        if (AsciiUpper(line).contains(QStringLiteral("AUTOLOAD"))) {
            flags.AutoLoad = ModelFlag(line);
        }
        if (AsciiUpper(line).contains(QStringLiteral("AUTOSAVE"))) {
            flags.AutoSave = ModelFlag(line);
        }
        if (stop + 1 < text.size() && text[stop] == u'\r' && text[stop + 1] == u'\n') {
            ++stop;
        }
        start = stop + 1;
    }
    return flags;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first byte chooses the read size, the second where a read fails (none when it is 255).
    const qint64 step = 1 + data[0] % 64 + (data[0] >= 192 ? 1 << 20 : 0);
    const qint64 failAt = data[1] == 255 ? -1 : static_cast<qint64>(data[1]) * 8;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 2), static_cast<qsizetype>(size - 2));

    fuzz::Require(clipboard::ReadIniFlag(QString::fromUtf8(bytes)) == ModelFlag(QString::fromUtf8(bytes)),
                  "ReadIniFlag on a UTF-8 line");
    fuzz::Require(clipboard::ReadIniFlag(toolkit::fromCp1252(bytes)) == ModelFlag(toolkit::fromCp1252(bytes)),
                  "ReadIniFlag on a Windows-1252 line");

    ChoppedDevice device(bytes, step, failAt);
    const std::optional<clipboard::SettingsFlags> flags = clipboard::ReadSettingsFlags(device);
    const qsizetype ctrlZ = bytes.indexOf('\x1a');
    const bool failsFirst = failAt >= 0 && failAt <= (ctrlZ < 0 ? bytes.size() : ctrlZ);
    if (failsFirst && ctrlZ < 0) {
        fuzz::Require(!flags.has_value(), "a read error gives no options");
    }
    if (!failsFirst) {
        fuzz::Require(flags.has_value(), "a text ended before the read error is read");
    }
    if (flags.has_value()) {
        const clipboard::SettingsFlags model = ModelFlags(bytes);
        fuzz::Require(flags->AutoLoad == model.AutoLoad, "AutoLoad as from the whole file");
        fuzz::Require(flags->AutoSave == model.AutoSave, "AutoSave as from the whole file");
    }
    return 0;
}
