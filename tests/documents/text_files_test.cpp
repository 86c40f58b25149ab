#include "documents/text_files.h"
#include "modal_answer.h"

#include "documents/document_state.h"
#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

using documents_test::clickButton;
using documents_test::ModalAnswers;

namespace {

QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

void writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QString fixture(const char *name)
{
    return QStringLiteral(BELVRANO_DOCUMENTS_DATA_DIR "/") + QString::fromLatin1(name);
}

// A main window's parts with the controls the file commands act on.
class FileCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        window_.setWindowTitle(QStringLiteral("Zahlen in Wortschreibweise"));
        parts_.Window = &window_;
        parts_.Memo1 = new toolkit::TextArea(&window_);
        parts_.ClipboardChangedLabel = new QLabel(QStringLiteral("Zwischenablage geändert"), &window_);
    }

    QString path(const QString &name) const { return dir_.filePath(name); }

    // Runs a command and returns the error message it raised (empty when none).
    template <class F>
    QString run(F &&command)
    {
        try {
            if constexpr (std::is_invocable_v<F, toolkit::WindowParts &, documents::DocumentState &>)
                command(parts_, docs_);
            else
                command(parts_);
        } catch (const toolkit::Error &e) {
            return e.message();
        }
        return {};
    }

    // Answer for a file dialog: types the name into its name box and accepts.
    static ModalAnswers::Answer choose(const QString &name, QString *shownName = nullptr)
    {
        return [name, shownName](QDialog *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            if (shownName)
                *shownName = qobject_cast<QFileDialog *>(dialog)->directory().absoluteFilePath(edit->text());
            // A name typed into the box replaces the file marked in the list
            // only while the box has the focus, as it has when a user types.
            EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->hasFocus(); }, 5000));
            edit->setText(name);
            dialog->accept();
        };
    }

    QTemporaryDir dir_;
    QWidget window_;
    toolkit::WindowParts parts_;
    documents::DocumentState docs_;
};

// --- The file format --------------------------------------------------------

struct FormatCase {
    const char *file;
    QByteArray text;  // the text area's text after Open, as Windows-1252 bytes
};

class TextFileFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(TextFileFormat, ReadsFixtureAsTextWithCrLfBreaks)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(documents::EncodeText(documents::ReadTextFile(fixture(c.file)).Text), c.text);
}

QByteArray highBytes()
{
    QByteArray b;
    for (int i = 0x80; i <= 0xFF; ++i)
        b.append(char(i));
    return b.left(64) + "\r\n" + b.mid(64);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, TextFileFormat,
                         ::testing::Values(FormatCase{"lf_only.txt", "eins\r\nzwei\r\n\r\ndrei"},
                                           FormatCase{"cr_only.txt", "eins\r\nzwei\r\n\r\ndrei\r\n"},
                                           FormatCase{"cr_cr_lf.txt", "eins\r\n\r\nzwei\r\n"},
                                           FormatCase{"nul_inside.txt", "vor\r\nNUL"},
                                           FormatCase{"no_final_break.txt", "ohne Zeilenende\r\nletzte Zeile"},
                                           FormatCase{"high_bytes.txt", highBytes()}));

TEST(TextFileFormatChars, HighBytesAreWindows1252Characters)
{
    const QString text = documents::ReadTextFile(fixture("high_bytes.txt")).Text;
    EXPECT_EQ(text[0], QChar(0x20AC));  // 0x80 euro sign
    EXPECT_EQ(text[1], QChar(0x0081));  // undefined byte keeps its value
    for (const QChar ch : QStringLiteral("äöüßÄÖÜ"))
        EXPECT_TRUE(text.contains(ch)) << int(ch.unicode());
}

const QByteArray Bom("\xEF\xBB\xBF");

// A Windows-1252 file may hold 32758 bytes; the text of any file may take 32758
// characters with each line break as CR LF, so a UTF-8 file of umlauts may hold
// twice as many bytes. Whatever opens fits the text area.
TEST(TextFileSize, AtMost32758BytesOr32758Characters)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes;
        qsizetype characters;  // of the text read; 0: "Text ist größer als 32 KB"
    } cases[] = {
        {"32758 bytes", QByteArray(32758, 'a'), 32758},
        {"32759 bytes", QByteArray(32759, 'a'), 0},
        {"lone LF that grow beyond as CR LF", QByteArray(20000, '\n'), 0},
        {"UTF-8, 32758 umlauts", QByteArray("\xC3\xA4").repeated(32758), 32758},
        {"UTF-8, 32759 umlauts", QByteArray("\xC3\xA4").repeated(32759), 0},
        {"UTF-8, LF counted as CR LF", QByteArray("\xC3\xA4").repeated(32756) + "\n", 32758},
        {"UTF-8, LF counted as CR LF, one more", QByteArray("\xC3\xA4").repeated(32757) + "\n", 0},
        {"UTF-8, the most bytes", Bom + QByteArray("\xE2\x82\xAC").repeated(32758), 32758},
        {"UTF-8, one byte more, if only a NUL", Bom + QByteArray("\xE2\x82\xAC").repeated(32758) + '\0', 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = dir.filePath(QStringLiteral("datei.txt"));
        writeBytes(name, c.bytes);
        try {
            const documents::TextFile file = documents::ReadTextFile(name);
            EXPECT_EQ(file.Text.size(), c.characters);
            toolkit::TextArea area;
            area.setCharacterSet(file.Format.Utf8 ? toolkit::TextArea::CharacterSet::Unicode
                                                  : toolkit::TextArea::CharacterSet::Windows1252);
            area.SetText(file.Text);
            EXPECT_EQ(area.TextLength(), c.characters);
        } catch (const toolkit::Error &e) {
            EXPECT_EQ(c.characters, 0) << qPrintable(e.message());
            EXPECT_EQ(e.message(), QStringLiteral("Text ist größer als 32 KB"));
        }
    }
}

TEST(TextFileWrite, EmptyTextGivesEmptyFileAndReplacesOld)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("a.txt"));
    writeBytes(name, "alter Inhalt");
    documents::WriteTextFile(name, QString());
    EXPECT_EQ(fileBytes(name), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(name));
}

// --- Commands ---------------------------------------------------------------

TEST_F(FileCommands, OpenThenSaveAsWritesTheSameBytes)
{
    const QString copy = path(QStringLiteral("kopie.txt"));
    ModalAnswers answers;
    answers.then(choose(fixture("high_bytes.txt")));
    answers.then(choose(copy));
    EXPECT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(run(documents::DateiSpeichernunterClick), QString());
    EXPECT_EQ(answers.unexpected(), 0);
    const QByteArray expected = fileBytes(fixture("high_bytes.txt"));
    const QByteArray written = fileBytes(copy);
    EXPECT_EQ(written, expected);
    const auto differ = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
    EXPECT_EQ(differ.first, written.end()) << "first difference at byte " << (differ.first - written.begin());
}

// --- Files in UTF-8 -----------------------------------------------------------

struct EncodingCase {
    const char *name;
    QByteArray file;
    QByteArray saved;  // after Open, a conversion and a line typed with "Ω" (no Windows-1252 character), and Save
};

std::string encodingCaseName(const ::testing::TestParamInfo<EncodingCase> &info)
{
    return info.param.name;
}

void PrintTo(const EncodingCase &c, std::ostream *os)
{
    *os << c.name;
}

const QByteArray AddedCp1252("12\r\nzw\xF6lf\r\nMa\xDF ? \x80\r\n");
const QByteArray AddedUtf8Crlf("12\r\nzwölf\r\nMaß Ω €\r\n");
const QByteArray AddedUtf8Lf("12\nzwölf\nMaß Ω €\n");

class FileEncoding : public FileCommands, public ::testing::WithParamInterface<EncodingCase> {};

// A file in valid UTF-8 with a byte above 127 is read and saved as UTF-8, with
// its byte-order mark and its line ends (LF when it had LF alone); any other
// file as Windows-1252 with CR LF. Only the bytes before a NUL count.
TEST_P(FileEncoding, OpenConvertSaveWritesTheFormatItWasReadIn)
{
    const EncodingCase &c = GetParam();
    const QString file = path(QStringLiteral("datei.txt"));
    writeBytes(file, c.file);
    ModalAnswers answers;
    answers.then(choose(file));
    ASSERT_EQ(run(documents::LoadButtonClick), QString());
    parts_.Memo1->AddLine(QStringLiteral("12"));
    parts_.Memo1->AddLine(QStringLiteral("zwölf"));
    parts_.Memo1->AddLine(QStringLiteral("Maß Ω €"));
    answers.then(choose(file));
    ASSERT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_EQ(fileBytes(file), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FileEncoding,
    ::testing::Values(
        EncodingCase{"ascii", "eins\nzwei\n", "eins\r\nzwei\r\n" + AddedCp1252},
        EncodingCase{"windows_1252", "Ma\xDF \x80 \xE4\r\n", "Ma\xDF \x80 \xE4\r\n" + AddedCp1252},
        EncodingCase{"utf8_crlf", "Größe 5 €\r\n", "Größe 5 €\r\n" + AddedUtf8Crlf},
        EncodingCase{"utf8_bom", Bom + "Äpfel\r\n", Bom + "Äpfel\r\n" + AddedUtf8Crlf},
        EncodingCase{"utf8_bom_only", Bom, Bom + AddedUtf8Crlf},
        EncodingCase{"utf8_lf", "zwölf Äpfel\nfünf Öfen\n", "zwölf Äpfel\nfünf Öfen\n" + AddedUtf8Lf},
        EncodingCase{"utf8_lf_no_final_break", "zwölf Äpfel\nfünf Öfen", "zwölf Äpfel\nfünf Öfen\n" + AddedUtf8Lf},
        EncodingCase{"utf8_mixed_breaks", "a\r\nö\nb\r", "a\r\nö\r\nb\r\n" + AddedUtf8Crlf},
        // The text area takes a paragraph separator as a line break.
        EncodingCase{"utf8_paragraph_separator", "\xC3\xA4\xE2\x80\xA9z\n", "\xC3\xA4\nz\n" + AddedUtf8Lf},
        EncodingCase{"utf8_beyond_bmp", "\xF0\x9F\x98\x80\n", "\xF0\x9F\x98\x80\n" + AddedUtf8Lf},
        // A Windows-1252 "Ã¼" is valid UTF-8: "ü".
        EncodingCase{"windows_1252_valid_as_utf8", "\xC3\xBC", "\xC3\xBC\r\n" + AddedUtf8Crlf},
        EncodingCase{"invalid_utf8", "Gr\xC3\xB6\xDF", "Gr\xC3\xB6\xDF\r\n" + AddedCp1252},
        EncodingCase{"utf8_surrogate", "\xED\xA0\x80\n", "\xED\xA0\x80\r\n" + AddedCp1252},
        EncodingCase{"utf8_overlong", "\xC0\xAF\n", "\xC0\xAF\r\n" + AddedCp1252},
        EncodingCase{"utf8_cut_at_nul", QByteArray("zwölf\0\xFF", 8), "zwölf\r\n" + AddedUtf8Crlf},
        EncodingCase{"ascii_cut_at_nul", QByteArray("eins\0ä", 7), "eins\r\n" + AddedCp1252}),
    encodingCaseName);

// An unchanged UTF-8 file with consistent line ends is saved byte for byte as it was.
TEST_F(FileCommands, OpenAndSaveGivesAUtf8FileBackAsItWas)
{
    const QByteArray files[] = {
        Bom + "Größe\r\n€\r\n",
        "zwölf\nÄpfel\n",
        "ohne Zeilenende ä",
        Bom,
        "\r\n\r\nleere Zeilen ä\r\n\r\n",
        "Tab\tSeitenvorschub\f geschützt\u00a0 Zeile\u2028 BOM\ufeff \U0001F600 C1\u0085\n",
        "\xC3\xA4" + QByteArray(20000, 'x') + "\n",
    };
    for (const QByteArray &bytes : files) {
        SCOPED_TRACE(bytes.left(40).toStdString());
        const QString file = path(QStringLiteral("datei.txt"));
        const QString copy = path(QStringLiteral("kopie.txt"));
        writeBytes(file, bytes);
        ModalAnswers answers;
        answers.then(choose(file));
        answers.then(choose(copy));
        ASSERT_EQ(run(documents::LoadButtonClick), QString());
        ASSERT_EQ(run(documents::SaveButtonClick), QString());
        EXPECT_EQ(answers.unexpected(), 0);
        EXPECT_EQ(fileBytes(copy), bytes);
    }
}

// The text area shows what a UTF-8 file says, and takes every character while it holds it.
TEST_F(FileCommands, Utf8DocumentShowsAndTakesEveryCharacter)
{
    const QString file = path(QStringLiteral("Größen.txt"));
    writeBytes(file, "zwölf Äpfel\nfünf Öfen\n");
    ModalAnswers answers;
    answers.then(choose(file));
    ASSERT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("zwölf Äpfel\r\nfünf Öfen\r\n"));
    EXPECT_EQ(parts_.Memo1->characterSet(), toolkit::TextArea::CharacterSet::Unicode);
    EXPECT_TRUE(docs_.Format.Utf8);

    // Opening a Windows-1252 file makes the text area hold its characters again.
    answers.then(choose(fixture("high_bytes.txt")));
    ASSERT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->characterSet(), toolkit::TextArea::CharacterSet::Windows1252);
    EXPECT_EQ(docs_.Format, documents::TextFormat{});
}

// New and Delete all text start a document in the program's own format.
TEST_F(FileCommands, NewAndDeleteAllStartAWindows1252Document)
{
    const QString utf8 = path(QStringLiteral("utf8.txt"));
    writeBytes(utf8, Bom + "ä\n");
    const QString saved = path(QStringLiteral("neu.txt"));
    ModalAnswers answers;
    for (const bool deleteAll : {false, true}) {
        SCOPED_TRACE(deleteAll ? "Delete all" : "New");
        answers.then(choose(utf8));
        ASSERT_EQ(run(documents::LoadButtonClick), QString());
        if (deleteAll) {
            answers.then([](QDialog *dialog) { clickButton(dialog, QStringLiteral("&OK")); });
            documents::LoeschenButtonClick(parts_, docs_);
        } else {
            documents::DateiNeuClick(parts_, docs_);
        }
        EXPECT_EQ(parts_.Memo1->characterSet(), toolkit::TextArea::CharacterSet::Windows1252);
        parts_.Memo1->AddLine(QStringLiteral("zwölf Ω"));
        answers.then(choose(saved));
        ASSERT_EQ(run(documents::DateiSpeichernunterClick), QString());
        EXPECT_EQ(fileBytes(saved), QByteArray("zw\xF6lf ?\r\n"));
    }
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FileCommands, OpenSetsCaretStatusAndFlagsButNotTitle)
{
    parts_.CurrentFileName = path(QStringLiteral("frueher.txt"));
    parts_.ClipboardChanged = true;
    parts_.Memo1->SetText(QStringLiteral("alt\r\nalt"));
    parts_.Memo1->SetSelStart(2);
    parts_.Memo1->SetSelLength(3);
    ModalAnswers answers;
    answers.then(choose(fixture("lf_only.txt")));
    ASSERT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("eins\r\nzwei\r\n\r\ndrei"));
    EXPECT_EQ(parts_.CurrentFileName, QString());
    EXPECT_EQ(parts_.Memo1->SelStart(), 0);
    EXPECT_EQ(parts_.Memo1->SelLength(), 0);
    EXPECT_EQ(parts_.ClipboardChangedLabel->text(), QStringLiteral(" "));
    EXPECT_FALSE(parts_.ClipboardChanged);
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("Zahlen in Wortschreibweise"));

    // The opened file is not the current file: Save asks for a name.
    answers.then([](QDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(answers.shown(), 2);
}

// A failed Open reads and checks the whole file before it touches anything:
// the text, its caret and selection, its modified mark, the current name, the
// status label and the paste flag stay as they were, and the message says why.
TEST_F(FileCommands, FailedOpenKeepsTextAndEveryMark)
{
    const QString missing = path(QStringLiteral("gibtsnicht.txt"));
    const QString removed = path(QStringLiteral("weg.txt"));
    const QString pipe = path(QStringLiteral("rohr.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);  // would wait for a writer forever
    const QString tooLarge = path(QStringLiteral("lang.txt"));
    writeBytes(tooLarge, QByteArray(32759, 'x'));
    const QString tooLargeUtf8 = path(QStringLiteral("lang-utf8.txt"));
    writeBytes(tooLargeUtf8, QByteArray("\xC3\xA4").repeated(32759));
    const struct {
        QString file;
        bool removeWhenChosen;  // the file goes away between the dialog and the reading
        QString error;
    } cases[] = {
        {missing, false, QStringLiteral("Kann Datei %1 nicht öffnen").arg(missing)},
        {removed, true, QStringLiteral("Kann Datei %1 nicht öffnen").arg(removed)},
        {pipe, false, QStringLiteral("Kann Datei %1 nicht öffnen").arg(pipe)},
        {tooLarge, false, QStringLiteral("Text ist größer als 32 KB")},
        {tooLargeUtf8, false, QStringLiteral("Text ist größer als 32 KB")},
    };
    // A UTF-8 document in the text area, which keeps its format.
    const documents::TextFormat format{true, true, true};
    docs_.Format = format;
    parts_.Memo1->setCharacterSet(toolkit::TextArea::CharacterSet::Unicode);
    const QString before = QStringLiteral("12\r\nzwölf Ω\r\n");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        parts_.Memo1->SetText(before);
        parts_.Memo1->SetSelStart(4);
        parts_.Memo1->SetSelLength(3);
        parts_.Memo1->document()->setModified(true);
        parts_.CurrentFileName = path(QStringLiteral("frueher.txt"));
        parts_.ClipboardChanged = true;
        if (c.removeWhenChosen)
            writeBytes(c.file, "bald weg");
        ModalAnswers answers;
        answers.then([&](QDialog *dialog) {
            if (c.removeWhenChosen)
                QFile::remove(c.file);
            choose(c.file)(dialog);
        });
        EXPECT_EQ(run(documents::LoadButtonClick), c.error);
        EXPECT_EQ(answers.shown(), 1);
        EXPECT_EQ(parts_.Memo1->Text(), before);
        EXPECT_EQ(parts_.Memo1->SelStart(), 4);
        EXPECT_EQ(parts_.Memo1->SelLength(), 3);
        EXPECT_TRUE(parts_.Memo1->document()->isModified());
        EXPECT_EQ(parts_.CurrentFileName, path(QStringLiteral("frueher.txt")));
        EXPECT_EQ(parts_.ClipboardChangedLabel->text(), QStringLiteral("Zwischenablage geändert"));
        EXPECT_TRUE(parts_.ClipboardChanged);
        EXPECT_EQ(docs_.Format, format);
        EXPECT_EQ(parts_.Memo1->characterSet(), toolkit::TextArea::CharacterSet::Unicode);
    }
}

// Files no person means to open end with a message or give what text they hold.
TEST(TextFileRead, OddFilesReportOrGiveTheirText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("ordner.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString huge = dir.filePath(QStringLiteral("gross.txt"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(50 * 1024 * 1024));  // 50 MB, sparse
    }
    const QString withNul = dir.filePath(QStringLiteral("nul.txt"));
    writeBytes(withNul, QByteArray("vorher\0nachher", 14));
    const QString notUtf8 = dir.filePath(QStringLiteral("bytes.txt"));
    writeBytes(notUtf8, QByteArray("\xC3\x28 \xFF\xFE \x80", 8));

    const struct {
        QString file;
        QString error;  // empty: read
        QString text;
    } cases[] = {
        {folder, QStringLiteral("Kann Datei %1 nicht öffnen").arg(folder), {}},
        {huge, QStringLiteral("Text ist größer als 32 KB"), {}},
        {withNul, {}, QStringLiteral("vorher")},
        {notUtf8, {}, QStringLiteral("\u00C3( \u00FF\u00FE \u20AC")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString text, error;
        try {
            text = documents::ReadTextFile(c.file).Text;
        } catch (const toolkit::Error &e) {
            error = e.message();
        }
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(text, c.text);
    }
}

// The name box's list of matching names goes with the dialog: it stayed on
// screen over the window when a name was accepted while the list showed.
TEST_F(FileCommands, NameListClosesWithTheDialog)
{
    window_.show();
    QWidget *list = nullptr;
    ModalAnswers answers;
    answers.then([&](QDialog *dialog) {
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(edit->completer(), nullptr);
        edit->setText(fixture("lf_only.txt"));
        list = edit->completer()->popup();
        list->show();
        ASSERT_TRUE(list->isVisible());
        dialog->accept();
    });
    EXPECT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("eins\r\nzwei\r\n\r\ndrei"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());
}

// An existing file whose name has no extension opens as it is; only a name
// that does not exist gets ".txt".
TEST_F(FileCommands, OpenTakesAnExistingNameWithoutExtension)
{
    const QString plain = path(QStringLiteral("LIESMICH"));
    writeBytes(plain, "lies mich");
    writeBytes(path(QStringLiteral("brief.txt")), "ein Brief");
    ModalAnswers answers;
    answers.then(choose(plain));
    EXPECT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("lies mich"));
    answers.then(choose(path(QStringLiteral("brief"))));
    EXPECT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("ein Brief"));
    answers.then(choose(path(QStringLiteral("fehlt"))));
    EXPECT_EQ(run(documents::LoadButtonClick),
              QStringLiteral("Kann Datei %1 nicht öffnen").arg(path(QStringLiteral("fehlt.txt"))));
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FileCommands, CancelledOpenChangesNothing)
{
    parts_.Memo1->SetText(QStringLiteral("bleibt"));
    ModalAnswers answers;
    answers.then([](QDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(run(documents::LoadButtonClick), QString());
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("bleibt"));
    EXPECT_EQ(answers.shown(), 1);
}

TEST_F(FileCommands, SaveAsNamesTitleThenSaveWritesWithoutDialog)
{
    parts_.Memo1->SetText(QStringLiteral("zwölf\r\nelf"));
    parts_.Memo1->document()->setModified(true);
    QString shown = QStringLiteral("<none>");
    ModalAnswers answers;
    // A typed name without extension gets ".txt".
    answers.then(choose(path(QStringLiteral("brief")), &shown));
    ASSERT_EQ(run(documents::SaveButtonClick), QString());
    const QString name = path(QStringLiteral("brief.txt"));
    EXPECT_EQ(parts_.CurrentFileName, name);
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("brief.txt"));
    EXPECT_EQ(fileBytes(name), QByteArray("zw\xF6lf\r\nelf"));
    EXPECT_FALSE(parts_.Memo1->document()->isModified());
    EXPECT_FALSE(shown.endsWith(QStringLiteral("brief"))) << "the first dialog shows an empty name";

    parts_.Memo1->AddLine(QStringLiteral("mehr"));
    EXPECT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(answers.shown(), 1) << "Save with a current name shows no dialog";
    EXPECT_EQ(fileBytes(name), documents::EncodeText(parts_.Memo1->Text()));

    // Save as again shows the current name in full.
    answers.then([](QDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(run(documents::DateiSpeichernunterClick), QString());
    EXPECT_EQ(docs_.SaveDialog1->selectedFiles().value(0), name);
}

// The title shows the bare name as it is, also one holding Qt's "[*]" mark.
TEST_F(FileCommands, TitleShowsNameWithModifiedMarkAsWritten)
{
    window_.winId();
    ModalAnswers answers;
    answers.then(choose(path(QStringLiteral("Liste[*].txt"))));
    ASSERT_EQ(run(documents::DateiSpeichernunterClick), QString());
    EXPECT_EQ(window_.windowHandle()->title(), QStringLiteral("Liste[*].txt"));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Liste[*].txt"))));
}

TEST_F(FileCommands, ReadOnlyFileWarnsAndAsksAgain)
{
    const QString old = path(QStringLiteral("ALT.TXT"));
    writeBytes(old, "alt");
    ASSERT_TRUE(QFile::setPermissions(old, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    parts_.Memo1->SetText(QStringLiteral("neu"));

    QString warning;
    QString title;
    QString presetAgain;
    ModalAnswers answers;
    answers.then(choose(old));
    answers.then([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        ASSERT_NE(box, nullptr);
        warning = box->text();
        title = box->windowTitle();
        clickButton(dialog, QStringLiteral("&OK"));
    });
    answers.then([&](QDialog *dialog) {
        presetAgain = qobject_cast<QFileDialog *>(dialog)->selectedFiles().value(0);
        dialog->reject();
    });
    EXPECT_EQ(run(documents::DateiSpeichernunterClick), QString());
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(warning, QStringLiteral("ALT.TXT is read only."));
    EXPECT_EQ(title, QStringLiteral("Warnung"));
    EXPECT_EQ(presetAgain, old);
    EXPECT_EQ(parts_.CurrentFileName, old);
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("ALT.TXT"));
    EXPECT_EQ(fileBytes(old), QByteArray("alt"));

    // Choosing a writable name in the loop writes there.
    const QString other = path(QStringLiteral("neu.txt"));
    answers.then([](QDialog *dialog) { clickButton(dialog, QStringLiteral("&OK")); });
    answers.then(choose(other));
    EXPECT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(fileBytes(other), QByteArray("neu"));
    EXPECT_EQ(fileBytes(old), QByteArray("alt"));
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FileCommands, RemovedDirectoryFailsWithoutWarning)
{
    QDir(dir_.path()).mkdir(QStringLiteral("weg"));
    parts_.CurrentFileName = path(QStringLiteral("weg/brief.txt"));
    QDir(path(QStringLiteral("weg"))).removeRecursively();
    parts_.Memo1->SetText(QStringLiteral("text"));
    parts_.Memo1->document()->setModified(true);
    ModalAnswers answers;
    EXPECT_EQ(run(documents::SaveButtonClick),
              QStringLiteral("Kann Datei %1 nicht erstellen").arg(parts_.CurrentFileName));
    EXPECT_EQ(answers.shown(), 0);
    EXPECT_TRUE(parts_.Memo1->document()->isModified());
}

// A target that is no regular file once links are followed is refused and left
// as it is: replaced, it would become a regular file; written through, a named
// pipe would wait for a reader.
TEST_F(FileCommands, SaveRefusesTargetsThatAreNoRegularFile)
{
    const QByteArray fifo = QFile::encodeName(path(QStringLiteral("rohr")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0644), 0);
    const QByteArray socketName = QFile::encodeName(path(QStringLiteral("sockel")));
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(size_t(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), socketName.size());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ASSERT_TRUE(QFile::link(path(QStringLiteral("rohr")), path(QStringLiteral("verweis"))));
    QStringList targets = {QStringLiteral("rohr"), QStringLiteral("sockel"), QStringLiteral("verweis")};
    // A device node of our own (the machine's /dev/null stays untouched); needs the right to make one.
    if (mknod(QFile::encodeName(path(QStringLiteral("geraet"))).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        targets << QStringLiteral("geraet");

    parts_.Memo1->SetText(QStringLiteral("eins"));
    for (const QString &target : targets) {
        const QString name = path(target);
        struct stat before {};
        ASSERT_EQ(lstat(QFile::encodeName(name).constData(), &before), 0);
        parts_.CurrentFileName = name;
        EXPECT_EQ(run(documents::SaveButtonClick), QStringLiteral("Kann Datei %1 nicht erstellen").arg(name))
            << target.toStdString();
        struct stat after {};
        ASSERT_EQ(lstat(QFile::encodeName(name).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << target.toStdString();
        EXPECT_EQ(after.st_ino, before.st_ino) << target.toStdString();
    }
    ::close(sock);
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), targets.size())
        << "nothing left beside the targets";

    // A link to a regular file saves into that file and stays a link.
    const QString file = path(QStringLiteral("brief.txt"));
    writeBytes(file, "alt");
    const QString link = path(QStringLiteral("zum-brief"));
    ASSERT_TRUE(QFile::link(file, link));
    parts_.CurrentFileName = link;
    EXPECT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(fileBytes(file), QByteArray("eins"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// A folder that grants no writing: the message, and the old file as it was.
// Root may write anywhere, so this runs only for other users; the read-only
// file system below covers root.
TEST_F(FileCommands, SaveWithoutPermissionKeepsPreviousFile)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write into any folder; SmallDisk covers a read-only file system";
    const QString place = path(QStringLiteral("ort"));
    ASSERT_TRUE(QDir().mkdir(place));
    const QString name = place + QStringLiteral("/brief.txt");
    const QByteArray previous("der alte Brief\r\n");
    writeBytes(name, previous);
    ASSERT_TRUE(QFile::setPermissions(place, QFile::ReadOwner | QFile::ExeOwner));
    parts_.CurrentFileName = name;
    parts_.Memo1->SetText(QStringLiteral("neu"));
    const QString error = run(documents::SaveButtonClick);
    QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(error, QStringLiteral("Kann Datei %1 nicht erstellen").arg(name));
    EXPECT_EQ(fileBytes(name), previous);
}

// --- Saving onto a small file system ---------------------------------------
// Each case mounts a 64 KB tmpfs of its own. The cases run in a mount namespace
// of their own (`unshare -rm`, with or without root), so nothing of the machine
// is mounted; SmallDisk.RunsInItsOwnMountNamespace starts them there.

constexpr const char *InNamespace = "BELVRANO_SMALL_DISK_NAMESPACE";

enum class Room {
    None,
    Little,
    Plenty
};

struct DiskCase {
    const char *name;
    int textBytes;
    Room room;
};

std::string diskCaseName(const ::testing::TestParamInfo<DiskCase> &info)
{
    return info.param.name;
}

// Write buffer of QSaveFile (QFileDevice): texts around it take different ways to the disk.
constexpr int Buffer = 16384;

std::vector<DiskCase> diskCases()
{
    const std::pair<const char *, int> sizes[] = {{"1_byte", 1},
                                                  {"few_bytes", 7},
                                                  {"buffer_less_1", Buffer - 1},
                                                  {"buffer", Buffer},
                                                  {"buffer_and_1", Buffer + 1},
                                                  {"16_kb", 16000},
                                                  {"30_kb", 30000}};
    const std::pair<const char *, Room> rooms[] = {
        {"no_room", Room::None}, {"little_room", Room::Little}, {"plenty_of_room", Room::Plenty}};
    static std::vector<std::string> names;
    std::vector<DiskCase> cases;
    names.reserve(std::size(sizes) * std::size(rooms));
    for (const auto &[roomName, room] : rooms) {
        for (const auto &[sizeName, bytes] : sizes) {
            names.push_back(std::string(sizeName) + "_" + roomName);
            cases.push_back({names.back().c_str(), bytes, room});
        }
    }
    return cases;
}

class SmallDisk : public FileCommands, public ::testing::WithParamInterface<DiskCase> {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(InNamespace))
            GTEST_SKIP() << "runs inside its own mount namespace, from SmallDisk.RunsInItsOwnMountNamespace";
        FileCommands::SetUp();
        place_ = path(QStringLiteral("klein"));
        ASSERT_TRUE(QDir().mkdir(place_));
        ASSERT_EQ(mount("tmpfs", QFile::encodeName(place_).constData(), "tmpfs", 0, "size=64k"), 0) << strerror(errno);
        mounted_ = true;
    }

    void TearDown() override
    {
        if (mounted_)
            umount(QFile::encodeName(place_).constData());
    }

    // Fills the file system up to the last page, then frees what the case leaves free.
    void makeRoom(Room room)
    {
        if (room == Room::Plenty)
            return;
        const QByteArray filler = QFile::encodeName(place_ + QStringLiteral("/fuellung"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray page(4096, 'f');
        off_t size = 0;
        for (ssize_t n; (n = ::write(fd, page.constData(), page.size())) > 0;)
            size += n;
        if (room == Room::Little) {
            ASSERT_EQ(::ftruncate(fd, size - page.size()), 0);
        }
        ::close(fd);
    }

    QString place_;
    bool mounted_ = false;
};

// Either the save succeeds completely, or it reports the error with the old
// file byte for byte and nothing left beside it.
TEST_P(SmallDisk, SaveSucceedsWholeOrKeepsThePreviousFile)
{
    const DiskCase c = GetParam();
    const QString name = place_ + QStringLiteral("/brief.txt");
    const QByteArray previous("der alte Brief\r\nzweite Zeile mit Ä und ß\r\n");
    writeBytes(name, previous);
    makeRoom(c.room);
    const QStringList before = QDir(place_).entryList(QDir::Files | QDir::Hidden);

    const QByteArray text(c.textBytes, 'z');
    parts_.CurrentFileName = name;
    parts_.Memo1->SetText(QString::fromLatin1(text));
    const QString error = run(documents::SaveButtonClick);

    EXPECT_EQ(QDir(place_).entryList(QDir::Files | QDir::Hidden), before) << "nothing left beside the file";
    if (error.isEmpty()) {
        EXPECT_EQ(fileBytes(name), text);
    } else {
        EXPECT_EQ(error, QStringLiteral("Kann Datei %1 nicht erstellen").arg(name));
        EXPECT_EQ(fileBytes(name), previous);
    }
    if (c.room == Room::None) {
        EXPECT_FALSE(error.isEmpty()) << "a full disk cannot take the text";
    }
    if (c.room == Room::Plenty) {
        EXPECT_EQ(error, QString());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallDisk, ::testing::ValuesIn(diskCases()), diskCaseName);

// A file system mounted read-only refuses the write also for root (Save itself
// warns before, as for any file that cannot be written).
TEST_F(SmallDisk, ReadOnlyFileSystemKeepsThePreviousFile)
{
    const QString name = place_ + QStringLiteral("/brief.txt");
    const QByteArray previous("der alte Brief\r\n");
    writeBytes(name, previous);
    ASSERT_EQ(mount("tmpfs", QFile::encodeName(place_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0)
        << strerror(errno);
    EXPECT_EQ(run([&](toolkit::WindowParts &) { documents::WriteTextFile(name, QStringLiteral("neu")); }),
              QStringLiteral("Kann Datei %1 nicht erstellen").arg(name));
    EXPECT_EQ(fileBytes(name), previous);
}

// Runs the cases above again inside `unshare -rm`: a mount namespace in which
// a tmpfs may be mounted with or without root, and that vanishes with the test.
TEST(SmallDiskNamespace, RunsInItsOwnMountNamespace)
{
    if (!qEnvironmentVariableIsEmpty(InNamespace))
        GTEST_SKIP() << "already inside";
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-rm"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "unshare -rm is not permitted here: the small disk cases are not run";
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(InNamespace), QStringLiteral("1"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral("unshare"), {QStringLiteral("-rm"), QCoreApplication::applicationFilePath(),
                                          QStringLiteral("--gtest_filter=Cases/SmallDisk.*:SmallDisk.*")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 22 tests")) << output.constData();
}

// The save dialog shows the current name, and an empty name box once New has forgotten it.
TEST_F(FileCommands, SaveAsAfterNewShowsAnEmptyName)
{
    parts_.Memo1->SetText(QStringLiteral("text"));
    ModalAnswers answers;
    answers.then(choose(path(QStringLiteral("brief.txt"))));
    ASSERT_EQ(run(documents::DateiSpeichernunterClick), QString());
    documents::DateiNeuClick(parts_, docs_);
    QString nameBox = QStringLiteral("<not shown>");
    answers.then([&](QDialog *dialog) {
        nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    EXPECT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(nameBox, QString());
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FileCommands, NewEmptiesAndForgetsNameButKeepsTitle)
{
    parts_.CurrentFileName = path(QStringLiteral("brief.txt"));
    window_.setWindowTitle(QStringLiteral("brief.txt"));
    parts_.ClipboardChanged = true;
    parts_.Memo1->SetText(QStringLiteral("text"));
    ModalAnswers answers;
    documents::DateiNeuClick(parts_, docs_);
    EXPECT_EQ(parts_.Memo1->TextLength(), 0);
    EXPECT_EQ(parts_.CurrentFileName, QString());
    EXPECT_EQ(window_.windowTitle(), QStringLiteral("brief.txt"));
    EXPECT_TRUE(parts_.ClipboardChanged);
    EXPECT_EQ(answers.shown(), 0);
}

TEST_F(FileCommands, DeleteAllAsksOnlyForText)
{
    ModalAnswers answers;
    documents::LoeschenButtonClick(parts_, docs_);
    EXPECT_EQ(answers.shown(), 0) << "an empty text area shows no question";

    const QString name = path(QStringLiteral("brief.txt"));
    parts_.CurrentFileName = name;
    parts_.Memo1->SetText(QStringLiteral("text"));
    QString question;
    QString title;
    answers.then([&](QDialog *dialog) {
        question = qobject_cast<QMessageBox *>(dialog)->text();
        title = dialog->windowTitle();
        clickButton(dialog, QStringLiteral("&Abbruch"));
    });
    documents::LoeschenButtonClick(parts_, docs_);
    EXPECT_EQ(question, QStringLiteral("gesamten Text löschen?"));
    EXPECT_EQ(title, QStringLiteral("Bestätigen"));
    EXPECT_EQ(parts_.Memo1->Text(), QStringLiteral("text"));

    answers.then([](QDialog *dialog) { clickButton(dialog, QStringLiteral("&OK")); });
    documents::LoeschenButtonClick(parts_, docs_);
    EXPECT_EQ(parts_.Memo1->TextLength(), 0);
    EXPECT_EQ(parts_.CurrentFileName, name);

    // Save then writes an empty file under the kept name, without a dialog.
    EXPECT_EQ(run(documents::SaveButtonClick), QString());
    EXPECT_EQ(fileBytes(name), QByteArray());
    EXPECT_EQ(answers.unexpected(), 0);
}

TEST_F(FileCommands, DialogSettings)
{
    // The dialogs are made at the first command that shows one.
    EXPECT_EQ(window_.findChild<QFileDialog *>(), nullptr);
    ModalAnswers answers;
    answers.then([](QDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(run(documents::LoadButtonClick), QString());
    ASSERT_EQ(answers.shown(), 1);
    QFileDialog *open = window_.findChild<QFileDialog *>(QStringLiteral("OpenDialog1"));
    QFileDialog *save = window_.findChild<QFileDialog *>(QStringLiteral("SaveDialog1"));
    ASSERT_EQ(open, docs_.OpenDialog1);
    ASSERT_EQ(save, docs_.SaveDialog1);
    EXPECT_EQ(save->windowTitle(), QStringLiteral("Datei speichern"));
    EXPECT_EQ(open->windowTitle(), QStringLiteral("Öffnen"));
    // What the filter lists show, the first one preselected.
    const auto shownFilters = [](QFileDialog *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        QStringList texts;
        for (int i = 0; combo && i < combo->count(); ++i)
            texts << combo->itemText(i);
        EXPECT_EQ(combo ? combo->currentIndex() : -1, 0);
        return texts;
    };
    EXPECT_EQ(shownFilters(open),
              QStringList({QStringLiteral("Textdatei  (*.txt)"), QStringLiteral("Alle Dateien (*.*)")}));
    EXPECT_EQ(shownFilters(save),
              QStringList({QStringLiteral("Textdatei (*.txt)"), QStringLiteral("Alle Dateien (*.*)")}));
    for (QFileDialog *dialog : {open, save}) {
        // "Alle Dateien" also lists names without a dot.
        EXPECT_EQ(dialog->nameFilters().value(1), QStringLiteral("Alle Dateien (*)"));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    }
    // The open dialog's ".txt" is added by Open itself, which first looks for the name as typed.
    EXPECT_EQ(save->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(open->defaultSuffix(), QString());
    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
}

TEST(BareFileName, PartBehindLastSlash)
{
    EXPECT_EQ(documents::BareFileName(QStringLiteral("/home/a/Brief: 1\\2.txt")), QStringLiteral("Brief: 1\\2.txt"));
    EXPECT_EQ(documents::BareFileName(QStringLiteral("brief.txt")), QStringLiteral("brief.txt"));
}

}  // namespace
