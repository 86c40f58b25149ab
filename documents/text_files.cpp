#include "documents/text_files.h"

#include "documents/document_state.h"
#include "documents/messages.h"

#include "toolkit/cp1252.h"
#include "toolkit/error.h"
#include "toolkit/file_dialog.h"
#include "toolkit/message_boxes.h"
#include "toolkit/messages.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <optional>
#include <utility>

namespace documents {

namespace {

// The two filters of both dialogs. "Alle Dateien (*.*)" is the caption users know
// for every file, so it lists every name, also one without a dot; on Linux that
// takes the pattern "*".
const QString AllFilesText = QStringLiteral("Alle Dateien (*.*)");

void setFilters(QFileDialog *dialog, const QString &textFilter)
{
    dialog->setNameFilters({textFilter, QStringLiteral("Alle Dateien (*)")});
    // The list shows the filters' names exactly as written: QFileDialog folds
    // double blanks, and the pattern of the second filter is shown as "*.*".
    if (auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        types->setItemText(0, textFilter);
        types->setItemText(1, AllFilesText);
    }
}

void configure(QFileDialog *dialog, const char *name, const QString &title)
{
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(title);
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    toolkit::localizeFileList(dialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setFileMode(QFileDialog::AnyFile);
    // The name box's list of matching names is a window of its own that
    // QFileDialog leaves open when a name is accepted while the list shows.
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog] {
        if (auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            if (QCompleter *completer = nameBox->completer())
                completer->popup()->hide();
    });
}

const QString DefaultSuffix = QStringLiteral("txt");

// The file the user chose, or an empty name when the dialog was cancelled.
QString chosenFile(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

// The name chosen in the open dialog with the default extension added to a
// name without one, unless a file of that very name exists: a file such as
// "LIESMICH" picked in the list must open as it is.
QString withOpenSuffix(const QString &fileName)
{
    if (fileName.isEmpty() || QFileInfo::exists(fileName) || BareFileName(fileName).contains(QLatin1Char('.')))
        return fileName;
    return fileName + QLatin1Char('.') + DefaultSuffix;
}

toolkit::TextArea::CharacterSet characterSetOf(const TextFormat &format)
{
    return format.Utf8 ? toolkit::TextArea::CharacterSet::Unicode : toolkit::TextArea::CharacterSet::Windows1252;
}

// An empty text area holding a new document in the program's own format.
void startNewDocument(toolkit::WindowParts &parts, DocumentState &state)
{
    parts.Memo1->clear();
    state.Format = TextFormat{};
    parts.Memo1->setCharacterSet(characterSetOf(state.Format));
}

}  // namespace

void DateiNeuClick(toolkit::WindowParts &parts, DocumentState &state)
{
    startNewDocument(parts, state);
    parts.CurrentFileName.clear();
}

void LoeschenButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    if (parts.Memo1->TextLength() == 0)
        return;
    if (toolkit::confirmDialog(parts.Window, QStringLiteral("gesamten Text löschen?")))
        startNewDocument(parts, state);
}

namespace {

// The file dialogs of the window, made at the first command that shows one: OpenDialog1 and SaveDialog1 as children
// of the window, with their titles, filters and default suffix.
void needFileDialogs(const toolkit::WindowParts &parts, DocumentState &state)
{
    if (state.OpenDialog1 != nullptr)
        return;
    state.OpenDialog1 = new QFileDialog(parts.Window);
    configure(state.OpenDialog1, "OpenDialog1", QStringLiteral("Öffnen"));
    state.OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    setFilters(state.OpenDialog1, QStringLiteral("Textdatei  (*.txt)"));

    state.SaveDialog1 = new QFileDialog(parts.Window);
    configure(state.SaveDialog1, "SaveDialog1", QStringLiteral("Datei speichern"));
    state.SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    state.SaveDialog1->setDefaultSuffix(DefaultSuffix);
    setFilters(state.SaveDialog1, QStringLiteral("Textdatei (*.txt)"));
}

}  // namespace

void LoadButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    needFileDialogs(parts, state);
    const QString fileName = withOpenSuffix(chosenFile(state.OpenDialog1));
    if (fileName.isEmpty())
        return;
    state.OpenDialog1->selectFile(fileName);
    // The whole file is read and checked before the text area changes: a file
    // that cannot be opened leaves the text, and all that goes with it, as it was.
    const TextFile file = ReadTextFile(fileName);
    const toolkit::TextArea::CharacterSet previous = parts.Memo1->characterSet();
    parts.Memo1->setCharacterSet(characterSetOf(file.Format));
    try {
        parts.Memo1->SetText(file.Text);
    } catch (...) {
        parts.Memo1->setCharacterSet(previous);
        throw;
    }
    state.Format = file.Format;
    parts.CurrentFileName.clear();
    parts.Memo1->SetSelStart(0);
    toolkit::SetStatusText(parts, QStringLiteral(" "));
    parts.ClipboardChanged = false;
}

void SaveButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    if (parts.CurrentFileName.isEmpty() || CheckReadOnly(parts, parts.CurrentFileName)) {
        DateiSpeichernunterClick(parts, state);
        return;
    }
    WriteTextFile(parts.CurrentFileName, parts.Memo1->Text(), state.Format);
    parts.Memo1->document()->setModified(false);
}

void DateiSpeichernunterClick(toolkit::WindowParts &parts, DocumentState &state)
{
    needFileDialogs(parts, state);
    // The full name: a name cut short would be a different file. With no
    // current name the name box is emptied, since selectFile() ignores an empty name.
    if (parts.CurrentFileName.isEmpty()) {
        if (auto *nameBox = state.SaveDialog1->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            nameBox->clear();
    } else {
        state.SaveDialog1->selectFile(parts.CurrentFileName);
    }
    const QString fileName = chosenFile(state.SaveDialog1);
    if (fileName.isEmpty())
        return;
    parts.CurrentFileName = fileName;
    // Qt reads "[*]" in a title as the place of a modified mark; doubled it stands for itself.
    parts.Window->setWindowTitle(BareFileName(fileName).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
    SaveButtonClick(parts, state);
}

bool CheckReadOnly(toolkit::WindowParts &parts, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists() || info.isDir())
        return false;
    // The permission bits, not access(): root may write anything, yet a file
    // without any write bit is meant to stay as it is.
    const QFile::Permissions writeBits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    if ((info.permissions() & writeBits) && info.isWritable())
        return false;
    toolkit::warningDialog(parts.Window, QStringLiteral("%1 is read only.").arg(BareFileName(fileName)));
    return true;
}

QString BareFileName(const QString &fileName)
{
    return fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
}

namespace {

const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// Each lone CR or LF of the text made CR LF; a CR LF pair stays one break.
template <class Text, class Char>
Text withCrLfBreaks(const Text &text, Char cr, Char lf)
{
    Text lines;
    lines.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const Char c = text[i];
        if (c == cr || c == lf) {
            lines.append(cr);
            lines.append(lf);
            if (c == cr && i + 1 < text.size() && text[i + 1] == lf)
                ++i;
        } else {
            lines.append(c);
        }
    }
    return lines;
}

// The bytes as UTF-8 text, or nothing when they are no UTF-8 or hold ASCII only.
std::optional<TextFile> decodeUtf8(const QByteArray &bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::nullopt;
    TextFile file;
    file.Format.Utf8 = true;
    file.Format.ByteOrderMark = bytes.startsWith(ByteOrderMark);
    file.Format.LfBreaks = bytes.contains('\n') && !bytes.contains('\r');
    // A second byte-order mark is a character of the text.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(file.Format.ByteOrderMark ? bytes.mid(ByteOrderMark.size()) : bytes);
    if (decoder.hasError())
        return std::nullopt;
    // The text area takes a paragraph separator as a line break of its own.
    file.Text =
        withCrLfBreaks(text, QChar(u'\r'), QChar(u'\n')).replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return file;
}

}  // namespace

TextFile DecodeText(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    const QByteArray text = nul < 0 ? bytes : bytes.left(nul);
    if (std::optional<TextFile> utf8 = decodeUtf8(text))
        return *std::move(utf8);
    return {toolkit::fromCp1252(withCrLfBreaks(text, '\r', '\n')), TextFormat{}};
}

QByteArray EncodeText(const QString &text, const TextFormat &format)
{
    if (!format.Utf8)
        return toolkit::toCp1252(text);
    QString lines = text;
    if (format.LfBreaks)
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return (format.ByteOrderMark ? ByteOrderMark : QByteArray()) + lines.toUtf8();
}

TextFile ReadTextFile(const QString &fileName)
{
    QFile file(fileName);
    // Only a regular file: a directory has no text, and opening a named pipe
    // or a device could wait for input forever.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly))
        throw toolkit::Error(toolkit::messages::cannotOpenFile(fileName));
    const QByteArray bytes = file.read(MaxUtf8FileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw toolkit::Error(toolkit::messages::cannotOpenFile(fileName));
    if (bytes.size() > MaxUtf8FileBytes)
        throw toolkit::Error(messages::TextTooLarge());
    TextFile read = DecodeText(bytes);
    // Lone CR or LF grow into CR LF: the text must still fit where the file's bytes did.
    if ((!read.Format.Utf8 && bytes.size() > MaxFileBytes) || read.Text.size() > MaxFileBytes)
        throw toolkit::Error(messages::TextTooLarge());
    return read;
}

void WriteTextFile(const QString &fileName, const QString &text, const TextFormat &format)
{
    const QByteArray bytes = EncodeText(text, format);
    // Only a regular file is replaced (links followed): a named pipe, socket or
    // device would become a regular file, and writing through would wait for a reader.
    const QFileInfo target(fileName);
    if (target.exists() && !target.isFile())
        throw toolkit::Error(messages::CannotCreateFile(fileName));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw toolkit::Error(messages::CannotCreateFile(fileName));
    // A short text waits in the write buffer; commit() would rename the file even
    // when writing it out fails, so the flush is checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw toolkit::Error(messages::CannotCreateFile(fileName));
    }
    if (!file.commit())
        throw toolkit::Error(messages::CannotCreateFile(fileName));
}

}  // namespace documents
