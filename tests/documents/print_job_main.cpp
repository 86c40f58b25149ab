// A print job through the program's own print routine, for the print server test:
//   print_job [--querformat] TEXT [SELSTART SELLENGTH]
// Builds a window's parts with the text area, answers the question with OK
// (and, with --querformat, chooses landscape in printer setup first), prints,
// and writes any error message to standard output ("Fehler: ...", exit code 1).

#include "documents/printing.h"

#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool landscape = !args.isEmpty() && args.front() == QLatin1String("--querformat");
    if (landscape)
        args.pop_front();
    if (args.size() != 1 && args.size() != 3) {
        std::fprintf(stderr, "usage: print_job [--querformat] TEXT [SELSTART SELLENGTH]\n");
        return 2;
    }

    QWidget window;
    toolkit::WindowParts parts;
    parts.Window = &window;
    parts.Memo1 = new toolkit::TextArea(&window);
    parts.Memo1->setFont(QFont(QStringLiteral("Courier New"), 15));
    documents::CreatePrinter(parts);

    QTimer answers;
    QObject::connect(&answers, &QTimer::timeout, &answers, answerDialogs);
    answers.start(20);

    try {
        parts.Memo1->SetText(args[0]);
        if (args.size() == 3) {
            parts.Memo1->SetSelStart(args[1].toInt());
            parts.Memo1->SetSelLength(args[2].toInt());
        }
        if (landscape)
            documents::DruckDialogButtonClick(parts);
        documents::DruckButtonClick(parts);
    } catch (const toolkit::Error &e) {
        std::printf("Fehler: %s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
