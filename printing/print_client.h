#pragma once
// The client of the print server: which printers it has and what they print
// on, and handing it a job. libcups is opened at the first request
// (printing/cups_library.h). Each request runs on a thread of its own while the
// calling thread waits for it in an event loop, so the window repaints and
// takes commands meanwhile. A server that gives no sign of progress (no answer
// to a request, no data taken) for the caller's limit ends the request as
// NoAnswer; one that is slow but goes on is never cut off.

#include <QByteArray>
#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include <chrono>
#include <vector>

namespace printing {

struct CupsFunctions;
// Where the client takes libcups from; null when it cannot be used.
using CupsSource = const CupsFunctions *(*)();
const CupsFunctions *Cups();

// A paper that a printer prints on.
struct Paper {
    QString keyword;    // the server's name for it, such as "iso_a4_210x297mm"
    QPageSize size;     // in portrait
    QMarginsF margins;  // the edges of the portrait sheet that the printer cannot print on, in points
};

// One printer of the print server.
struct PrinterDescription {
    QString name;
    std::vector<Paper> papers;  // in the server's order, each size once
    QString defaultPaper;       // keyword of the paper it takes unless told otherwise; may be empty
};

// The server's printers and which of them is its default.
struct PrinterList {
    std::vector<PrinterDescription> printers;
    QString defaultPrinter;  // empty when there is none
};

// A job for the print server: a PDF document for one printer.
struct PrintJob {
    QString printer;  // empty: the server's default printer
    QString paper;    // keyword of the paper; empty: the printer's own choice
    bool landscape = false;
    QByteArray document;
};

// How a request to the print server ended.
enum class ServerOutcome {
    Done,
    Refused,   // no server, no libcups, no such printer, or the server said no
    NoAnswer,  // no sign of progress within the limit
    Abandoned  // the application quit while the request waited
};

// Why the server refused a request, where it said so in a way that the user can act on.
enum class Refusal {
    None,
    NoRoom,        // no room left for the job on the server
    NotAccepting,  // the printer takes no jobs for now
    NotAllowed,    // the user may not print there
    TooManyJobs,   // the server holds as many jobs as it takes
};

struct ServerAnswer {
    ServerOutcome outcome = ServerOutcome::Refused;
    Refusal refusal = Refusal::None;
};

// The paper that a media name of the print server ("iso_a4_210x297mm",
// "na_letter_8.5x11in") describes; invalid for a name without a size.
QPageSize PaperSize(const QString &keyword);

// The refusal that a status of the print server (an ipp_status_t) stands for.
Refusal RefusalFor(int ippStatus);

class PrintClient {
public:
    // Every request gives up after limit without a sign of progress; libcups comes from cups.
    explicit PrintClient(std::chrono::milliseconds limit, CupsSource cups = Cups);
    virtual ~PrintClient() = default;
    PrintClient(const PrintClient &) = delete;
    PrintClient &operator=(const PrintClient &) = delete;

    // The server's printers with their papers, and its default printer.
    virtual ServerAnswer Printers(PrinterList &list);

    // The printer of that name (empty: the server's default) with its papers.
    virtual ServerAnswer Describe(const QString &name, PrinterDescription &printer);

    // Hands the job to the server; a job that did not get through whole is cancelled.
    virtual ServerAnswer Send(const PrintJob &job);

    std::chrono::milliseconds limit() const { return limit_; }

private:
    std::chrono::milliseconds limit_;
    CupsSource cups_;
};

}  // namespace printing
