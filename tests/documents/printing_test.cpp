#include "documents/printing.h"
#include "modal_answer.h"

#include "documents/document_state.h"
#include "printing/print_client.h"
#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPageLayout>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using documents_test::clickButton;
using documents_test::ModalAnswers;

namespace {

using printing::ServerAnswer;
using printing::ServerOutcome;

const ServerAnswer done{ServerOutcome::Done, printing::Refusal::None};

// A print server with one printer on A4 and A5 (whose sheet has a margin the
// printer cannot print on): it writes every job it gets into a file and
// answers as it is told; while it is asked, the window's events run, as with a real one.
class FakePrintServer : public printing::PrintClient {
public:
    explicit FakePrintServer(QString file)
        : printing::PrintClient(std::chrono::milliseconds(1000)), file_(std::move(file))
    {
        printer.name = QStringLiteral("Belvrano-PDF");
        printer.papers = {{QStringLiteral("iso_a4_210x297mm"), QPageSize(QPageSize::A4), {}},
                          {QStringLiteral("iso_a5_148x210mm"), QPageSize(QPageSize::A5), QMarginsF(0, 0, 0, 40)}};
        printer.defaultPaper = QStringLiteral("iso_a4_210x297mm");
        printing::PrinterDescription other;
        other.name = QStringLiteral("Zweiter");
        list.printers = {printer, other};
        list.defaultPrinter = printer.name;
    }

    ServerAnswer Printers(printing::PrinterList &result) override
    {
        QCoreApplication::processEvents();
        ++asked;
        if (printersAnswer.outcome == ServerOutcome::Done)
            result = list;
        return printersAnswer;
    }
    ServerAnswer Describe(const QString &name, printing::PrinterDescription &result) override
    {
        QCoreApplication::processEvents();
        ++asked;
        described = name;
        if (describeAnswer.outcome == ServerOutcome::Done)
            result = printer;
        return describeAnswer;
    }
    ServerAnswer Send(const printing::PrintJob &job) override
    {
        QCoreApplication::processEvents();
        ++asked;
        sent = job;
        if (sendAnswer.outcome != ServerOutcome::Done)
            return sendAnswer;
        QFile out(file_);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(job.document);
        return sendAnswer;
    }

    printing::PrinterDescription printer;
    printing::PrinterList list;
    ServerAnswer printersAnswer = done;
    ServerAnswer describeAnswer = done;
    ServerAnswer sendAnswer = done;
    int asked = 0;
    QString described = QStringLiteral("<not asked>");
    printing::PrintJob sent;

private:
    QString file_;
};

// The print command on a window's parts, printing through the fake print server into a PDF file.
class PrintCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        parts_.Window = &window_;
        parts_.Memo1 = new toolkit::TextArea(&window_);
        parts_.Memo1->setFont(QFont(QStringLiteral("Courier New"), 15));
        auto server = std::make_unique<FakePrintServer>(pdf());
        server_ = server.get();
        docs_.PrintServer = std::move(server);
    }

    QString pdf() const { return dir_.filePath(QStringLiteral("druck.pdf")); }

    QString run()
    {
        return failure([this] { documents::DruckButtonClick(parts_, docs_); });
    }
    QString setup()
    {
        return failure([this] { documents::DruckDialogButtonClick(parts_, docs_); });
    }

    // Runs action once, from inside the command's event loop, as soon as flag is set.
    static std::unique_ptr<QTimer> once(const bool &flag, std::function<void()> action)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(0);
        QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                         [&flag, action = std::move(action), t = timer.get()] {
                             if (!flag)
                                 return;
                             t->stop();
                             action();
                         });
        timer->start();
        return timer;
    }

    static QString failure(const std::function<void()> &command)
    {
        try {
            command();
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
    toolkit::WindowParts parts_;
    FakePrintServer *server_ = nullptr;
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

struct Failure {
    const char *step;  // which request fails: "Describe" or "Send"
    ServerAnswer answer;
    const char *message;
};

// A request to the print server that does not get through ends the command with
// the server's reason where it gave one; the cursor and the flags are as before.
TEST_F(PrintCommand, FailedRequestsNameTheirReasonAndLeaveAllAsItWas)
{
    const Failure failures[] = {
        {"Describe", {ServerOutcome::Refused, printing::Refusal::None}, "Ausgewählter Drucker ist ungültig"},
        {"Describe", {ServerOutcome::NoAnswer, printing::Refusal::None}, "Drucker antwortet nicht"},
        {"Send", {ServerOutcome::Refused, printing::Refusal::None}, "Ausgewählter Drucker ist ungültig"},
        {"Send", {ServerOutcome::NoAnswer, printing::Refusal::None}, "Drucker antwortet nicht"},
        {"Send",
         {ServerOutcome::Refused, printing::Refusal::NoRoom},
         "Drucker meldet: kein Platz mehr auf dem Datenträger"},
        {"Send", {ServerOutcome::Refused, printing::Refusal::NotAccepting}, "Drucker meldet: nimmt keine Aufträge an"},
        {"Describe", {ServerOutcome::Refused, printing::Refusal::NotAllowed}, "Drucker meldet: keine Berechtigung"},
        {"Send", {ServerOutcome::Refused, printing::Refusal::TooManyJobs}, "Drucker meldet: zu viele Aufträge"},
        {"Send", {ServerOutcome::Abandoned, printing::Refusal::None}, ""},
    };
    parts_.Memo1->SetText(QStringLiteral("text"));
    window_.setCursor(Qt::CrossCursor);
    ModalAnswers answers;
    for (const Failure &f : failures) {
        server_->describeAnswer = std::string_view(f.step) == "Describe" ? f.answer : done;
        server_->sendAnswer = std::string_view(f.step) == "Send" ? f.answer : done;
        answers.then(answer(QStringLiteral("OK")));
        EXPECT_EQ(run(), QString::fromUtf8(f.message)) << f.step << " " << f.message;
        EXPECT_EQ(window_.cursor().shape(), Qt::CrossCursor) << "the busy cursor was left behind";
        EXPECT_FALSE(docs_.PrintInProgress);
        EXPECT_FALSE(QFile::exists(pdf()));
    }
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
    const auto during = once(docs_.PrintInProgress, [&] {
        busyShape = window_.cursor().shape();
        parts_.Memo1->SetText(QStringLiteral("geändert"));
        nested = run();
    });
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
    const double left = 10;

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

// Printer setup shows the server's printers and papers; the choice holds for
// every later Print: the job goes to that printer on that paper, laid out on it.
TEST_F(PrintCommand, SetupChoiceHoldsForLaterPrints)
{
    parts_.Memo1->SetText(QStringLiteral("zwölf"));
    ModalAnswers answers;
    QStringList printers;
    QStringList papers;
    answers.then([&](QDialog *dialog) {
        auto *printer = dialog->findChild<QComboBox *>(QStringLiteral("Drucker"));
        auto *paper = dialog->findChild<QComboBox *>(QStringLiteral("Papier"));
        ASSERT_NE(printer, nullptr);
        ASSERT_NE(paper, nullptr);
        for (int i = 0; i < printer->count(); ++i)
            printers << printer->itemText(i);
        for (int i = 0; i < paper->count(); ++i)
            papers << paper->itemText(i);
        EXPECT_EQ(paper->currentText(), QStringLiteral("A4")) << "the printer's own paper comes first";
        paper->setCurrentIndex(1);
        dialog->findChild<QRadioButton *>(QStringLiteral("Querformat"))->setChecked(true);
        clickButton(dialog, QStringLiteral("OK"));
    });
    EXPECT_EQ(setup(), QString());
    EXPECT_EQ(printers, QStringList({QStringLiteral("Belvrano-PDF"), QStringLiteral("Zweiter")}));
    EXPECT_EQ(papers, QStringList({QStringLiteral("A4"), QStringLiteral("A5")}));
    EXPECT_EQ(docs_.Printer.printer, QStringLiteral("Belvrano-PDF"));

    answers.then(answer(QStringLiteral("OK")));
    ASSERT_EQ(run(), QString());
    EXPECT_EQ(server_->described, QStringLiteral("Belvrano-PDF"));
    EXPECT_EQ(server_->sent.printer, QStringLiteral("Belvrano-PDF"));
    EXPECT_EQ(server_->sent.paper, QStringLiteral("iso_a5_148x210mm"));
    EXPECT_TRUE(server_->sent.landscape);
    // A5 in landscape: 595 x 420 points; the sheet's bottom margin of 40 points is the page's left one.
    const auto pages = printedWords();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 1u);
    EXPECT_NEAR(pages[0][0].xMin, 40, 3);
    EXPECT_NEAR(pages[0][0].yMin, 10, 4);
}

// A setup that cannot ask the server keeps the choice as it was; one with no printers there is invalid.
TEST_F(PrintCommand, SetupWithoutAnswerOrPrintersChangesNothing)
{
    const std::pair<ServerAnswer, const char *> cases[] = {
        {{ServerOutcome::NoAnswer, printing::Refusal::None}, "Drucker antwortet nicht"},
        {{ServerOutcome::Refused, printing::Refusal::None}, "Ausgewählter Drucker ist ungültig"},
        {done, "Ausgewählter Drucker ist ungültig"},
    };
    docs_.Printer = {QStringLiteral("Zweiter"), QStringLiteral("iso_a5_148x210mm"), QPageLayout::Landscape};
    server_->list.printers.clear();
    ModalAnswers answers;
    for (const auto &[reply, message] : cases) {
        server_->printersAnswer = reply;
        EXPECT_EQ(setup(), QString::fromUtf8(message));
        EXPECT_EQ(docs_.Printer.printer, QStringLiteral("Zweiter"));
        EXPECT_EQ(docs_.Printer.paper, QStringLiteral("iso_a5_148x210mm"));
        EXPECT_FALSE(docs_.SetupInProgress);
    }
    EXPECT_EQ(answers.shown(), 0) << "a dialog opened without the server's printers";
}

// While setup waits for the server, both print commands answer at once and ask the server nothing.
TEST_F(PrintCommand, PrintCommandsDuringSetupsQuestionAnswerAtOnce)
{
    QStringList nested;
    int askedBefore = -1;
    const auto during = once(docs_.SetupInProgress, [&] {
        askedBefore = server_->asked;
        nested << run() << setup();
    });
    server_->printersAnswer = {ServerOutcome::NoAnswer, printing::Refusal::None};
    ModalAnswers answers;
    answers.then(answer(QStringLiteral("OK")));
    EXPECT_EQ(setup(), QStringLiteral("Drucker antwortet nicht"));
    EXPECT_EQ(nested,
              QStringList({QStringLiteral("Das Drucken ist im Gang"), QStringLiteral("Das Drucken ist im Gang")}));
    EXPECT_EQ(server_->asked, askedBefore + 1) << "a command during the question asked the server";
}

}  // namespace
