#include "cli/output.h"

#include <stdio_ext.h>

#include <cerrno>

namespace cli {

std::string Reason(int error, const char *stream) {
    switch (error) {
    case ENOSPC:
        return "kein Platz mehr auf dem Datenträger";
    case EDQUOT:
        return "Speicherkontingent erschöpft";
    case EFBIG:
        return "Datei zu groß";
    case EBADF:
        return std::string(stream) + " ist geschlossen";
    case EACCES:
    case EPERM:
        return "keine Berechtigung";
    case EROFS:
        return "Dateisystem nur lesbar";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EISDIR:
        return std::string(stream) + " ist ein Verzeichnis";
    case ENOMEM:
        return "zu wenig Arbeitsspeicher";
    case 0:
        return "unbekannte Ursache";
    default:
        return "Fehler Nr. " + std::to_string(error);
    }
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
