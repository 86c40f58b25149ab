#pragma once
// The printer text device: turns a stream of characters into printed lines and
// pages on a QPrinter, one device per print job.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QtGlobal>

#include <chrono>
#include <memory>

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace toolkit {

struct CupsFunctions;
// Where a job for the print server takes libcups from (toolkit/cups_library.h);
// null when it cannot be used.
using CupsSource = const CupsFunctions *(*)();
const CupsFunctions *Cups();

class PrinterTextDevice {
public:
    // Columns between two tab stops, measured in blanks of the current font.
    static constexpr int TabColumns = 8;

    // How long the print server may give no sign of progress (no answer to a
    // request, no data taken) before the job ends with "Drucker antwortet nicht".
    static constexpr std::chrono::milliseconds NoAnswerLimit{30000};

    // Sets that limit for every later job of this run (for tests; a zero or negative value restores NoAnswerLimit).
    static void SetNoAnswerLimit(std::chrono::milliseconds limit);

    // A job for the print server opens libcups through cups when it is sent.
    explicit PrinterTextDevice(QPrinter &printer, CupsSource cups = Cups);
    // A job still open when the device goes away (an error ended the print) is aborted.
    ~PrinterTextDevice();
    PrinterTextDevice(const PrinterTextDevice &) = delete;
    PrinterTextDevice &operator=(const PrinterTextDevice &) = delete;

    // Starts the job and its first page, once per device (each job has a device of its own);
    // raises Error("Ausgewählter Drucker ist ungültig") when a printer without a print
    // server or an output file is to be used.
    void Open();

    // Makes the font and colour those of every character written afterwards.
    void SetFont(const QFont &font, const QColor &color = Qt::black);

    // Lays out one character: CR nothing, LF a new line, FF a new page, tab to the
    // next tab stop, any other character at the current place, wrapping at the right edge.
    void Write(QChar ch);

    // Ends the last page and the job, handing it to the printer. A job for a
    // print server is sent from another thread while the event loop runs on;
    // raises Error("Ausgewählter Drucker ist ungültig") when the server refuses
    // it or is gone or libcups is missing, Error("Drucker antwortet nicht") when
    // it stops answering.
    // When the application quits meanwhile, returns at once and leaves the job.
    void Close();

    // Pages begun so far in this job (1 after Open).
    int PageCount() const { return pages_; }

private:
    void newLine();
    void newPage();
    void breakPendingPage();
    void sendToServer();

    QPrinter &printer_;
    CupsSource cups_;
    // A job for a print server is laid out into a PDF in memory first.
    std::unique_ptr<QBuffer> document_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice *device_ = nullptr;  // the printer, or the PDF of a print server job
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
