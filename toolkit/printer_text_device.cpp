#include "toolkit/printer_text_device.h"

#include "toolkit/error.h"
#include "toolkit/messages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QIODevice>
#include <QPdfWriter>

#include <cmath>

namespace toolkit {

namespace {

// Lets the window repaint and take input while the job is laid out.
void letEventsRun()
{
    QCoreApplication::processEvents();
}

}  // namespace

PrinterTextDevice::PrinterTextDevice(QIODevice &output, const QPageLayout &layout, int resolution)
    : pdf_(std::make_unique<QPdfWriter>(&output))
{
    pdf_->setResolution(resolution);
    pdf_->setPageLayout(layout);
    pdf_->setTitle(QString());
}

PrinterTextDevice::~PrinterTextDevice()
{
    if (painter_.isActive())
        painter_.end();
}

void PrinterTextDevice::Open()
{
    if (!painter_.begin(pdf_.get()))
        throw Error(messages::invalidPrinter());
    width_ = pdf_->width();
    height_ = pdf_->height();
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
    const QFont deviceFont(font, pdf_.get());
    painter_.setFont(deviceFont);
    painter_.setPen(color);
    const QFontMetricsF metrics(deviceFont, pdf_.get());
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
    const qreal advance = QFontMetricsF(painter_.font(), pdf_.get()).horizontalAdvance(ch);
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
    pdf_->newPage();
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
