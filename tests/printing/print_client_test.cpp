#include "printing/print_client.h"

#include "printing/cups_library.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSizeF>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using printing::ServerAnswer;
using printing::ServerOutcome;

// A print server that takes connections and requests and never answers: a
// listening socket that nobody reads. CUPS_SERVER points at it while it lives.
class SilentServer {
public:
    SilentServer()
    {
        EXPECT_TRUE(dir_.isValid());
        const std::string path = dir_.filePath(QStringLiteral("cups.sock")).toStdString();
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        EXPECT_EQ(listen(fd_, 8), 0);
        qputenv("CUPS_SERVER", QByteArray::fromStdString(path));
    }
    ~SilentServer()
    {
        qunsetenv("CUPS_SERVER");
        close(fd_);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    // A server that was there and is gone: its socket file stays, nobody listens.
    void kill()
    {
        close(fd_);
        fd_ = -1;
    }

private:
    QTemporaryDir dir_;
    int fd_ = -1;
};

struct Request {
    const char *name;
    std::function<ServerAnswer(printing::PrintClient &)> ask;
};

const Request requests[] = {
    {"Printers",
     [](printing::PrintClient &c) {
         printing::PrinterList l;
         return c.Printers(l);
     }},
    {"Describe default",
     [](printing::PrintClient &c) {
         printing::PrinterDescription p;
         return c.Describe({}, p);
     }},
    {"Describe by name",
     [](printing::PrintClient &c) {
         printing::PrinterDescription p;
         return c.Describe(QStringLiteral("PDF"), p);
     }},
    {"Send",
     [](printing::PrintClient &c) {
         return c.Send({QStringLiteral("PDF"), {}, false, QByteArray(20000, 'x')});
     }},
};

// Every request to a server that does not answer ends after the limit, and the
// calling thread's events run all the while.
TEST(PrintClient, SilentServerEndsEachRequestAfterTheLimitWhileEventsRun)
{
    const SilentServer server;
    printing::PrintClient client(400ms);
    for (const Request &request : requests) {
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, &timer, [&] { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        const ServerAnswer answer = request.ask(client);
        const qint64 took = clock.elapsed();
        EXPECT_EQ(answer.outcome, ServerOutcome::NoAnswer) << request.name;
        EXPECT_GE(took, 400) << request.name;
        EXPECT_LT(took, 2400) << request.name;
        EXPECT_GE(ticks, int(took / 20) / 2) << request.name << ": the events did not run while it waited";
    }
}

// A server that is gone, or no libcups at all, refuses every request at once.
TEST(PrintClient, NoServerOrNoLibraryRefusesAtOnce)
{
    SilentServer server;
    server.kill();
    static int asked = 0;
    const printing::CupsSource missing = [] {
        ++asked;
        static const auto none = printing::OpenCupsLibrary("libbelvrano-kein-cups.so.2");
        return none.get();
    };
    printing::PrintClient gone(60s);
    printing::PrintClient withoutLibrary(60s, missing);
    EXPECT_EQ(asked, 0) << "libcups is opened by the first request, not before";
    for (printing::PrintClient *client : {&gone, &withoutLibrary}) {
        for (const Request &request : requests) {
            QElapsedTimer clock;
            clock.start();
            EXPECT_EQ(request.ask(*client).outcome, ServerOutcome::Refused) << request.name;
            EXPECT_LT(clock.elapsed(), 2000) << request.name;
        }
    }
    EXPECT_EQ(asked, int(std::size(requests)));
}

// The application quitting ends the wait at once, long before the limit.
TEST(PrintClient, QuittingTheApplicationAbandonsTheRequest)
{
    const SilentServer server;
    printing::PrintClient client(60s);
    ServerAnswer answer;
    qint64 took = -1;
    QTimer::singleShot(0, qApp, [&] {
        QTimer::singleShot(100, qApp, [] { QCoreApplication::exit(0); });
        QElapsedTimer clock;
        clock.start();
        printing::PrinterDescription printer;
        answer = client.Describe({}, printer);
        took = clock.elapsed();
    });
    QCoreApplication::exec();
    EXPECT_EQ(answer.outcome, ServerOutcome::Abandoned);
    EXPECT_LT(took, 2000);
}

// libcups is taken only as a whole: a library that is missing, or that lacks
// one of the functions, gives no table at all.
TEST(CupsLibrary, OnlyALibraryWithEveryFunctionServes)
{
    EXPECT_NE(printing::OpenCupsLibrary(printing::CupsLibraryName), nullptr);
    EXPECT_EQ(printing::OpenCupsLibrary("libbelvrano-kein-cups.so.2"), nullptr);
    EXPECT_EQ(printing::OpenCupsLibrary("libc.so.6"), nullptr);
}

struct PaperCase {
    const char *keyword;
    QPageSize::PageSizeId id;  // Custom: a size of its own
    double widthMm, heightMm;  // 0: no paper
};

// The print server names papers by their size; a name without one is no paper.
TEST(PrintClient, PaperSizeReadsTheServersNames)
{
    const PaperCase cases[] = {
        {"iso_a4_210x297mm", QPageSize::A4, 210, 297},
        {"na_letter_8.5x11in", QPageSize::Letter, 215.9, 279.4},
        {"custom_148.52x209.9mm_148.52x209.9mm", QPageSize::A5, 148, 210},
        {"om_small-photo_100x150mm", QPageSize::Custom, 100, 150},
        {"na_index-4x6_4x6in", QPageSize::Custom, 101.6, 152.4},
        {"iso_a4", QPageSize::Custom, 0, 0},
        {"custom_0x0mm", QPageSize::Custom, 0, 0},
        {"", QPageSize::Custom, 0, 0},
    };
    for (const PaperCase &c : cases) {
        const QPageSize size = printing::PaperSize(QString::fromLatin1(c.keyword));
        if (c.widthMm == 0) {
            EXPECT_FALSE(size.isValid()) << c.keyword;
            continue;
        }
        ASSERT_TRUE(size.isValid()) << c.keyword;
        EXPECT_EQ(size.id(), c.id) << c.keyword;
        EXPECT_NEAR(size.size(QPageSize::Millimeter).width(), c.widthMm, 1.0) << c.keyword;
        EXPECT_NEAR(size.size(QPageSize::Millimeter).height(), c.heightMm, 1.0) << c.keyword;
    }
}

}  // namespace
