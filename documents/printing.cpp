#include "documents/printing.h"

#include "documents/document_state.h"
#include "documents/messages.h"

#include "printing/print_client.h"
#include "toolkit/error.h"
#include "toolkit/message_boxes.h"
#include "toolkit/messages.h"
#include "toolkit/printer_text_device.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QBuffer>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFont>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace documents {

namespace {

// Sets the window's cursor to busy and gives it back as it was, also when printing fails.
class BusyCursor {
public:
    explicit BusyCursor(QWidget *window)
        : window_(window), hadCursor_(window->testAttribute(Qt::WA_SetCursor)), previous_(window->cursor())
    {
        window_->setCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (hadCursor_)
            window_->setCursor(previous_);
        else
            window_->unsetCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    QWidget *window_;
    bool hadCursor_;
    QCursor previous_;
};

// Sets a flag of the window's printing for as long as it exists.
class Flag {
public:
    explicit Flag(bool &flag) : flag_(flag) { flag_ = true; }
    ~Flag() { flag_ = false; }
    Flag(const Flag &) = delete;
    Flag &operator=(const Flag &) = delete;

private:
    bool &flag_;
};

// The printer setup dialog: printer, paper and orientation; nothing about pages or copies.
// It shows what the print server said of its printers before it opened; with
// no such answer (while a job runs) it offers the current choice only.
class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(const printing::PrinterList &list, const PrinterChoice &choice, QWidget *parent)
        : QDialog(parent),
          list_(list),
          printers_(new QComboBox(this)),
          paper_(new QComboBox(this)),
          portrait_(new QRadioButton(QStringLiteral("&Hochformat"), this)),
          landscape_(new QRadioButton(QStringLiteral("&Querformat"), this))
    {
        setObjectName(QStringLiteral("PrinterSetupDialog1"));
        setWindowTitle(QStringLiteral("Druckereinrichtung"));
        printers_->setObjectName(QStringLiteral("Drucker"));
        paper_->setObjectName(QStringLiteral("Papier"));
        portrait_->setObjectName(QStringLiteral("Hochformat"));
        landscape_->setObjectName(QStringLiteral("Querformat"));

        if (list_.printers.empty()) {
            // Offline: the current choice, as far as it is known.
            printing::PrinterDescription current;
            current.name = choice.printer;
            if (!choice.paper.isEmpty())
                current.papers.push_back({choice.paper, printing::PaperSize(choice.paper), {}});
            list_.printers.push_back(current);
        }
        const QString wanted = choice.printer.isEmpty() ? list_.defaultPrinter : choice.printer;
        int current = 0;
        for (const printing::PrinterDescription &printer : list_.printers) {
            if (printer.name == wanted)
                current = printers_->count();
            printers_->addItem(printer.name);
        }
        printers_->setCurrentIndex(current);
        fillPaper(choice.printer == printers_->currentText() || choice.printer.isEmpty() ? choice.paper : QString());
        (choice.orientation == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
        QObject::connect(printers_, &QComboBox::currentIndexChanged, this, [this] { fillPaper(selectedPaper()); });

        auto *orientation = new QHBoxLayout;
        orientation->addWidget(portrait_);
        orientation->addWidget(landscape_);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
        buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Abbruch"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

        auto *form = new QFormLayout(this);
        form->addRow(QStringLiteral("&Drucker:"), printers_);
        form->addRow(QStringLiteral("&Papier:"), paper_);
        form->addRow(QStringLiteral("Ausrichtung:"), orientation);
        form->addRow(buttons);
    }

    // The printer, paper and orientation chosen.
    PrinterChoice choice() const
    {
        return {printers_->currentText(), selectedPaper(),
                landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait};
    }

private:
    QString selectedPaper() const { return paper_->currentData().toString(); }

    // The papers of the chosen printer, the wanted one (else the printer's own) selected.
    void fillPaper(const QString &wanted)
    {
        paper_->clear();
        const printing::PrinterDescription &printer =
            list_.printers[std::size_t(std::max(0, printers_->currentIndex()))];
        std::vector<printing::Paper> papers = printer.papers;
        if (papers.empty())
            papers = {{QStringLiteral("iso_a4_210x297mm"), QPageSize(QPageSize::A4), {}},
                      {QStringLiteral("na_letter_8.5x11in"), QPageSize(QPageSize::Letter), {}}};
        int current = -1;
        int standard = -1;
        for (const printing::Paper &paper : papers) {
            if (paper.keyword == wanted)
                current = paper_->count();
            if (paper.keyword == printer.defaultPaper)
                standard = paper_->count();
            paper_->addItem(paper.size.name(), paper.keyword);
        }
        paper_->setCurrentIndex(std::max(0, current >= 0 ? current : standard));
    }

    printing::PrinterList list_;
    QComboBox *printers_;
    QComboBox *paper_;
    QRadioButton *portrait_;
    QRadioButton *landscape_;
};

// The text area's font with its size in points: a size in pixels would be
// printer pixels on the page, a fraction of the size on screen.
QFont fontInPoints(const QWidget &widget)
{
    QFont font = widget.font();
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(widget.fontInfo().pointSizeF());
    return font;
}

// The page of a job: the chosen paper (else the printer's own, else A4) in the
// chosen orientation, keeping at least 10 points from each edge and off what the printer cannot print on.
QPageLayout pageLayout(const printing::PrinterDescription &printer, const PrinterChoice &choice, QString &keyword)
{
    const printing::Paper *paper = nullptr;
    for (const QString &wanted : {choice.paper, printer.defaultPaper}) {
        for (const printing::Paper &offered : printer.papers) {
            if (paper == nullptr && !wanted.isEmpty() && offered.keyword == wanted)
                paper = &offered;
        }
    }
    const printing::Paper a4{QString(), QPageSize(QPageSize::A4), {}};
    if (paper == nullptr)
        paper = printer.papers.empty() ? &a4 : &printer.papers.front();
    keyword = paper->keyword;
    QMarginsF edges = paper->margins;
    // Turned to landscape, the sheet's bottom edge is the page's left one.
    if (choice.orientation == QPageLayout::Landscape)
        edges = QMarginsF(edges.bottom(), edges.left(), edges.top(), edges.right());
    constexpr qreal least = 10;
    const QMarginsF margins(std::max(least, edges.left()), std::max(least, edges.top()), std::max(least, edges.right()),
                            std::max(least, edges.bottom()));
    return QPageLayout(paper->size, choice.orientation, margins, QPageLayout::Point);
}

// Dots per inch of the page as it is laid out: fine enough that a character's
// advance rounds to its true width, whatever the printer makes of the PDF.
constexpr int Resolution = 1200;

printing::PrintClient &printServer(DocumentState &state)
{
    if (!state.PrintServer)
        state.PrintServer = std::make_unique<printing::PrintClient>(state.PrintServerLimit);
    return *state.PrintServer;
}

// Raises the error of a request that did not get through; false when the application quit while it waited.
bool answered(const printing::ServerAnswer &answer)
{
    switch (answer.outcome) {
    case printing::ServerOutcome::Done:
        return true;
    case printing::ServerOutcome::Abandoned:
        return false;
    case printing::ServerOutcome::NoAnswer:
        throw toolkit::Error(messages::NoAnswer());
    case printing::ServerOutcome::Refused:
        break;
    }
    const QString reason = messages::PrinterReports(answer.refusal);
    throw toolkit::Error(reason.isEmpty() ? toolkit::messages::invalidPrinter() : reason);
}

}  // namespace

DocumentState::DocumentState() = default;
DocumentState::~DocumentState() = default;

void DruckDialogButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    if (state.SetupInProgress)
        throw toolkit::Error(messages::PrintingRuns());
    // While a job runs the print server may hang: the dialog then asks it nothing
    // (a choice confirmed then fails anyway).
    printing::PrinterList list;
    if (!state.PrintInProgress) {
        const BusyCursor busy(parts.Window);
        const Flag asking(state.SetupInProgress);
        if (!answered(printServer(state).Printers(list)))
            return;
        if (list.printers.empty())
            throw toolkit::Error(toolkit::messages::invalidPrinter());
    }
    PrinterSetupDialog dialog(list, state.Printer, parts.Window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A running job keeps the printer it started on.
    if (state.PrintInProgress)
        throw toolkit::Error(messages::PrintingRuns());
    state.Printer = dialog.choice();
}

void DruckButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    toolkit::TextArea &memo = *parts.Memo1;
    const int selLength = memo.SelLength();
    const QString question = selLength == 0 ? QStringLiteral("soll der gesamte Text gedruckt werden?")
                                            : QStringLiteral("soll der markierte Text gedruckt werden?");
    if (!toolkit::messageBox(parts.Window, QStringLiteral("Bestätigung"), question, toolkit::Buttons::OkCancel))
        return;

    const BusyCursor busy(parts.Window);
    // The job prints from its own copy: the text area may change while it runs.
    const QString text = memo.Text();
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    if (selLength != 0) {
        first = memo.SelStart();
        last = first + selLength - 1;
    }
    if (state.PrintInProgress || state.SetupInProgress)
        throw toolkit::Error(messages::PrintingRuns());

    const Flag running(state.PrintInProgress);
    printing::PrintClient &server = printServer(state);
    printing::PrinterDescription printer;
    if (!answered(server.Describe(state.Printer.printer, printer)))
        return;
    printing::PrintJob job{printer.name, QString(), state.Printer.orientation == QPageLayout::Landscape, {}};
    const QPageLayout layout = pageLayout(printer, state.Printer, job.paper);
    QBuffer document(&job.document);
    document.open(QIODevice::WriteOnly);
    {
        toolkit::PrinterTextDevice device(document, layout, Resolution);
        device.Open();
        device.SetFont(fontInPoints(memo), memo.palette().color(QPalette::Text));
        for (qsizetype i = first; i <= last && i < text.size(); ++i)
            device.Write(text[i]);
        device.Close();
    }
    document.close();
    answered(server.Send(job));
}

}  // namespace documents
