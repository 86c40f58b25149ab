#include "printing/print_client.h"

#include "printing/cups_library.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QRegularExpression>
#include <QSizeF>

#include <atomic>
#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <pthread.h>

namespace printing {

Refusal RefusalFor(int ippStatus)
{
    switch (ippStatus) {
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
        return Refusal::NoRoom;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return Refusal::NotAccepting;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
        return Refusal::NotAllowed;
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        return Refusal::TooManyJobs;
    default:
        return Refusal::None;
    }
}

namespace {

using Clock = std::chrono::steady_clock;

// One request on its way to the print server, shared by the thread that waits
// for it in an event loop and the thread that makes it.
struct Call {
    // Set before the request starts.
    std::chrono::milliseconds limit{0};

    // The waiting thread no longer waits (the application quits): give up at once.
    std::atomic<bool> abandoned{false};

    // Only the requesting thread.
    Clock::time_point lastProgress = Clock::now();
    bool timedOut = false;
    bool ignoreAbandon = false;

    std::mutex mutex;  // guards what follows
    QEventLoop *waiter = nullptr;
    bool finished = false;
    ServerAnswer answer;

    void progress() { lastProgress = Clock::now(); }

    // How a request that did not get through ended, with the server's status for it.
    ServerAnswer failed(int ippStatus) const
    {
        if (abandoned)
            return {ServerOutcome::Abandoned, Refusal::None};
        if (timedOut)
            return {ServerOutcome::NoAnswer, Refusal::None};
        return {ServerOutcome::Refused, RefusalFor(ippStatus)};
    }

    // Tells the waiting thread how the request ended; the first report counts.
    void report(ServerAnswer outcome)
    {
        const std::lock_guard lock(mutex);
        if (finished)
            return;
        finished = true;
        answer = outcome;
        if (waiter != nullptr)
            QMetaObject::invokeMethod(waiter, &QEventLoop::quit, Qt::QueuedConnection);
    }
};

// libcups asks this whenever it has waited a moment for the server: 1 waits on, 0 gives up.
int keepWaiting(http_t *, void *data)
{
    Call &call = *static_cast<Call *>(data);
    if (call.abandoned && !call.ignoreAbandon)
        return 0;
    if (Clock::now() - call.lastProgress >= call.limit) {
        // The waiting thread goes on at once; libcups takes a while longer to give up.
        call.timedOut = true;
        call.report({ServerOutcome::NoAnswer, Refusal::None});
        return 0;
    }
    return 1;
}

using Connection = std::unique_ptr<http_t, decltype(CupsFunctions::httpClose)>;

// A connection to the print server, which waits through keepWaiting; null when there is no server.
Connection connectToServer(const CupsFunctions &cups, Call &call)
{
    call.progress();
    http_t *http = cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1,
                                     int(call.limit.count()), nullptr);
    if (http != nullptr)
        cups.httpSetTimeout(http, 0.1, keepWaiting, &call);
    return Connection(http, cups.httpClose);
}

using Work = std::function<void(const CupsFunctions &, Call &)>;

// Runs work, which reports its outcome, on a thread of its own, and waits for
// the report in an event loop; Abandoned when the application quits first.
// The thread keeps its share of the call, so the caller may end without waiting for it.
ServerAnswer runAside(CupsSource source, std::chrono::milliseconds limit, Work work)
{
    auto call = std::make_shared<Call>();
    call->limit = limit;
    QEventLoop waiting;
    {
        const std::lock_guard lock(call->mutex);
        call->waiter = &waiting;
    }
    std::thread([call, source, work = std::move(work)] {
        // A server that goes away leaves a closed socket: an error to report, not a signal that ends the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const CupsFunctions *cups = source();
        if (cups == nullptr)
            call->report({ServerOutcome::Refused, Refusal::None});
        else
            work(*cups, *call);
    }).detach();
    waiting.exec();

    const std::lock_guard lock(call->mutex);
    call->waiter = nullptr;
    if (call->finished)
        return call->answer;
    call->abandoned = true;
    return {ServerOutcome::Abandoned, Refusal::None};
}

}  // namespace

QPageSize PaperSize(const QString &keyword)
{
    static const QRegularExpression dimensions(QStringLiteral(R"(_(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)(mm|in)$)"));
    const QRegularExpressionMatch m = dimensions.match(keyword);
    if (!m.hasMatch())
        return {};
    const QSizeF size(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (size.isEmpty())
        return {};
    return QPageSize(size, m.captured(3) == QLatin1String("in") ? QPageSize::Inch : QPageSize::Millimeter, QString(),
                     QPageSize::FuzzyMatch);
}

namespace {

// One entry of media-col-database: a sheet's size and margins, in hundredths of a millimetre.
struct MediaEntry {
    int width = 0;
    int height = 0;
    QMarginsF margins;  // in points
};

constexpr double PointsPerHundredthMm = 72.0 / 2540.0;

int collectionInteger(const CupsFunctions &cups, ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = cups.ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute == nullptr ? 0 : cups.ippGetInteger(attribute, 0);
}

MediaEntry mediaEntry(const CupsFunctions &cups, ipp_t *collection)
{
    MediaEntry entry;
    if (ipp_attribute_t *size = cups.ippFindAttribute(collection, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t *dimensions = cups.ippGetCollection(size, 0);
        entry.width = collectionInteger(cups, dimensions, "x-dimension");
        entry.height = collectionInteger(cups, dimensions, "y-dimension");
    }
    entry.margins = QMarginsF(collectionInteger(cups, collection, "media-left-margin") * PointsPerHundredthMm,
                              collectionInteger(cups, collection, "media-top-margin") * PointsPerHundredthMm,
                              collectionInteger(cups, collection, "media-right-margin") * PointsPerHundredthMm,
                              collectionInteger(cups, collection, "media-bottom-margin") * PointsPerHundredthMm);
    return entry;
}

// What the server said of one printer, as it comes in, attribute by attribute.
struct PrinterAttributes {
    PrinterDescription printer;
    std::vector<QString> media;
    std::vector<MediaEntry> entries;

    void take(const CupsFunctions &cups, ipp_attribute_t *attribute)
    {
        const char *name = cups.ippGetName(attribute);
        const auto text = [&](int i) { return QString::fromUtf8(cups.ippGetString(attribute, i, nullptr)); };
        const std::string_view is = name;
        if (is == "printer-name") {
            printer.name = text(0);
        } else if (is == "media-supported") {
            for (int i = 0; i < cups.ippGetCount(attribute); ++i)
                media.push_back(text(i));
        } else if (is == "media-default") {
            printer.defaultPaper = text(0);
        } else if (is == "media-col-database") {
            for (int i = 0; i < cups.ippGetCount(attribute); ++i)
                entries.push_back(mediaEntry(cups, cups.ippGetCollection(attribute, i)));
        }
    }

    // The printer with its papers, each with the margins the server gives for its size.
    PrinterDescription finish()
    {
        for (const QString &keyword : media) {
            Paper paper{keyword, PaperSize(keyword), {}};
            if (!paper.size.isValid())
                continue;
            bool known = false;
            for (const Paper &other : printer.papers)
                known = known || other.size.isEquivalentTo(paper.size);
            if (known)
                continue;
            const QSizeF mm = paper.size.size(QPageSize::Millimeter);
            for (const MediaEntry &entry : entries) {
                // The server measures the sheet from the printer's own description: a millimetre may differ.
                if (std::abs(entry.width - mm.width() * 100) <= 100 &&
                    std::abs(entry.height - mm.height() * 100) <= 100) {
                    paper.margins = entry.margins;
                    break;
                }
            }
            printer.papers.push_back(paper);
        }
        return std::move(printer);
    }
};

// The attributes that describe a printer.
void requestAttributes(const CupsFunctions &cups, ipp_t *request)
{
    static const char *const wanted[] = {"printer-name", "media-supported", "media-default", "media-col-database"};
    cups.ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                       nullptr, wanted);
}

// The server's default printer on that connection; empty when it has none or did not answer.
QString defaultPrinter(const CupsFunctions &cups, http_t *http)
{
    const char *standard = cups.cupsGetDefault2(http);
    // Another program's own defaults may name an instance after a slash; the server knows the printer without it.
    return standard == nullptr ? QString() : QString::fromUtf8(standard).section(QLatin1Char('/'), 0, 0);
}

std::string printerUri(const CupsFunctions &cups, const QString &printer)
{
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups.ippPort(),
                          "/printers/%s", printer.toUtf8().constData());
    return uri;
}

bool refused(const CupsFunctions &cups, ipp_t *response)
{
    return response == nullptr || cups.cupsLastError() > IPP_STATUS_OK_CONFLICTING;
}

ServerAnswer askPrinters(const CupsFunctions &cups, Call &call, PrinterList &list)
{
    const Connection http = connectToServer(cups, call);
    if (!http)
        return call.failed(0);
    list.defaultPrinter = defaultPrinter(cups, http.get());
    if (call.timedOut || call.abandoned)
        return call.failed(0);
    ipp_t *request = cups.ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    requestAttributes(cups, request);
    call.progress();
    ipp_t *response = cups.cupsDoRequest(http.get(), request, "/");
    // A server without printers says so with not-found.
    if (refused(cups, response) && !(response != nullptr && cups.cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)) {
        cups.ippDelete(response);
        return call.failed(cups.cupsLastError());
    }
    // The printers follow each other, each a group of its own.
    PrinterAttributes current;
    bool inPrinter = false;
    for (ipp_attribute_t *a = cups.ippFirstAttribute(response); a != nullptr; a = cups.ippNextAttribute(response)) {
        if (cups.ippGetGroupTag(a) != IPP_TAG_PRINTER || cups.ippGetName(a) == nullptr) {
            if (inPrinter)
                list.printers.push_back(current.finish());
            current = {};
            inPrinter = false;
            continue;
        }
        inPrinter = true;
        current.take(cups, a);
    }
    if (inPrinter)
        list.printers.push_back(current.finish());
    cups.ippDelete(response);
    return {ServerOutcome::Done, Refusal::None};
}

ServerAnswer askPrinter(const CupsFunctions &cups, Call &call, const QString &name, PrinterDescription &printer)
{
    const Connection http = connectToServer(cups, call);
    if (!http)
        return call.failed(0);
    QString destination = name.section(QLatin1Char('/'), 0, 0);
    if (destination.isEmpty()) {
        destination = defaultPrinter(cups, http.get());
        if (destination.isEmpty())
            return call.failed(IPP_STATUS_ERROR_NOT_FOUND);
    }
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(cups, destination).c_str());
    requestAttributes(cups, request);
    call.progress();
    ipp_t *response = cups.cupsDoRequest(http.get(), request, "/");
    if (refused(cups, response)) {
        cups.ippDelete(response);
        return call.failed(cups.cupsLastError());
    }
    PrinterAttributes attributes;
    for (ipp_attribute_t *a = cups.ippFirstAttribute(response); a != nullptr; a = cups.ippNextAttribute(response)) {
        if (cups.ippGetGroupTag(a) == IPP_TAG_PRINTER && cups.ippGetName(a) != nullptr)
            attributes.take(cups, a);
    }
    cups.ippDelete(response);
    printer = attributes.finish();
    if (printer.name.isEmpty())
        printer.name = destination;
    return {ServerOutcome::Done, Refusal::None};
}

// Sends the document as one job; jobId gets the server's job number once there is one.
ServerAnswer sendJob(const CupsFunctions &cups, Call &call, const PrintJob &job, std::string &destination, int &jobId)
{
    const Connection http = connectToServer(cups, call);
    if (!http)
        return call.failed(0);
    destination = job.printer.section(QLatin1Char('/'), 0, 0).toStdString();
    if (destination.empty()) {
        destination = defaultPrinter(cups, http.get()).toStdString();
        if (destination.empty())
            return call.failed(IPP_STATUS_ERROR_NOT_FOUND);
    }
    const std::string paper = job.paper.toStdString();
    std::vector<cups_option_t> options;
    if (!paper.empty())
        options.push_back({const_cast<char *>("media"), const_cast<char *>(paper.c_str())});
    if (job.landscape)
        options.push_back({const_cast<char *>("landscape"), const_cast<char *>("")});

    // The job is created here rather than with cupsCreateJob, which looks the
    // printer up on a connection of its own that would wait a minute for a hung server.
    ipp_t *request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(cups, QString::fromStdString(destination)).c_str());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups.cupsUser());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, "");
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cups.cupsEncodeOptions2(request, int(options.size()), options.data(), group);
    call.progress();
    const std::string resource = "/printers/" + destination;
    ipp_t *response = cups.cupsDoRequest(http.get(), request, resource.c_str());
    if (ipp_attribute_t *id = cups.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
        id != nullptr && !refused(cups, response))
        jobId = cups.ippGetInteger(id, 0);
    const int status = cups.cupsLastError();
    cups.ippDelete(response);
    if (jobId == 0)
        return call.failed(status);
    call.progress();
    if (cups.cupsStartDocument(http.get(), destination.c_str(), jobId, nullptr, CUPS_FORMAT_AUTO, 1) !=
        HTTP_STATUS_CONTINUE)
        return call.failed(cups.cupsLastError());
    // In small pieces, so that a server that takes data slowly but steadily is never cut off.
    constexpr qsizetype Piece = 4096;
    bool written = true;
    for (qsizetype at = 0; at < job.document.size() && written; at += Piece) {
        call.progress();
        const qsizetype length = std::min(Piece, job.document.size() - at);
        written = cups.cupsWriteRequestData(http.get(), job.document.constData() + at, std::size_t(length)) ==
                  HTTP_STATUS_CONTINUE;
    }
    call.progress();
    // Also after a failed write: the server's answer says why it stopped taking the document.
    const ipp_status_t finished = cups.cupsFinishDocument(http.get(), destination.c_str());
    if (written && finished <= IPP_STATUS_OK_CONFLICTING)
        return {ServerOutcome::Done, Refusal::None};
    // A server that cannot store the document (its disk is full) answers with HTTP's 413.
    if (cups.httpGetStatus(http.get()) == HTTP_STATUS_REQUEST_TOO_LARGE)
        return call.failed(IPP_STATUS_ERROR_REQUEST_ENTITY);
    return call.failed(finished > IPP_STATUS_OK_CONFLICTING ? finished : cups.cupsLastError());
}

}  // namespace

PrintClient::PrintClient(std::chrono::milliseconds limit, CupsSource cups) : limit_(limit), cups_(cups)
{
}

ServerAnswer PrintClient::Printers(PrinterList &list)
{
    auto result = std::make_shared<PrinterList>();
    const ServerAnswer answer = runAside(cups_, limit_, [result](const CupsFunctions &cups, Call &call) {
        call.report(askPrinters(cups, call, *result));
    });
    if (answer.outcome == ServerOutcome::Done)
        list = std::move(*result);
    return answer;
}

ServerAnswer PrintClient::Describe(const QString &name, PrinterDescription &printer)
{
    auto result = std::make_shared<PrinterDescription>();
    const ServerAnswer answer = runAside(cups_, limit_, [result, name](const CupsFunctions &cups, Call &call) {
        call.report(askPrinter(cups, call, name, *result));
    });
    if (answer.outcome == ServerOutcome::Done)
        printer = std::move(*result);
    return answer;
}

ServerAnswer PrintClient::Send(const PrintJob &job)
{
    return runAside(cups_, limit_, [job](const CupsFunctions &cups, Call &call) {
        std::string destination;
        int jobId = 0;
        const ServerAnswer outcome = sendJob(cups, call, job, destination, jobId);
        call.report(outcome);
        if (outcome.outcome == ServerOutcome::Done || jobId == 0)
            return;
        // Where the server still answers, the part of the job that got there goes.
        call.timedOut = false;
        call.ignoreAbandon = true;
        if (const Connection http = connectToServer(cups, call))
            cups.cupsCancelJob2(http.get(), destination.c_str(), jobId, 0);
    });
}

}  // namespace printing
