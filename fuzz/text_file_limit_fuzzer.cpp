// The text-file reader on files near the 32 KB limit, read whole from a file
// kept in memory (no disk, no sync): a file within the limits is read as its
// decoded text, one beyond them in bytes or once decoded is refused. Such files
// are slow to build and to decode, and their few kinds are soon all tried; the
// decoding itself is fuzzed at full speed by text_file_fuzzer.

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

// The bytes that one character of a piece starting with this byte takes for
// each character the text area counts: a UTF-8 text of such characters reaches
// the limit of characters near that many times the limit of bytes.
BELVRANO_FUZZ_HARNESS int BytesPerCharacter(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 2;  // four bytes, two UTF-16 units
    }
    return 1;
}

// The file: a piece repeated to a length from 128 bytes below the limit to 127
// above it, the limit scaled by BytesPerCharacter of the piece's first byte.
BELVRANO_FUZZ_HARNESS QByteArray MakeFile(std::uint8_t offset, const char *piece, std::size_t pieceSize) {
    const qsizetype length =
        (documents::MaxFileBytes - 128 + offset) * BytesPerCharacter(static_cast<unsigned char>(piece[0]));
    QByteArray bytes(length, Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < length; ++i) {
        out[i] = piece[static_cast<std::size_t>(i) % pieceSize];
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The first byte chooses the length, the next one to four bytes are the piece.
    if (size < 2 || size > 5) {
        return -1;
    }
    const QByteArray bytes = MakeFile(data[0], reinterpret_cast<const char *>(data + 1), size - 1);
    const documents::TextFile decoded = documents::DecodeText(bytes);

    static const int fd = memfd_create("fuzz-text", 0);
    fuzz::Require(fd >= 0, "memfd_create");
    fuzz::Require(ftruncate(fd, 0) == 0 && pwrite(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0) ==
                                               static_cast<ssize_t>(bytes.size()),
                  "file in memory written");
    static const QString fileName = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const qsizetype maxBytes = decoded.Format.Utf8 ? documents::MaxUtf8FileBytes : documents::MaxFileBytes;
    const bool fits = bytes.size() <= maxBytes && decoded.Text.size() <= documents::MaxFileBytes;
    try {
        const documents::TextFile read = documents::ReadTextFile(fileName);
        fuzz::Require(fits, "a text beyond 32 KB is refused");
        fuzz::Require(read.Text == decoded.Text && read.Format == decoded.Format, "a read file holds the decoded text");
    } catch (const toolkit::Error &e) {
        fuzz::Require(!fits, "a text within 32 KB is read");
        fuzz::Require(e.message() == QStringLiteral("Text ist größer als 32 KB"), "refused as too large");
    }
    return 0;
}
