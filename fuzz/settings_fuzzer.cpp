// The settings reader on arbitrary contents: ReadIniFlag on one line, and a whole
// ABLAGE.INI read through a device that hands out its bytes in reads of any size
// and may fail part way. Both are compared with a plain model that loads the file whole.

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "checks.h"
#include "clipboard/settings.h"
#include "toolkit/cp1252.h"

namespace {

// Hands out at most step bytes per read; once failAt bytes were read, a read fails. One device
// serves every run (a QIODevice is costly to make), opened anew on each run's bytes.
class ChoppedDevice : public QIODevice {
public:
    void Reset(const char *bytes, qint64 size, qint64 step, qint64 failAt) {
        close();
        bytes_ = bytes;
        size_ = size;
        step_ = step;
        failAt_ = failAt;
        at_ = 0;
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override {
        if (failAt_ >= 0 && at_ >= failAt_) {
            return -1;
        }
        const qint64 n = std::min({maxSize, step_, size_ - at_});
        std::memcpy(data, bytes_ + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    const char *bytes_ = nullptr;
    qint64 size_ = 0;
    qint64 step_ = 1;
    qint64 failAt_ = -1;
    qint64 at_ = 0;
};

// The model reads characters as they are (a QString's UTF-16 units or Windows-1252 bytes):
// it only looks at ASCII, and Windows-1252 gives an ASCII character for an ASCII byte only.
template <class Char>
BELVRANO_FUZZ_HARNESS unsigned AsciiUpper(Char c) {
    const auto u = static_cast<unsigned>(static_cast<std::make_unsigned_t<Char>>(c));
    return u >= 'a' && u <= 'z' ? u - 32 : u;
}

// True when the text, in upper case for a to z, contains the token.
template <class Char>
BELVRANO_FUZZ_HARNESS bool ContainsUpper(const Char *text, std::size_t size, std::string_view token) {
    for (std::size_t at = 0; at + token.size() <= size; ++at) {
        std::size_t k = 0;
        while (k < token.size() && AsciiUpper(text[at + k]) == static_cast<unsigned char>(token[k])) {
            ++k;
        }
        if (k == token.size()) {
            return true;
        }
    }
    return false;
}

// The value rule told from the other end: N is off; else J or Y on; else FALSE off; else TRUE or 1 on; else off.
template <class Char>
BELVRANO_FUZZ_HARNESS bool ModelFlag(const Char *line, std::size_t size) {
    const Char *equals = std::find(line, line + size, Char('='));
    if (equals == line + size) {
        return false;
    }
    const Char *value = equals + 1;
    const std::size_t n = static_cast<std::size_t>(line + size - value);
    if (ContainsUpper(value, n, "N")) {
        return false;
    }
    if (ContainsUpper(value, n, "J") || ContainsUpper(value, n, "Y")) {
        return true;
    }
    if (ContainsUpper(value, n, "FALSE")) {
        return false;
    }
    return ContainsUpper(value, n, "TRUE") || ContainsUpper(value, n, "1");
}

BELVRANO_FUZZ_HARNESS bool ModelFlag(const QString &line) {
    return ModelFlag(line.utf16(), static_cast<std::size_t>(line.size()));
}

// The whole file in memory: cut at Ctrl+Z, split at CR LF, CR or LF, each line cut to 255 characters.
BELVRANO_FUZZ_HARNESS clipboard::SettingsFlags ModelFlags(const char *bytes, std::size_t size) {
    if (const void *ctrlZ = std::memchr(bytes, '\x1a', size)) {
        size = static_cast<std::size_t>(static_cast<const char *>(ctrlZ) - bytes);
    }
    clipboard::SettingsFlags flags;
    std::size_t start = 0;
    while (start < size) {
        std::size_t stop = start;
        while (stop < size && bytes[stop] != '\r' && bytes[stop] != '\n') {
            ++stop;
        }
        const char *line = bytes + start;
        const std::size_t length = std::min<std::size_t>(stop - start, 255);
        if (ContainsUpper(line, length, "AUTOLOAD")) {
            flags.AutoLoad = ModelFlag(line, length);
        }
        if (ContainsUpper(line, length, "AUTOSAVE")) {
            flags.AutoSave = ModelFlag(line, length);
        }
        if (stop + 1 < size && bytes[stop] == '\r' && bytes[stop + 1] == '\n') {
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
    const char *contents = reinterpret_cast<const char *>(data + 2);
    const std::size_t length = size - 2;
    const QByteArray bytes = QByteArray::fromRawData(contents, static_cast<qsizetype>(length));

    const QString utf8 = QString::fromUtf8(bytes);
    fuzz::Require(clipboard::ReadIniFlag(utf8) == ModelFlag(utf8), "ReadIniFlag on a UTF-8 line");
    fuzz::Require(clipboard::ReadIniFlag(toolkit::fromCp1252(bytes)) == ModelFlag(contents, length),
                  "ReadIniFlag on a Windows-1252 line");

    static ChoppedDevice device;
    device.Reset(contents, static_cast<qint64>(length), step, failAt);
    const std::optional<clipboard::SettingsFlags> flags = clipboard::ReadSettingsFlags(device);
    const void *ctrlZ = std::memchr(contents, '\x1a', length);
    const qint64 textEnd = ctrlZ == nullptr ? static_cast<qint64>(length) : static_cast<const char *>(ctrlZ) - contents;
    const bool failsFirst = failAt >= 0 && failAt <= textEnd;
    if (failsFirst && ctrlZ == nullptr) {
        fuzz::Require(!flags.has_value(), "a read error gives no options");
    }
    if (!failsFirst) {
        fuzz::Require(flags.has_value(), "a text ended before the read error is read");
    }
    if (flags.has_value()) {
        const clipboard::SettingsFlags model = ModelFlags(contents, length);
        fuzz::Require(flags->AutoLoad == model.AutoLoad, "AutoLoad as from the whole file");
        fuzz::Require(flags->AutoSave == model.AutoSave, "AutoSave as from the whole file");
    }
    return 0;
}
