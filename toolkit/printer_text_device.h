#pragma once
// The printer text device: turns a stream of characters into printed lines and
// pages of a PDF document, one device per print job. The document goes to a
// device of the caller's (a buffer that the print client hands to the print
// server, or a file); laying it out asks the print server nothing.

#include <QColor>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QtGlobal>

#include <memory>

class QIODevice;
class QPdfWriter;

namespace toolkit {

class PrinterTextDevice {
public:
    // Columns between two tab stops, measured in blanks of the current font.
    static constexpr int TabColumns = 8;

    // The pages get that layout and resolution (dots per inch) and go to output, which must be open for writing.
    PrinterTextDevice(QIODevice &output, const QPageLayout &layout, int resolution);
    ~PrinterTextDevice();
    PrinterTextDevice(const PrinterTextDevice &) = delete;
    PrinterTextDevice &operator=(const PrinterTextDevice &) = delete;

    // Starts the document and its first page, once per device (each job has a device of its own);
    // raises Error("Ausgewählter Drucker ist ungültig") when the document cannot be started.
    void Open();

    // Makes the font and colour those of every character written afterwards.
    void SetFont(const QFont &font, const QColor &color = Qt::black);

    // Lays out one character: CR nothing, LF a new line, FF a new page, tab to the
    // next tab stop, any other character at the current place, wrapping at the right edge.
    void Write(QChar ch);

    // Ends the last page and the document.
    void Close();

    // Pages begun so far in this job (1 after Open).
    int PageCount() const { return pages_; }

private:
    void newLine();
    void newPage();
    void breakPendingPage();

    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    qreal width_ = 0;
    qreal height_ = 0;
    qreal x_ = 0;
    qreal y_ = 0;  // top of the current line
    qreal lineSpacing_ = 0;
    qreal lineHeight_ = 0;
    qreal ascent_ = 0;
    qreal tabWidth_ = 0;
    bool pagePending_ = false;  // the current line no longer fits: the next output starts a new page
    int pages_ = 0;
};

}  // namespace toolkit
