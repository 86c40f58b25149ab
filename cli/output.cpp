#include "cli/output.h"

#include <stdio_ext.h>

#include <cerrno>

namespace cli {

namespace {

// The reasons for the errors that a read or a write meets; "@" stands for the stream.
struct ErrorReason {
    int error;
    std::string_view text;
};
constexpr ErrorReason Reasons[] = {
    {ENOSPC, "kein Platz mehr auf dem Datenträger"},
    {EDQUOT, "Speicherkontingent erschöpft"},
    {EFBIG, "Datei zu groß"},
    {EBADF, "@ ist geschlossen"},
    {EACCES, "keine Berechtigung"},
    {EPERM, "keine Berechtigung"},
    {EROFS, "Dateisystem nur lesbar"},
    {EIO, "Ein-/Ausgabefehler"},
    {EISDIR, "@ ist ein Verzeichnis"},
    {ENOMEM, "zu wenig Arbeitsspeicher"},
    {0, "unbekannte Ursache"},
};

}  // namespace

std::string Reason(int error, const char *stream) {
    for (const ErrorReason &reason : Reasons) {
        if (reason.error == error) {
            return reason.text.starts_with('@') ? stream + std::string(reason.text.substr(1))
                                                : std::string(reason.text);
        }
    }
    return "Fehler Nr. " + std::to_string(error);
}

Output::Output(std::FILE *out) : out_(out), eachLine_(__flbf(out) != 0), buffer_(ReusedBlock<Output, Capacity>()) {}

void Output::Text(std::string_view text) {
    if (text.size() > Capacity - size_) {
        HandOver();
        if (text.size() >= Capacity) {
            Write(text);
            return;
        }
    }
    std::memcpy(buffer_ + size_, text.data(), text.size());
    size_ += text.size();
    if (eachLine_) {
        HandOver();
    }
}

void Output::HandOver() {
    if (size_ > 0) {
        const std::size_t size = size_;
        size_ = 0;
        Write(std::string_view(buffer_, size));
    }
}

void Output::Finish() {
    HandOver();
    if (std::fflush(out_) != 0) {
        throw WriteFailed{errno};
    }
}

void Output::Write(std::string_view text) {
    if (fwrite_unlocked(text.data(), 1, text.size(), out_) != text.size()) {
        throw WriteFailed{errno};
    }
}

}  // namespace cli
