#include "printer_text_device.h"

#include "error.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStringList>

#include <cmath>

namespace toolkit {

namespace {

const char *const InvalidPrinter = "Ausgewählter Drucker ist ungültig";

// Lets the window repaint and take input while the printer takes a page.
void letEventsRun()
{
    QCoreApplication::processEvents();
}

}  // namespace

PrinterTextDevice::PrinterTextDevice(QPrinter &printer) : printer_(printer) {}

PrinterTextDevice::~PrinterTextDevice()
{
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
}

void PrinterTextDevice::Open()
{
    if (painter_.isActive())
        throw Error(QStringLiteral("Das Drucken ist im Gang"));
    // A job for a real printer (not into a file) needs an installed printer;
    // QPrinter alone would silently fall back to writing a PDF nowhere.
    if (printer_.outputFileName().isEmpty()) {
        const QStringList installed = QPrinterInfo::availablePrinterNames();
        if (printer_.printerName().isEmpty()) {
            const QString standard = QPrinterInfo::defaultPrinterName();
            if (!standard.isEmpty())
                printer_.setPrinterName(standard);
        }
        if (installed.isEmpty() || !installed.contains(printer_.printerName()))
            throw Error(QString::fromUtf8(InvalidPrinter));
    }
    printer_.setDocName(QString());
    if (!painter_.begin(&printer_))
        throw Error(QString::fromUtf8(InvalidPrinter));
    width_ = printer_.width();
    height_ = printer_.height();
    x_ = 0;
    y_ = 0;
    pagePending_ = false;
    pages_ = 1;
    SetFont(painter_.font());
}

void PrinterTextDevice::SetFont(const QFont &font, const QColor &color)
{
    if (!painter_.isActive())
        return;
    const QFont deviceFont(font, &printer_);
    painter_.setFont(deviceFont);
    painter_.setPen(color);
    const QFontMetricsF metrics(deviceFont, &printer_);
    lineSpacing_ = metrics.lineSpacing();
    lineHeight_ = metrics.height();
    ascent_ = metrics.ascent();
    tabWidth_ = TabColumns * metrics.horizontalAdvance(QLatin1Char(' '));
    if (tabWidth_ <= 0)
        tabWidth_ = TabColumns * metrics.averageCharWidth();
}

void PrinterTextDevice::Write(QChar ch)
{
    if (!painter_.isActive())
        return;
    switch (ch.unicode()) {
    case '\r':
        return;
    case '\n':
        newLine();
        return;
    case '\f':
        newPage();
        return;
    case '\t': {
        qreal next = (std::floor(x_ / tabWidth_) + 1) * tabWidth_;
        if (next > width_) {
            newLine();
            next = tabWidth_;
        }
        x_ = next;
        return;
    }
    default:
        break;
    }
    const qreal advance = QFontMetricsF(painter_.font(), &printer_).horizontalAdvance(ch);
    // A character wider than the whole line stands alone at the left edge and is cut off.
    if (x_ > 0 && x_ + advance > width_)
        newLine();
    breakPendingPage();
    painter_.drawText(QPointF(x_, y_ + ascent_), QString(ch));
    x_ += advance;
}

void PrinterTextDevice::Close()
{
    if (!painter_.isActive())
        return;
    painter_.end();
    letEventsRun();
}

void PrinterTextDevice::newLine()
{
    // Two line breaks past the bottom: the page really is needed now.
    breakPendingPage();
    x_ = 0;
    y_ += lineSpacing_;
    if (y_ + lineHeight_ > height_)
        pagePending_ = true;
}

void PrinterTextDevice::newPage()
{
    printer_.newPage();
    ++pages_;
    x_ = 0;
    y_ = 0;
    pagePending_ = false;
    letEventsRun();
}

void PrinterTextDevice::breakPendingPage()
{
    if (!pagePending_)
        return;
    // A tab written since the line break keeps its place on the new page's first line.
    const qreal x = x_;
    newPage();
    x_ = x;
}

}  // namespace toolkit
