// A print job through the program's own print routine, for the print server test:
//   print_job [--querformat] [--limit MS] [--after-answer COMMAND] [--during check|close] TEXT [SELSTART SELLENGTH]
// (the options in any order)
// Builds a window's parts with the text area, answers the question with OK
// (and, with --querformat, chooses landscape in printer setup first), prints,
// and writes any error message to standard output ("Fehler: ...", exit code 1).
// --limit sets how long the print server may give no sign of progress;
// --after-answer runs a shell command once the first question is answered, or
// with --querformat before printer setup asks the server (the test stops the
// print server with it).
// --during check: while printing or printer setup talks to the print server,
// checks that the window repaints, shows the busy cursor and answers Print and
// a confirmed printer setup (lines "Während ..."); --during close: closes the
// window meanwhile.
// The last lines give the command's duration and the cursor afterwards.

#include "documents/document_state.h"
#include "documents/printing.h"

#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

void clickOk(QDialog *dialog)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == QLatin1String("OK")) {
            button->click();
            return;
        }
    }
    dialog->reject();
}

QByteArray afterAnswer;

void runAfterAnswer()
{
    if (afterAnswer.isEmpty())
        return;
    if (std::system(afterAnswer.constData()) != 0)
        std::printf("Befehl nach der Frage fehlgeschlagen: %s\n", afterAnswer.constData());
    afterAnswer.clear();
}

void answerDialogs()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        std::printf("Frage: %s | %s\n", qPrintable(box->windowTitle()), qPrintable(box->text()));
    } else if (dialog->objectName() == QLatin1String("PrinterSetupDialog1")) {
        if (auto *landscape = dialog->findChild<QRadioButton *>(QStringLiteral("Querformat")))
            landscape->setChecked(true);
    }
    std::fflush(stdout);
    clickOk(dialog);
    runAfterAnswer();
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

QString commandError(const std::function<void()> &command)
{
    try {
        command();
    } catch (const toolkit::Error &e) {
        return e.message();
    }
    return QStringLiteral("kein Fehler");
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    documents::DocumentState docs;
    bool landscape = false;
    QString during;
    // The options, in any order, before the text.
    while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--querformat")) {
            landscape = true;
            continue;
        }
        if (args.isEmpty())
            break;
        const QString value = args.takeFirst();
        if (option == QLatin1String("--limit"))
            docs.PrintServerLimit = std::chrono::milliseconds(value.toLongLong());
        else if (option == QLatin1String("--after-answer"))
            afterAnswer = value.toLocal8Bit();
        else if (option == QLatin1String("--during"))
            during = value;
    }
    if (args.size() != 1 && args.size() != 3) {
        std::fprintf(stderr, "usage: print_job [OPTION]... TEXT [SELSTART SELLENGTH]\n");
        return 2;
    }

    QWidget window;
    toolkit::WindowParts parts;
    parts.Window = &window;
    parts.Memo1 = new toolkit::TextArea(&window);
    parts.Memo1->setFont(QFont(QStringLiteral("Courier New"), 15));

    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, &answers, answerDialogs);
    answers.start(20);

    PaintCounter painted;
    int paintsBefore = -1;
    QTimer duringJob;
    if (!during.isEmpty()) {
        window.resize(300, 200);
        window.show();
        window.installEventFilter(&painted);
        QObject::connect(&duringJob, &QTimer::timeout, &duringJob, [&] {
            if (!docs.PrintInProgress && !docs.SetupInProgress)
                return;
            if (during == QLatin1String("close")) {
                duringJob.stop();
                window.close();
                return;
            }
            if (paintsBefore < 0) {
                paintsBefore = painted.paints;
                window.update();
                return;
            }
            if (painted.paints == paintsBefore)
                return;
            duringJob.stop();
            std::printf("Während: neu gezeichnet\n");
            std::printf("Während: Zeiger %s\n", window.cursor().shape() == Qt::WaitCursor ? "Sanduhr" : "normal");
            std::fflush(stdout);
            const QString print = commandError([&] { documents::DruckButtonClick(parts, docs); });
            std::printf("Während Drucken: %s\n", qPrintable(print));
            const QString setup = commandError([&] { documents::DruckDialogButtonClick(parts, docs); });
            std::printf("Während Einrichtung: %s\n", qPrintable(setup));
            std::fflush(stdout);
        });
        duringJob.start(20);
    }

    // The commands run inside the application's event loop, as in the program,
    // so that closing the window during the job ends that loop.
    int exitCode = 0;
    QTimer start;
    start.setInterval(0);
    QObject::connect(&start, &QTimer::timeout, &start, [&] {
        // A shown window first draws itself: the checks count the paints after that.
        if (!during.isEmpty() && painted.paints == 0)
            return;
        start.stop();
        QElapsedTimer clock;
        clock.start();
        try {
            parts.Memo1->SetText(args[0]);
            if (args.size() == 3) {
                parts.Memo1->SetSelStart(args[1].toInt());
                parts.Memo1->SetSelLength(args[2].toInt());
            }
            if (landscape) {
                runAfterAnswer();
                documents::DruckDialogButtonClick(parts, docs);
            }
            documents::DruckButtonClick(parts, docs);
        } catch (const toolkit::Error &e) {
            std::printf("Fehler: %s\n", qPrintable(e.message()));
            exitCode = 1;
        }
        std::printf("Dauer: %lld ms\n", static_cast<long long>(clock.elapsed()));
        std::printf("Zeiger: %s\n", window.cursor().shape() == Qt::WaitCursor ? "Sanduhr" : "normal");
        std::fflush(stdout);
        QApplication::exit(exitCode);
    });
    start.start();
    QApplication::exec();
    return exitCode;
}
