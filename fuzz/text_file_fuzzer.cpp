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
BELVRANO_FUZZ_HARNESS QByteArray ModelLines(const QByteArray &bytes) {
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

// No NUL, and CR and LF only together as CR LF.
BELVRANO_FUZZ_HARNESS void CheckLineBreaks(const QString &text) {
    fuzz::Require(!text.contains(QChar(u'\0')), "no NUL in the text");
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            fuzz::Require(i + 1 < text.size() && text[i + 1] == u'\n', "CR followed by LF");
        }
        if (text[i] == u'\n') {
            fuzz::Require(i > 0 && text[i - 1] == u'\r', "LF after CR");
        }
    }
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
    // A first byte 0xFF on an input of three to six bytes makes a file near the size limit: the
    // bytes from the third on, repeated to a length from 128 bytes below the limit to 127 above it
    // as the second byte says; that file is then also read through ReadTextFile. Such files are
    // slow to decode and their few kinds are soon all tried, so every other input is decoded as it
    // is, at full speed.
    const bool nearLimit = data[0] == 0xFF && size > 2 && size <= 6;
    QByteArray bytes;
    if (nearLimit) {
        const qsizetype length = documents::MaxFileBytes - 128 + data[1];
        const qsizetype pieceSize = static_cast<qsizetype>(size - 2);
        bytes.resize(length);
        for (qsizetype i = 0; i < length; ++i) {
            bytes[i] = static_cast<char>(data[2 + i % pieceSize]);
        }
    } else {
        bytes = QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    }

    const QString decoded = documents::DecodeText(bytes);
    if (nearLimit) {
        // The decoding of such repetitions is what the short inputs already check.
        CheckReadTextFile(bytes, decoded);
        return 0;
    }
    const QByteArray model = ModelLines(bytes);
    fuzz::Require(decoded.size() == model.size(), "one character per byte of the lines");
    fuzz::Require(documents::EncodeText(decoded) == model, "decoding undone by encoding");
    CheckLineBreaks(decoded);
    return 0;
}
