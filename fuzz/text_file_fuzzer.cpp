// The text-file reader's decoding on arbitrary bytes, at full speed: the bytes
// as the file format means them, and back again. Files near the 32 KB limit
// and their whole reading have a target of their own (text_file_limit_fuzzer),
// as each of them takes thousands of times as long.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "checks.h"
#include "documents/text_files.h"

namespace {

// The bytes as the file format means them: cut at the first NUL, each lone CR or LF a CR LF.
BELVRANO_FUZZ_HARNESS QByteArray ModelLines(const char *bytes, std::size_t size) {
    QByteArray lines(static_cast<qsizetype>(2 * size), Qt::Uninitialized);
    char *out = lines.data();
    for (std::size_t i = 0; i < size && bytes[i] != '\0'; ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            *out++ = '\r';
            *out++ = '\n';
            if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            *out++ = bytes[i];
        }
    }
    lines.truncate(out - lines.constData());
    return lines;
}

// No NUL, and CR and LF only together as CR LF.
BELVRANO_FUZZ_HARNESS void CheckLineBreaks(const QString &text) {
    const QChar *c = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        fuzz::Require(c[i] != u'\0', "no NUL in the text");
        if (c[i] == u'\r') {
            fuzz::Require(i + 1 < n && c[i + 1] == u'\n', "CR followed by LF");
        }
        if (c[i] == u'\n') {
            fuzz::Require(i > 0 && c[i - 1] == u'\r', "LF after CR");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const char *bytes = reinterpret_cast<const char *>(data);
    const QString decoded = documents::DecodeText(QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)));
    const QByteArray model = ModelLines(bytes, size);
    fuzz::Require(decoded.size() == model.size(), "one character per byte of the lines");
    fuzz::Require(documents::EncodeText(decoded) == model, "decoding undone by encoding");
    CheckLineBreaks(decoded);
    return 0;
}
