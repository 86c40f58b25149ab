#include "toolkit/printer_text_device.h"

#include "toolkit/cups_library.h"
#include "toolkit/error.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};
using Page = std::vector<Word>;

// Prints the characters on a PDF printer and reads the words back with their
// boxes, in points from the page's top left corner.
class PrintedPdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(dir_.filePath(QStringLiteral("out.pdf")));
        printer_.setPageSize(QPageSize(QPageSize::A4));
        area_ = printer_.pageLayout().paintRect(QPageLayout::Point);
    }

    std::vector<Page> print(const QString &text)
    {
        toolkit::PrinterTextDevice device(printer_);
        device.Open();
        device.SetFont(QFont(QStringLiteral("Courier New"), 15));
        for (const QChar ch : text)
            device.Write(ch);
        device.Close();
        return readBack();
    }

    std::vector<Page> readBack()
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-bbox"), printer_.outputFileName(), QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
        EXPECT_EQ(pdftotext.exitCode(), 0);
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
        std::vector<Page> pages;
        static const QRegularExpression item(QStringLiteral(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        for (auto it = item.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            if (m.captured(0).startsWith(QLatin1String("<page"))) {
                pages.emplace_back();
                continue;
            }
            pages.back().push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                                    m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        return pages;
    }

    QTemporaryDir dir_;
    QPrinter printer_{QPrinter::HighResolution};
    QRectF area_;
};

TEST_F(PrintedPdf, OneCharacterStandsAtTopLeft)
{
    const auto pages = print(QStringLiteral("Q"));
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 1u);
    EXPECT_EQ(pages[0][0].text, QStringLiteral("Q"));
    EXPECT_NEAR(pages[0][0].xMin, area_.left(), 3.0);
    EXPECT_NEAR(pages[0][0].yMin, area_.top(), 6.0);
}

TEST_F(PrintedPdf, LongLineWrapsInsideAWordAtTheRightEdge)
{
    QString line;
    for (int i = 0; i < 120; ++i)
        line += QChar(u'a' + i % 26);
    const auto pages = print(line);
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 2u);
    const Word &first = pages[0][0];
    const Word &second = pages[0][1];
    EXPECT_EQ(first.text + second.text, line);
    const double charWidth = (first.xMax - first.xMin) / first.text.size();
    EXPECT_LE(first.xMax, area_.right() + 0.5);
    EXPECT_GT(first.xMax + charWidth, area_.right() - 0.5) << "the next character would have fitted";
    EXPECT_NEAR(second.xMin, area_.left(), 3.0);
    EXPECT_GT(second.yMin, first.yMin);
}

TEST_F(PrintedPdf, LineBreaksStartAtLeftEdgeAndTwoLeaveAnEmptyLine)
{
    const auto pages = print(QStringLiteral("eins\r\nzwei\r\n\r\ndrei"));
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 3u);
    const double step = pages[0][1].yMin - pages[0][0].yMin;
    EXPECT_GT(step, 10.0);
    EXPECT_NEAR(pages[0][2].yMin - pages[0][1].yMin, 2 * step, 0.5);
    for (const Word &w : pages[0])
        EXPECT_NEAR(w.xMin, area_.left(), 3.0) << w.text.toStdString();
}

TEST_F(PrintedPdf, TabMovesToNextTabStop)
{
    const auto pages = print(QStringLiteral("ab\tc\r\n\td"));
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 3u);
    const double charWidth = (pages[0][0].xMax - pages[0][0].xMin) / 2;
    const double stop = toolkit::PrinterTextDevice::TabColumns * charWidth;
    EXPECT_NEAR(pages[0][1].xMin - area_.left(), stop, 1.0);
    EXPECT_NEAR(pages[0][2].xMin - area_.left(), stop, 1.0);
}

TEST_F(PrintedPdf, FormFeedStartsANewPage)
{
    const auto pages = print(QStringLiteral("vorne\fhinten"));
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[1][0].text, QStringLiteral("hinten"));
    EXPECT_NEAR(pages[1][0].yMin, area_.top(), 6.0);
}

TEST_F(PrintedPdf, MoreLinesThanFitContinueOnTheNextPage)
{
    QString text;
    for (int i = 1; i <= 80; ++i)
        text += QStringLiteral("Zeile%1\r\n").arg(i);
    const auto pages = print(text);
    ASSERT_EQ(pages.size(), 2u) << "the final line break opens no empty page";
    ASSERT_FALSE(pages[0].empty());
    ASSERT_FALSE(pages[1].empty());
    EXPECT_LE(pages[0].back().yMax, area_.bottom() + 0.5);
    EXPECT_EQ(pages[1].front().text, QStringLiteral("Zeile%1").arg(pages[0].size() + 1));
    EXPECT_NEAR(pages[1].front().yMin, area_.top(), 6.0);
    EXPECT_EQ(pages[0].size() + pages[1].size(), 80u);
}

TEST_F(PrintedPdf, WindowsCharactersReadBack)
{
    const auto pages = print(QStringLiteral("Grüße\r\n€ Maß ÄÖÜ"));
    ASSERT_EQ(pages.size(), 1u);
    QStringList words;
    for (const Word &w : pages[0])
        words << w.text;
    EXPECT_EQ(words, QStringList(
                         {QStringLiteral("Grüße"), QStringLiteral("€"), QStringLiteral("Maß"), QStringLiteral("ÄÖÜ")}));
}

// A job for a printer goes to the print server, which is asked only once the
// job is laid out; with no server there the job ends as invalid.
TEST(PrinterTextDeviceOpen, UnknownPrinterIsInvalid)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("kein-server.sock")).toUtf8());
    QPrinter printer;
    printer.setPrinterName(QStringLiteral("Belvrano-kein-Drucker"));
    printer.setOutputFileName(QString());
    toolkit::PrinterTextDevice device(printer);
    try {
        device.Open();
        device.Write(QLatin1Char('x'));
        device.Close();
        ADD_FAILURE() << "a job was sent to a printer that does not exist";
    } catch (const toolkit::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ausgewählter Drucker ist ungültig"));
    }
    qunsetenv("CUPS_SERVER");
}

// libcups is taken only as a whole: a library that is missing, or that lacks
// one of the functions, gives no table at all.
TEST(CupsLibrary, OnlyALibraryWithEveryFunctionServes)
{
    EXPECT_NE(toolkit::OpenCupsLibrary(toolkit::CupsLibraryName), nullptr);
    EXPECT_EQ(toolkit::OpenCupsLibrary("libbelvrano-kein-cups.so.2"), nullptr);
    EXPECT_EQ(toolkit::OpenCupsLibrary("libc.so.6"), nullptr);
}

int cupsAsked = 0;

const toolkit::CupsFunctions *missingCups()
{
    ++cupsAsked;
    static const auto none = toolkit::OpenCupsLibrary("libbelvrano-kein-cups.so.2");
    return none.get();
}

// The job asks for libcups only when it is sent, not while it is laid out;
// without the library it ends as a job for an unusable printer.
TEST(PrinterTextDeviceOpen, WithoutCupsThePrinterIsInvalid)
{
    QPrinter printer;
    printer.setPrinterName(QStringLiteral("Belvrano-Drucker"));
    printer.setOutputFileName(QString());
    toolkit::PrinterTextDevice device(printer, missingCups);
    device.Open();
    device.Write(QLatin1Char('x'));
    EXPECT_EQ(cupsAsked, 0);
    try {
        device.Close();
        ADD_FAILURE() << "a job was sent without libcups";
    } catch (const toolkit::Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ausgewählter Drucker ist ungültig"));
    }
    EXPECT_EQ(cupsAsked, 1);
}

}  // namespace
