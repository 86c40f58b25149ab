#pragma once
// Text documents: New, Open, Save, Save as and deleting the whole text of the
// text area, and the text file format (Windows-1252, lines ended by CR LF).

#include <QByteArray>
#include <QString>

class QWidget;

namespace toolkit {
struct WindowParts;
}

namespace documents {

struct DocumentState;

// Most bytes a text file may hold to be opened, and most characters its text
// may take with CR LF breaks. The same value as the text area's capacity
// (toolkit::TextArea::Capacity) but a rule of its own: this one is the file's.
inline constexpr qsizetype MaxFileBytes = 32758;

// Creates OpenDialog1 and SaveDialog1 as children of the window, with their titles, filters and default suffix.
void CreateFileDialogs(DocumentState &state, QWidget *window);

// New: empties the text area without asking and forgets the current file name.
void DateiNeuClick(toolkit::WindowParts &parts);

// Delete all text: after the "gesamten Text löschen?" question empties the text area.
void LoeschenButtonClick(toolkit::WindowParts &parts);

// Open: reads the file chosen in OpenDialog1 into the text area.
void LoadButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Save: writes the text area to the current file, asking for a name first when there is none or the file is read-only.
void SaveButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Save as: asks for a name in SaveDialog1, shows it in the title and saves under it.
void DateiSpeichernunterClick(toolkit::WindowParts &parts, DocumentState &state);

// True, after the "%s is read only." warning, when the file's permission bits allow no writing.
bool CheckReadOnly(toolkit::WindowParts &parts, const QString &fileName);

// The part of a file name behind its last "/" (the whole name if it has none).
QString BareFileName(const QString &fileName);

// File bytes as text: cut at the first NUL, each lone CR or LF made CR LF, Windows-1252 characters.
QString DecodeText(const QByteArray &bytes);

// Text as file bytes: Windows-1252, line breaks as they stand (the text area gives CR LF).
QByteArray EncodeText(const QString &text);

// Reads a text file; raises Error("Kann Datei %s nicht öffnen") or Error("Text ist größer als 32 KB").
QString ReadTextFile(const QString &fileName);

// Writes a text file whole or not at all; raises Error("Kann Datei %s nicht erstellen") and keeps any previous file.
void WriteTextFile(const QString &fileName, const QString &text);

}  // namespace documents
