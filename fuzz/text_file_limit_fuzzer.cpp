// The text-file reader on files near the 32 KB limit, read whole from a file
// kept in memory (no disk, no sync): a file within the limit is read as its
// decoded text, one beyond it in bytes or once decoded is refused. Such files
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

// The file: a piece repeated to a length from 128 bytes below the limit to 127 above it.
BELVRANO_FUZZ_HARNESS QByteArray MakeFile(std::uint8_t offset, const char *piece, std::size_t pieceSize) {
    const qsizetype length = documents::MaxFileBytes - 128 + offset;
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
    const QString decoded = documents::DecodeText(bytes);

    static const int fd = memfd_create("fuzz-text", 0);
    fuzz::Require(fd >= 0, "memfd_create");
    fuzz::Require(ftruncate(fd, 0) == 0 && pwrite(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()), 0) ==
                                               static_cast<ssize_t>(bytes.size()),
                  "file in memory written");
    static const QString fileName = QStringLiteral("/proc/self/fd/%1").arg(fd);
    const bool fits = bytes.size() <= documents::MaxFileBytes && decoded.size() <= documents::MaxFileBytes;
    try {
        const QString text = documents::ReadTextFile(fileName);
        fuzz::Require(fits, "a text beyond 32 KB is refused");
        fuzz::Require(text == decoded, "a read file holds the decoded text");
    } catch (const toolkit::Error &e) {
        fuzz::Require(!fits, "a text within 32 KB is read");
        fuzz::Require(e.message() == QStringLiteral("Text ist größer als 32 KB"), "refused as too large");
    }
    return 0;
}
