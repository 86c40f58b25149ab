#pragma once
// Text documents: New, Open, Save, Save as and deleting the whole text of the
// text area, and the text file format.
//
// The program's own format is Windows-1252 with lines ended by CR LF; New and
// Delete all text start a document in it. Open also reads UTF-8: a file whose
// bytes before the first NUL are valid UTF-8 and hold at least one byte above
// 127 (a byte-order mark at the start is taken, not shown). The document then
// remembers that, and Save writes it back as UTF-8, with its byte-order mark
// and with LF breaks when the file had LF alone, so that an unchanged UTF-8
// file is saved as it was; any other file is read as Windows-1252.

#include <QByteArray>
#include <QString>

namespace toolkit {
struct WindowParts;
}

namespace documents {

struct DocumentState;

// Most bytes a Windows-1252 file may hold to be opened, and most characters
// the text of any file may take with CR LF breaks. The same value as the text
// area's capacity (toolkit::TextArea::Capacity) but a rule of its own: this one
// is the file's.
inline constexpr qsizetype MaxFileBytes = 32758;

// Most bytes a UTF-8 file may hold to be opened: its text can take no more
// than MaxFileBytes characters in three bytes each, behind a byte-order mark.
inline constexpr qsizetype MaxUtf8FileBytes = 3 + 3 * MaxFileBytes;

// How a document's text is written to its file.
struct TextFormat {
    bool Utf8 = false;           // UTF-8; otherwise Windows-1252, the program's own format
    bool ByteOrderMark = false;  // UTF-8 behind a byte-order mark
    bool LfBreaks = false;       // UTF-8 with lines ended by LF alone; otherwise CR LF
    bool operator==(const TextFormat &) const = default;
};

// The text of a file, with CR LF breaks, and the format it was read in.
struct TextFile {
    QString Text;
    TextFormat Format;
};

// New: empties the text area without asking, starts a document in the program's own format and forgets the
// current file name.
void DateiNeuClick(toolkit::WindowParts &parts, DocumentState &state);

// Delete all text: after the "gesamten Text löschen?" question empties the text area and starts a document in the
// program's own format.
void LoeschenButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Open: reads the file chosen in OpenDialog1 into the text area, in the format it was read in; a file that cannot
// be read changes nothing.
void LoadButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Save: writes the text area to the current file, asking for a name first when there is none or the file is read-only.
void SaveButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Save as: asks for a name in SaveDialog1, shows it in the title and saves under it.
void DateiSpeichernunterClick(toolkit::WindowParts &parts, DocumentState &state);

// True, after the "%s is read only." warning, when the file's permission bits allow no writing.
bool CheckReadOnly(toolkit::WindowParts &parts, const QString &fileName);

// The part of a file name behind its last "/" (the whole name if it has none).
QString BareFileName(const QString &fileName);

// File bytes as text: cut at the first NUL, read as UTF-8 or Windows-1252 (above), each lone CR or LF (and in
// UTF-8 each paragraph separator) made CR LF.
TextFile DecodeText(const QByteArray &bytes);

// Text with CR LF breaks as file bytes: Windows-1252 ("?" for a character it cannot hold) with the breaks as they
// stand, or UTF-8 with the format's byte-order mark and line breaks.
QByteArray EncodeText(const QString &text, const TextFormat &format = {});

// Reads a text file; raises Error("Kann Datei %s nicht öffnen") or, for a file beyond MaxFileBytes (or
// MaxUtf8FileBytes) or a text beyond MaxFileBytes characters, Error("Text ist größer als 32 KB").
TextFile ReadTextFile(const QString &fileName);

// Writes a text file whole or not at all; raises Error("Kann Datei %s nicht erstellen") and keeps any previous file.
void WriteTextFile(const QString &fileName, const QString &text, const TextFormat &format = {});

}  // namespace documents
