// The text-file reader's decoding on arbitrary bytes, at full speed: the bytes
// as the file format means them, in the encoding the format chooses, and back
// again. Files near the 32 KB limit and their whole reading have a target of
// their own (text_file_limit_fuzzer), as each of them takes thousands of times
// as long. The filter's own UTF-8 check is the second opinion on which bytes
// are UTF-8.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checks.h"
#include "cli/text_input.h"
#include "documents/text_files.h"

namespace {

// The bytes as the file format means them: cut at the first NUL, each lone CR
// or LF a CR LF, and in UTF-8 each paragraph separator (E2 80 A9) a CR LF too.
BELVRANO_FUZZ_HARNESS QByteArray ModelLines(const char *bytes, std::size_t size, bool utf8) {
    QByteArray lines(static_cast<qsizetype>(2 * size), Qt::Uninitialized);
    char *out = lines.data();
    for (std::size_t i = 0; i < size && bytes[i] != '\0'; ++i) {
        const bool paragraph = utf8 && i + 2 < size && std::string_view(bytes + i, 3) == "\xE2\x80\xA9";
        if (bytes[i] == '\r' || bytes[i] == '\n' || paragraph) {
            *out++ = '\r';
            *out++ = '\n';
            if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') {
                ++i;
            }
            if (paragraph) {
                i += 2;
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
    const documents::TextFile decoded =
        documents::DecodeText(QByteArray::fromRawData(bytes, static_cast<qsizetype>(size)));
    const documents::TextFormat format = decoded.Format;

    std::string_view head(bytes, size);
    head = head.substr(0, head.find('\0'));
    const bool high = std::any_of(head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    fuzz::Require(format.Utf8 == (high && cli::IsValidUtf8(head)), "UTF-8 exactly when valid with a byte above 127");
    if (format.Utf8) {
        fuzz::Require(format.ByteOrderMark == head.starts_with("\xEF\xBB\xBF"), "a byte-order mark seen at the start");
        fuzz::Require(format.LfBreaks == (head.find('\n') != head.npos && head.find('\r') == head.npos),
                      "LF breaks when there are LF alone");
    } else {
        fuzz::Require(!format.ByteOrderMark && !format.LfBreaks, "Windows-1252 with CR LF");
    }

    const QByteArray model = ModelLines(bytes, size, format.Utf8);
    documents::TextFormat withCrLf = format;
    withCrLf.LfBreaks = false;
    fuzz::Require(documents::EncodeText(decoded.Text, withCrLf) == model, "decoding undone by encoding");
    if (!format.Utf8) {
        fuzz::Require(decoded.Text.size() == model.size(), "one character per byte of the lines");
    }
    CheckLineBreaks(decoded.Text);
    return 0;
}
