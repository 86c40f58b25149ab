#include "toolkit/printer_text_device.h"

#include "toolkit/cups_library.h"
#include "toolkit/error.h"
#include "toolkit/messages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include <atomic>
#include <cmath>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

namespace toolkit {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<std::chrono::milliseconds::rep> noAnswerLimitMs{PrinterTextDevice::NoAnswerLimit.count()};

// Lets the window repaint and take input while the job is laid out.
void letEventsRun()
{
    QCoreApplication::processEvents();
}

enum class Outcome {
    Printed,
    Refused,
    NoAnswer,
    Abandoned
};

// One job on its way to the print server, shared by the window's thread, which
// waits for it in an event loop, and the thread that sends it.
struct Delivery {
    // Set before the sending starts.
    CupsSource cups = nullptr;
    std::string printer;  // empty: the server's default destination
    std::vector<std::pair<std::string, std::string>> options;
    std::string document;
    std::chrono::milliseconds limit{PrinterTextDevice::NoAnswerLimit};

    // The window no longer waits (the application quits): give up at once.
    std::atomic<bool> abandoned{false};

    // Only the sending thread.
    Clock::time_point lastProgress = Clock::now();
    bool timedOut = false;
    bool ignoreAbandon = false;

    std::mutex mutex;  // guards what follows
    QEventLoop *waiter = nullptr;
    bool finished = false;
    Outcome outcome = Outcome::Refused;

    void progress() { lastProgress = Clock::now(); }
};

// libcups asks this whenever it has waited a moment for the server: 1 waits on, 0 gives up.
int keepWaiting(http_t *, void *data)
{
    Delivery &d = *static_cast<Delivery *>(data);
    if (d.abandoned && !d.ignoreAbandon)
        return 0;
    if (Clock::now() - d.lastProgress >= d.limit) {
        d.timedOut = true;
        return 0;
    }
    return 1;
}

using Connection = std::unique_ptr<http_t, decltype(CupsFunctions::httpClose)>;

// A connection to the print server, which waits through keepWaiting; null when there is no server.
Connection connectToServer(const CupsFunctions &cups, Delivery &d)
{
    d.progress();
    http_t *http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                     int(d.limit.count()), nullptr);
    if (http != nullptr)
        cups.httpSetTimeout(http, 0.1, keepWaiting, &d);
    return Connection(http, cups.httpClose);
}

Outcome failure(const Delivery &d)
{
    if (d.abandoned)
        return Outcome::Abandoned;
    return d.timedOut ? Outcome::NoAnswer : Outcome::Refused;
}

// Sends the document as one job; jobId gets the server's job number once there is one.
Outcome send(const CupsFunctions &cups, Delivery &d, std::string &destination, int &jobId)
{
    const Connection http = connectToServer(cups, d);
    if (!http)
        return failure(d);
    destination = d.printer;
    if (destination.empty()) {
        const char *standard = cups.cupsGetDefault2(http.get());
        if (standard == nullptr)
            return failure(d);
        destination = standard;
    }
    std::vector<cups_option_t> options;
    for (auto &[name, value] : d.options)
        options.push_back({name.data(), value.data()});

    // The job is created here rather than with cupsCreateJob, which looks the
    // printer up on a connection of its own that would wait a minute for a hung server.
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(),
                          "/printers/%s", destination.c_str());
    ipp_t *request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups.cupsEncodeOptions2(request, int(options.size()), options.data(), group);
    d.progress();
    const std::string resource = std::string("/printers/") + destination;
    ipp_t *response = cups.cupsDoRequest(http.get(), request, resource.c_str());
    if (ipp_attribute_t *id = cups.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
        id != nullptr && cups.cupsLastError() <= IPP_STATUS_OK_CONFLICTING)
        jobId = cups.ippGetInteger(id, 0);
    cups.ippDelete(response);
    if (jobId == 0)
        return failure(d);
    d.progress();
    if (cups.cupsStartDocument(http.get(), destination.c_str(), jobId, nullptr, CUPS_FORMAT_AUTO, 1) !=
        HTTP_STATUS_CONTINUE)
        return failure(d);
    // In small pieces, so that a server that takes data slowly but steadily is never cut off.
    constexpr std::size_t Piece = 4096;
    for (std::size_t at = 0; at < d.document.size(); at += Piece) {
        d.progress();
        const std::size_t length = std::min(Piece, d.document.size() - at);
        if (cups.cupsWriteRequestData(http.get(), d.document.data() + at, length) != HTTP_STATUS_CONTINUE)
            return failure(d);
    }
    d.progress();
    if (cups.cupsFinishDocument(http.get(), destination.c_str()) > IPP_STATUS_OK_CONFLICTING)
        return failure(d);
    return Outcome::Printed;
}

// Tells the waiting window how the job ended.
void report(Delivery &d, Outcome outcome)
{
    const std::lock_guard lock(d.mutex);
    d.finished = true;
    d.outcome = outcome;
    if (d.waiter != nullptr)
        QMetaObject::invokeMethod(d.waiter, &QEventLoop::quit, Qt::QueuedConnection);
}

// The sending thread: opens libcups (at the first job of the run), sends,
// reports, and cancels a job that did not get through where the server still answers.
void deliver(const std::shared_ptr<Delivery> &d)
{
    // A server that goes away leaves a closed socket: an error to report, not a signal that ends the program.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    const CupsFunctions *cups = d->cups();
    if (cups == nullptr) {
        report(*d, Outcome::Refused);
        return;
    }
    std::string destination;
    int jobId = 0;
    const Outcome outcome = send(*cups, *d, destination, jobId);
    report(*d, outcome);
    if (outcome == Outcome::Printed || jobId == 0)
        return;
    d->timedOut = false;
    d->ignoreAbandon = true;
    if (const Connection http = connectToServer(*cups, *d))
        cups->cupsCancelJob2(http.get(), destination.c_str(), jobId, 0);
}

// The print server's options for the job, as Qt's own CUPS printing gives them.
std::vector<std::pair<std::string, std::string>> jobOptions(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    std::vector<std::pair<std::string, std::string>> options;
    options.emplace_back("media", layout.pageSize().key().toStdString());
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer.copyCount()));
        if (printer.collateCopies())
            options.emplace_back("Collate", "True");
    }
    const bool portrait = layout.orientation() == QPageLayout::Portrait;
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        options.emplace_back("sides", "one-sided");
        break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge");
        break;
    case QPrinter::DuplexLongSide:
        options.emplace_back("sides", "two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        options.emplace_back("sides", "two-sided-short-edge");
        break;
    }
    if (!portrait)
        options.emplace_back("landscape", "");
    return options;
}

}  // namespace

void PrinterTextDevice::SetNoAnswerLimit(std::chrono::milliseconds limit)
{
    noAnswerLimitMs = (limit.count() > 0 ? limit : NoAnswerLimit).count();
}

PrinterTextDevice::PrinterTextDevice(QPrinter &printer, CupsSource cups) : printer_(printer), cups_(cups)
{
}

PrinterTextDevice::~PrinterTextDevice()
{
    if (painter_.isActive()) {
        if (device_ == &printer_)
            printer_.abort();
        painter_.end();
    }
}

void PrinterTextDevice::Open()
{
    if (printer_.outputFileName().isEmpty()) {
        // A job for the print server: the pages go into a PDF of the printer's
        // page layout and resolution, which Close hands to the server. Nothing
        // here asks the server anything, so a server that hangs cannot freeze the window.
        document_ = std::make_unique<QBuffer>();
        document_->open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(document_.get());
        pdf_->setResolution(printer_.resolution());
        pdf_->setPageLayout(printer_.pageLayout());
        pdf_->setTitle(QString());
        device_ = pdf_.get();
    } else {
        printer_.setDocName(QString());
        device_ = &printer_;
    }
    if (!painter_.begin(device_))
        throw Error(messages::invalidPrinter());
    width_ = device_->width();
    height_ = device_->height();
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
    const QFont deviceFont(font, device_);
    painter_.setFont(deviceFont);
    painter_.setPen(color);
    const QFontMetricsF metrics(deviceFont, device_);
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
    const qreal advance = QFontMetricsF(painter_.font(), device_).horizontalAdvance(ch);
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
    if (pdf_)
        sendToServer();
    letEventsRun();
}

void PrinterTextDevice::sendToServer()
{
    auto delivery = std::make_shared<Delivery>();
    delivery->cups = cups_;
    // Qt names a printer's instance after a slash; the server knows the printer without it.
    delivery->printer = printer_.printerName().section(QLatin1Char('/'), 0, 0).toStdString();
    delivery->options = jobOptions(printer_);
    pdf_.reset();
    delivery->document = document_->data().toStdString();
    document_.reset();
    delivery->limit = std::chrono::milliseconds(noAnswerLimitMs.load());

    QEventLoop waiting;
    {
        const std::lock_guard lock(delivery->mutex);
        delivery->waiter = &waiting;
    }
    // The thread keeps its share of the job, so the window may end without waiting for it.
    std::thread(deliver, delivery).detach();
    waiting.exec();

    Outcome outcome = Outcome::Abandoned;
    {
        const std::lock_guard lock(delivery->mutex);
        delivery->waiter = nullptr;
        if (delivery->finished)
            outcome = delivery->outcome;
        else
            delivery->abandoned = true;
    }
    switch (outcome) {
    case Outcome::Printed:
    case Outcome::Abandoned:
        return;
    case Outcome::Refused:
        throw Error(messages::invalidPrinter());
    case Outcome::NoAnswer:
        throw Error(messages::noAnswer());
    }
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
    device_->newPage();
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
