#include "documents/printing.h"
#include "modal_answer.h"

#include "documents/document_state.h"
#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

using documents_test::clickButton;
using documents_test::ModalAnswers;

namespace {

// The print command on a window's parts, printing into a PDF file.
class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        parts_.Window = &window_;
        parts_.Memo1 = new toolkit::TextArea(&window_);
        parts_.Memo1->setFont(QFont(QStringLiteral("Courier New"), 15));
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(pdf());
        docs_.Printer = &printer_;
    }

    QString pdf() const { return dir_.filePath(QStringLiteral("druck.pdf")); }

    QString run()
    {
        try {
            documents::DruckButtonClick(parts_, docs_);
        } catch (const toolkit::Error &e) {
            return e.message();
        }
        return {};
    }

    // Answers the question with the given button and keeps its caption and text.
    ModalAnswers::Answer answer(const QString &button)
    {
        return [this, button](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_NE(box, nullptr);
            caption_ = box->windowTitle();
            question_ = box->text();
            icon_ = box->icon();
            clickButton(dialog, button);
        };
    }

    // The printed text as pdftotext reads it, pages separated by form feeds.
    QString printed() const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
        EXPECT_EQ(pdftotext.exitCode(), 0);
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    }

    struct Word {
        QString text;
        double xMin, yMin, yMax;
    };

    // The printed words of each page with their boxes, in points from the page's top left corner.
    std::vector<std::vector<Word>> printedWords() const
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf(), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        static const QRegularExpression item(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re"));
        std::vector<std::vector<Word>> pages;
        for (auto it = item.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page")))
                pages.emplace_back();
            else if (!pages.empty())
                pages.back().push_back(
                    {m.captured(4), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()});
        }
        return pages;
    }

    QTemporaryDir dir_;
    QWidget window_;
    QPrinter printer_{QPrinter::HighResolution};
    toolkit::WindowParts parts_;
    documents::DocumentState docs_;
    QString caption_;
    QString question_;
    QMessageBox::Icon icon_ = QMessageBox::Critical;
};

TEST_F(PrintCommand, WholeTextWhenNothingIsSelected)
{
    parts_.Memo1->SetText(QStringLiteral("zwölf\r\n\r\nelf"));
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(caption_, QStringLiteral("Bestätigung"));
    EXPECT_EQ(question_, QStringLiteral("soll der gesamte Text gedruckt werden?"));
    EXPECT_EQ(icon_, QMessageBox::NoIcon);
    EXPECT_EQ(printed(), QStringLiteral("zwölf\n\nelf\n\f"));
    EXPECT_FALSE(docs_.PrintInProgress);
}

TEST_F(PrintCommand, ExactlyTheSelection)
{
    parts_.Memo1->SetText(QStringLiteral("Anfang\r\nMitte Ende"));
    parts_.Memo1->SetSelStart(4);
    parts_.Memo1->SetSelLength(10);  // "ng", CR LF, "Mitte "
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(question_, QStringLiteral("soll der markierte Text gedruckt werden?"));
    EXPECT_EQ(printed(), QStringLiteral("ng\nMitte\n\f"));

    parts_.Memo1->SetSelStart(10);
    parts_.Memo1->SetSelLength(1);
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(printed(), QStringLiteral("t\n\f"));
}

TEST_F(PrintCommand, CancelPrintsNothingAndKeepsCursor)
{
    parts_.Memo1->SetText(QStringLiteral("text"));
    window_.setCursor(Qt::IBeamCursor);
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("Cancel")));
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(answers.shown(), 1);
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_EQ(window_.cursor().shape(), Qt::IBeamCursor);
}

TEST_F(PrintCommand, EmptyTextGivesAJobWithoutCharacters)
{
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(question_, QStringLiteral("soll der gesamte Text gedruckt werden?"));
    ASSERT_TRUE(QFile::exists(pdf()));
    EXPECT_EQ(printed().trimmed(), QString());
}

TEST_F(PrintCommand, InvalidPrinterFailsAndRestoresCursor)
{
    QPrinter missing;
    missing.setPrinterName(QStringLiteral("Belvrano-kein-Drucker"));
    missing.setOutputFileName(QString());
    docs_.Printer = &missing;
    parts_.Memo1->SetText(QStringLiteral("text"));
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(run(), QStringLiteral("Ausgewählter Drucker ist ungültig"));
    EXPECT_EQ(window_.cursor().shape(), Qt::ArrowCursor) << "the busy cursor was left behind";
    EXPECT_FALSE(docs_.PrintInProgress);

    window_.setCursor(Qt::CrossCursor);
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(run(), QStringLiteral("Ausgewählter Drucker ist ungültig"));
    EXPECT_EQ(window_.cursor().shape(), Qt::CrossCursor);
}

// While the job waits for the printer the window takes commands; a second
// Print then fails and the running job goes on with its own copy of the text.
TEST_F(PrintCommand, PrintDuringAJobFails)
{
    parts_.Memo1->SetText(QStringLiteral("erste Seite\fzweite Seite"));
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    answers.then(answer(QStringLiteral("OK")));
    QString nested = QStringLiteral("<not run>");
    Qt::CursorShape busyShape = Qt::ArrowCursor;
    QTimer during;
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, &during, [&] {
        if (!docs_.PrintInProgress)
            return;
        during.stop();
        busyShape = window_.cursor().shape();
        parts_.Memo1->SetText(QStringLiteral("geändert"));
        nested = run();
    });
    during.start();
    EXPECT_EQ(run(), QString());
    EXPECT_EQ(nested, QStringLiteral("Das Drucken ist im Gang"));
    EXPECT_EQ(busyShape, Qt::WaitCursor);
    EXPECT_EQ(printed(), QStringLiteral("erste Seite\n\fzweite Seite\n\f"));
    EXPECT_EQ(window_.cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(docs_.PrintInProgress);
}

// The window's text area has its font size in pixels; the page gets the same size in points.
TEST_F(PrintCommand, PixelSizedFontPrintsAtItsScreenSize)
{
    QFont font(QStringLiteral("Courier New"));
    font.setPixelSize(15);
    parts_.Memo1->setFont(font);
    parts_.Memo1->SetText(QStringLiteral("zwölf"));
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    ASSERT_EQ(run(), QString());
    const auto pages = printedWords();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 1u);
    const double points = parts_.Memo1->fontInfo().pointSizeF();
    EXPECT_NEAR(pages[0][0].yMax - pages[0][0].yMin, points, points / 3) << "printed much smaller than on screen";
}

// A tab right after the line break that fills a page still indents the first line of the next page.
TEST_F(PrintCommand, TabAtTheTopOfANewPageKeepsItsStop)
{
    QString lines;
    for (int i = 1; i <= 120; ++i)
        lines += QStringLiteral("Zeile%1\r\n").arg(i);
    parts_.Memo1->SetText(lines);
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    ASSERT_EQ(run(), QString());
    const auto full = printedWords();
    ASSERT_GE(full.size(), 2u);
    const qsizetype perPage = qsizetype(full[0].size());
    const double left = printer_.pageLayout().paintRect(QPageLayout::Point).left();

    QString text;
    for (qsizetype i = 1; i <= perPage; ++i)
        text += QStringLiteral("Zeile%1\r\n").arg(i);
    parts_.Memo1->SetText(text + QStringLiteral("\tX"));
    answers.then(answer(QStringLiteral("OK")));
    ASSERT_EQ(run(), QString());
    const auto pages = printedWords();
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[1][0].text, QStringLiteral("X"));
    EXPECT_GT(pages[1][0].xMin - left, 30.0) << "the tab before X was lost at the page break";
}

TEST(PrinterSetup, WithoutPrintersIsInvalid)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "printers are installed; the print server test covers the setup dialog";
    QWidget window;
    toolkit::WindowParts parts;
    parts.Window = &window;
    documents::DocumentState docs;
    documents::CreatePrinter(docs, &window);
    ASSERT_NE(docs.Printer, nullptr);
    try {
        documents::DruckDialogButtonClick(parts, docs);
        ADD_FAILURE() << "printer setup without any printer";
    } catch (const toolkit::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ausgewählter Drucker ist ungültig"));
    }
}

}  // namespace
