#include "documents/printing.h"

#include "documents/document_state.h"
#include "documents/messages.h"

#include "toolkit/error.h"
#include "toolkit/message_boxes.h"
#include "toolkit/messages.h"
#include "toolkit/printer_text_device.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QButtonGroup>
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
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace documents {

namespace {

// Owns the window's printer and deletes it with the window.
class PrinterOwner : public QObject {
public:
    explicit PrinterOwner(QObject *parent)
        : QObject(parent), printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
    {
    }
    std::unique_ptr<QPrinter> printer;
};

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

// Marks the window's print job as running for as long as it exists.
class JobRunning {
public:
    explicit JobRunning(bool &flag) : flag_(flag) { flag_ = true; }
    ~JobRunning() { flag_ = false; }
    JobRunning(const JobRunning &) = delete;
    JobRunning &operator=(const JobRunning &) = delete;

private:
    bool &flag_;
};

// The printer setup dialog: printer, paper and orientation; nothing about pages or copies.
// Offline it asks the print server nothing and offers the printer's current choice only.
class PrinterSetupDialog : public QDialog {
public:
    PrinterSetupDialog(const QPrinter &printer, bool offline, QWidget *parent)
        : QDialog(parent),
          offline_(offline),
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

        printers_->addItems(offline_ ? QStringList{printer.printerName()} : QPrinterInfo::availablePrinterNames());
        printers_->setCurrentIndex(std::max(0, printers_->findText(printer.printerName())));
        fillPaper(printer.pageLayout().pageSize());
        (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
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

    // Makes the printer the chosen one, with the chosen paper and orientation.
    void applyTo(QPrinter &printer) const
    {
        printer.setPrinterName(printers_->currentText());
        printer.setPageSize(selectedPaper());
        printer.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    }

private:
    QPageSize selectedPaper() const { return paper_->currentData().value<QPageSize>(); }

    void fillPaper(const QPageSize &wanted)
    {
        paper_->clear();
        if (offline_) {
            paper_->addItem(wanted.name(), QVariant::fromValue(wanted));
            return;
        }
        const QPrinterInfo info = QPrinterInfo::printerInfo(printers_->currentText());
        QList<QPageSize> sizes = info.supportedPageSizes();
        if (sizes.isEmpty())
            sizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
        int current = -1;
        for (const QPageSize &size : sizes) {
            if (size.isEquivalentTo(wanted))
                current = paper_->count();
            paper_->addItem(size.name(), QVariant::fromValue(size));
        }
        if (current < 0) {
            for (int i = 0; i < paper_->count(); ++i)
                if (paper_->itemData(i).value<QPageSize>().isEquivalentTo(info.defaultPageSize()))
                    current = i;
        }
        paper_->setCurrentIndex(std::max(0, current));
    }

    bool offline_;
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

}  // namespace

void CreatePrinter(DocumentState &state, QWidget *window)
{
    state.Printer = (new PrinterOwner(window))->printer.get();
}

namespace {

// The window's printer, made at the first printer setup or print: the system's default one.
void needPrinter(const toolkit::WindowParts &parts, DocumentState &state)
{
    if (state.Printer == nullptr)
        CreatePrinter(state, parts.Window);
}

}  // namespace

void DruckDialogButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    needPrinter(parts, state);
    // While a job runs the print server may hang: the dialog then asks it nothing
    // (a choice confirmed then fails anyway).
    const bool offline = state.PrintInProgress;
    if (!offline && QPrinterInfo::availablePrinterNames().isEmpty())
        throw toolkit::Error(toolkit::messages::invalidPrinter());
    PrinterSetupDialog dialog(*state.Printer, offline, parts.Window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A running job keeps the printer it started on.
    if (state.PrintInProgress)
        throw toolkit::Error(messages::PrintingRuns());
    dialog.applyTo(*state.Printer);
}

void DruckButtonClick(toolkit::WindowParts &parts, DocumentState &state)
{
    toolkit::TextArea &memo = *parts.Memo1;
    const int selLength = memo.SelLength();
    const QString question = selLength == 0 ? QStringLiteral("soll der gesamte Text gedruckt werden?")
                                            : QStringLiteral("soll der markierte Text gedruckt werden?");
    if (!toolkit::messageBox(parts.Window, QStringLiteral("Bestätigung"), question, toolkit::Buttons::OkCancel))
        return;

    needPrinter(parts, state);
    const BusyCursor busy(parts.Window);
    // The job prints from its own copy: the text area may change while it runs.
    const QString text = memo.Text();
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    if (selLength != 0) {
        first = memo.SelStart();
        last = first + selLength - 1;
    }
    if (state.PrintInProgress)
        throw toolkit::Error(messages::PrintingRuns());

    const JobRunning running(state.PrintInProgress);
    toolkit::PrinterTextDevice device(*state.Printer);
    device.Open();
    device.SetFont(fontInPoints(memo), memo.palette().color(QPalette::Text));
    for (qsizetype i = first; i <= last && i < text.size(); ++i)
        device.Write(text[i]);
    device.Close();
}

}  // namespace documents
