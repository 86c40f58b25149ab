#include "toolkit/printer_text_device.h"

#include <QFile>
#include <QPageLayout>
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

// Prints the characters into a PDF file on A4 and reads the words back with
// their boxes, in points from the page's top left corner.
class PrintedPdf : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    std::vector<Page> print(const QString &text)
    {
        QFile pdf(fileName());
        EXPECT_TRUE(pdf.open(QIODevice::WriteOnly));
        {
            toolkit::PrinterTextDevice device(pdf, layout_, 1200);
            device.Open();
            device.SetFont(QFont(QStringLiteral("Courier New"), 15));
            for (const QChar ch : text)
                device.Write(ch);
            device.Close();
        }
        pdf.close();
        return readBack();
    }

    QString fileName() const { return dir_.filePath(QStringLiteral("out.pdf")); }

    std::vector<Page> readBack()
    {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName(), QStringLiteral("-")});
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

    // The page holds that one word, on its first line.
    void expectAloneAtTop(const std::vector<Word> &page, const QString &text) const
    {
        ASSERT_EQ(page.size(), 1u);
        EXPECT_EQ(page[0].text, text);
        EXPECT_NEAR(page[0].yMin, area_.top(), 6.0);
    }

    QTemporaryDir dir_;
    const QPageLayout layout_{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                              QPageLayout::Point};
    const QRectF area_ = layout_.paintRect(QPageLayout::Point);
};

TEST_F(PrintedPdf, OneCharacterStandsAtTopLeft)
{
    const auto pages = print(QStringLiteral("Q"));
    ASSERT_EQ(pages.size(), 1u);
    expectAloneAtTop(pages[0], QStringLiteral("Q"));
    EXPECT_NEAR(pages[0][0].xMin, area_.left(), 3.0);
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
    expectAloneAtTop(pages[1], QStringLiteral("hinten"));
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

}  // namespace
