// The text-file reader: the decoding of a file's bytes on arbitrary input at full
// speed, and, for files near the size limit, the whole reading of a file kept in memory.

#include <QByteArray>
#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "documents/text_files.h"
#include "toolkit/error.h"

namespace {

// The bytes as the file format means them: cut at the first NUL, each lone CR or LF a CR LF.
QByteArray ModelLines(const QByteArray &bytes) {
    QByteArray lines;
    for (qsizetype i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            lines += bytes[i];
        }
    }
    return lines;
}

// ReadTextFile on bytes in a file that lives in memory (no disk, no sync).
void CheckReadTextFile(const QByteArray &bytes, const QString &decoded) {
    static const int fd = memfd_create("fuzz-text", 0);
    fuzz::Require(fd >= 0, "memfd_create");
    fuzz::Require(ftruncate(fd, 0) == 0 && pwrite(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0) ==
                                               static_cast<ssize_t>(bytes.size()),
                  "file in memory written");
    const bool fits = bytes.size() <= documents::MaxFileBytes && decoded.size() <= documents::MaxFileBytes;
    try {
        const QString text = documents::ReadTextFile(QStringLiteral("/proc/self/fd/%1").arg(fd));
        fuzz::Require(fits, "a text beyond 32 KB is refused");
        fuzz::Require(text == decoded, "a read file holds the decoded text");
    } catch (const toolkit::Error &e) {
        fuzz::Require(!fits, "a text within 32 KB is read");
        fuzz::Require(e.message() == QStringLiteral("Text ist größer als 32 KB"), "refused as too large");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // An odd first byte repeats the rest to a file from 64 bytes below to 63 above the size limit.
    const bool nearLimit = (data[0] & 1) != 0 && size > 1;
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    if (nearLimit) {
        const qsizetype length = documents::MaxFileBytes - 64 + data[0] / 2;
        const QByteArray piece = bytes;
        bytes.reserve(length);
        while (bytes.size() < length) {
            bytes += piece;
        }
        bytes.truncate(length);
    }

    const QString decoded = documents::DecodeText(bytes);
    const QByteArray model = ModelLines(bytes);
    fuzz::Require(decoded.size() == model.size(), "one character per byte of the lines");
    fuzz::Require(documents::EncodeText(decoded) == model, "decoding undone by encoding");
    fuzz::Require(!decoded.contains(QChar(u'\0')), "no NUL in the text");
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        if (decoded[i] == u'\r') {
            fuzz::Require(i + 1 < decoded.size() && decoded[i + 1] == u'\n', "CR followed by LF");
        }
        if (decoded[i] == u'\n') {
            fuzz::Require(i > 0 && decoded[i - 1] == u'\r', "LF after CR");
        }
    }
    if (nearLimit) {
        CheckReadTextFile(bytes, decoded);
    }
    return 0;
}
