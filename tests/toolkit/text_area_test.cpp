#include "toolkit/text_area.h"
#include "toolkit/error.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <optional>

namespace {

using toolkit::TextArea;

const QString kCannotInsert = QString::fromUtf8("Kann Zeile nicht einfügen");

class TextAreaTest : public testing::Test {
protected:
    void SetUp() override
    {
        area.resize(385, 321);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        area.activateWindow();
        area.setFocus();
    }

    // Replaces the text area's text and puts the caret at its end.
    void setTextWithCaretAtEnd(const QString &text)
    {
        area.SetText(text);
        area.SetSelStart(area.TextLength());
    }

    // The error message AddLine raises, or an empty string.
    QString addLineError(const QString &line)
    {
        try {
            area.AddLine(line);
        } catch (const toolkit::Error &e) {
            return e.message();
        }
        return QString();
    }

    void typeText(const QString &text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &area, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void commitInput(const QString &text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(&area, &event);
    }

    void pasteText(const QString &text)
    {
        QApplication::clipboard()->setText(text);
        area.paste();
    }

    TextArea area;
};

// Two conversions in a row: each added line is a line of its own, in order.
TEST_F(TextAreaTest, AddedLinesFollowEachOtherFromAnEmptyArea)
{
    area.AddLine(QStringLiteral("12"));
    area.AddLine(QStringLiteral("zwölf"));
    area.AddLine(QStringLiteral("00"));
    area.AddLine(QString());
    EXPECT_EQ(area.Text(), QString::fromUtf8("12\r\nzwölf\r\n00\r\n\r\n"));
    area.AddLine(QStringLiteral("x"));
    EXPECT_EQ(area.Text(), QString::fromUtf8("12\r\nzwölf\r\n00\r\n\r\nx\r\n"));
}

struct AddCase {
    const char *name;
    QString before;
    QString after;
};

class TextAreaAddLine : public TextAreaTest, public testing::WithParamInterface<AddCase> {};

// The added line becomes the new last line whatever the text ended with.
TEST_P(TextAreaAddLine, AddsANewLastLine)
{
    area.SetText(GetParam().before);
    area.AddLine(QStringLiteral("neu"));
    EXPECT_EQ(area.Text(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAreaAddLine,
    testing::Values(AddCase{"Empty", QString(), QStringLiteral("neu\r\n")},
                    AddCase{"EndsWithBreak", QStringLiteral("a\r\nb\r\n"), QStringLiteral("a\r\nb\r\nneu\r\n")},
                    AddCase{"LastLineWithoutBreak", QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb\r\nneu\r\n")},
                    AddCase{"OnlyABreak", QStringLiteral("\r\n"), QStringLiteral("\r\nneu\r\n")},
                    AddCase{"EndsWithEmptyLine", QStringLiteral("a\r\n\r\n"), QStringLiteral("a\r\n\r\nneu\r\n")}),
    [](const testing::TestParamInfo<AddCase> &info) { return std::string(info.param.name); });

TEST_F(TextAreaTest, AddLineLeavesNoSelectionAndTheCaretAtTheEnd)
{
    area.SetText(QStringLiteral("eins\r\nzwei\r\n"));
    area.SetSelStart(2);
    area.SetSelLength(5);
    ASSERT_EQ(area.SelLength(), 5);
    area.AddLine(QStringLiteral("drei"));
    EXPECT_EQ(area.SelLength(), 0);
    EXPECT_EQ(area.SelStart(), area.TextLength());
    EXPECT_EQ(area.TextLength(), 18);
}

// A batch of lines leaves the area exactly as the same lines added one by one:
// text, caret, selection, the line at the top of the view, modified flag and
// undo, also when a line does not fit and ends the batch with the error. (The
// scroll bar's range is Qt's estimate, in which a block not laid out yet counts
// as one line; one by one, each line laid out blocks off the screen on the way.)
struct BatchCase {
    const char *name;
    QString before;
    int selStart;  // -1: the caret at the end of `before`
    int selLength;
    QStringList lines;
};

class TextAreaLineBatch : public testing::TestWithParam<BatchCase> {
protected:
    // Shows an area like the one of the fixture with the case's text and caret.
    static void prepare(TextArea &area)
    {
        area.resize(385, 321);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        area.SetText(GetParam().before);
        area.SetSelStart(GetParam().selStart < 0 ? area.TextLength() : GetParam().selStart);
        area.SetSelLength(GetParam().selLength);
    }
    // The error each line raises, in order, or an empty string.
    static QStringList addAll(TextArea &area, bool batched)
    {
        QStringList errors;
        try {
            std::optional<TextArea::LineBatch> batch;
            if (batched)
                batch.emplace(area);
            for (const QString &line : GetParam().lines) {
                area.AddLine(line);
                errors << QString();
            }
        } catch (const toolkit::Error &e) {
            errors << e.message();
        }
        return errors;
    }
    static QStringList state(TextArea &area)
    {
        return {area.Text(),
                QString::number(area.SelStart()),
                QString::number(area.SelLength()),
                QString::number(area.cursorForPosition(QPoint(0, 0)).position()),
                QString::number(area.document()->isModified()),
                QString::number(area.document()->availableUndoSteps())};
    }
};

TEST_P(TextAreaLineBatch, LeavesTheAreaAsLinesAddedOneByOne)
{
    TextArea single, batched;
    prepare(single);
    prepare(batched);
    EXPECT_EQ(addAll(batched, true), addAll(single, false));
    EXPECT_EQ(state(batched), state(single));
    single.undo();
    batched.undo();
    EXPECT_EQ(state(batched), state(single)) << "after one undo";
}

const QString kWrappedText = (QString(150, u'k') + QStringLiteral(" lang\r\nkurz\r\n")).repeated(120);
const QString kLongText = QStringLiteral("12'003'123'011\r\nzwölf Milliarden drei Millionen elf\r\n").repeated(200);

INSTANTIATE_TEST_SUITE_P(
    Cases, TextAreaLineBatch,
    testing::Values(
        BatchCase{"EmptyArea", QString(), 0, 0, {"12", "zwölf", "", "x"}},
        BatchCase{"LongTextCaretAtTheStart", kLongText, 0, 0, {QString(60, u'7'), QString(600, u'w'), "sieben"}},
        BatchCase{"LongTextEndInView", kLongText, -1, 0, {"1", "eins", QString(300, u'z'), "2", "zwei"}},
        BatchCase{"WrappedLinesCaretAtTheStart", kWrappedText, 0, 0, {QString(60, u'7'), QString(600, u'w'), "7"}},
        BatchCase{"WrappedLinesEndInView", kWrappedText, -1, 0, {"1", "eins", QString(300, u'z'), "2", "zwei"}},
        BatchCase{"SelectionAndAnOpenLastLine", QStringLiteral("eins\r\nzwei\r\ndrei"), 3, 6, {"vier", "fünf"}},
        BatchCase{"SecondLineDoesNotFit", QString(TextArea::Capacity - 12, u'x'), 5, 0, {"1234", "56789", "0"}},
        BatchCase{"FirstLineDoesNotFit", QString(TextArea::Capacity - 2, u'x'), 5, 3, {"1"}}),
    [](const testing::TestParamInfo<BatchCase> &info) { return std::string(info.param.name); });

// The point of a batch: lines added to a long text with its end in view scroll
// the view once, not once for each line.
TEST_F(TextAreaTest, LineBatchScrollsOnce)
{
    setTextWithCaretAtEnd(kLongText);
    int scrolls = 0;
    QObject::connect(&area, &QPlainTextEdit::updateRequest, &area, [&scrolls](const QRect &, int dy) {
        if (dy != 0)
            ++scrolls;
    });
    const int before = area.verticalScrollBar()->value();
    {
        TextArea::LineBatch batch(area);
        for (int i = 0; i < 5; ++i)
            area.AddLine(QString(100, u'w'));
        EXPECT_EQ(scrolls, 0) << "nothing moves while the batch lives";
    }
    EXPECT_EQ(scrolls, 1);
    EXPECT_GT(area.verticalScrollBar()->value(), before);
    EXPECT_EQ(area.SelStart(), area.TextLength());
}

TEST_F(TextAreaTest, SelectionCountsEachLineBreakAsTwo)
{
    area.SetText(QStringLiteral("ab\ncd\r\n\ref"));  // three breaks, one empty line
    EXPECT_EQ(area.Text(), QStringLiteral("ab\r\ncd\r\n\r\nef"));
    EXPECT_EQ(area.TextLength(), 12);

    area.SetSelStart(4);  // start of "cd"
    EXPECT_EQ(area.SelStart(), 4);
    EXPECT_EQ(area.SelLength(), 0);
    area.SetSelLength(6);  // "cd", two breaks
    EXPECT_EQ(area.SelText(), QStringLiteral("cd\r\n\r\n"));
    EXPECT_EQ(area.SelLength(), 6);
    EXPECT_EQ(area.textCursor().selectedText().size(), 4);

    area.selectAll();
    EXPECT_EQ(area.SelStart(), 0);
    EXPECT_EQ(area.SelLength(), area.TextLength());
    EXPECT_EQ(area.SelText(), area.Text());

    area.SetSelStart(3);  // between CR and LF: the end of the first line
    EXPECT_EQ(area.SelStart(), 2);
    area.SetSelStart(100);
    EXPECT_EQ(area.SelStart(), 12);
    area.SetSelStart(0);
    area.SetSelLength(100);
    EXPECT_EQ(area.SelLength(), 12);
}

TEST_F(TextAreaTest, NonBreakingSpaceIsKeptInTextAndSelection)
{
    const QString text = QStringLiteral("1\u00a0000");
    area.SetText(text);
    EXPECT_EQ(area.Text(), text);
    area.selectAll();
    EXPECT_EQ(area.SelText(), text);
    area.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

TEST_F(TextAreaTest, CopyPutsLinesOnTheClipboardWithNewlines)
{
    area.AddLine(QStringLiteral("12"));
    area.AddLine(QStringLiteral("zwölf"));
    area.selectAll();
    area.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("12\nzwölf\n"));
    area.cut();
    EXPECT_EQ(area.TextLength(), 0);
    area.paste();
    area.paste();
    EXPECT_EQ(area.Text(), QString::fromUtf8("12\r\nzwölf\r\n12\r\nzwölf\r\n"));
}

TEST_F(TextAreaTest, AddLineFitsExactlyUpToTheCapacity)
{
    // 32758 = 32756 characters of text + CR LF of the added line.
    area.SetText(QString(TextArea::Capacity - 12, QLatin1Char('x')) + QStringLiteral("\r\n"));
    EXPECT_EQ(addLineError(QString(9, QLatin1Char('y'))), kCannotInsert);
    EXPECT_EQ(area.TextLength(), TextArea::Capacity - 10);
    EXPECT_EQ(addLineError(QString(8, QLatin1Char('y'))), QString());
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
    EXPECT_EQ(addLineError(QString()), kCannotInsert);
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
}

TEST_F(TextAreaTest, AddLineCountsTheBreakBeforeAnOpenLastLine)
{
    area.SetText(QString(TextArea::Capacity - 5, QLatin1Char('x')));  // no final break
    EXPECT_EQ(addLineError(QStringLiteral("a")), QString());          // CR LF a CR LF
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
}

TEST_F(TextAreaTest, SetTextBeyondTheCapacityFailsAndKeepsTheText)
{
    area.SetText(QStringLiteral("alt"));
    EXPECT_THROW(area.SetText(QString(TextArea::Capacity / 2, QLatin1Char('\n')) + QLatin1Char('x')), toolkit::Error);
    EXPECT_EQ(area.Text(), QStringLiteral("alt"));
    area.SetText(QString(TextArea::Capacity / 2, QLatin1Char('\n')));
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
}

TEST_F(TextAreaTest, TypingBeyondTheCapacityIsRefused)
{
    setTextWithCaretAtEnd(QString(TextArea::Capacity - 3, QLatin1Char('x')));
    QTest::keyClicks(&area, QStringLiteral("ab"));
    QTest::keyClick(&area, Qt::Key_Return);  // would need two more
    QTest::keyClick(&area, Qt::Key_C);
    QTest::keyClick(&area, Qt::Key_D);
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
    EXPECT_TRUE(area.Text().endsWith(QStringLiteral("xabc")));
    QTest::keyClick(&area, Qt::Key_A, Qt::ControlModifier);  // commands still work when full
    EXPECT_EQ(area.SelLength(), TextArea::Capacity);

    // Replacing a selection frees its room first.
    area.SetSelStart(0);
    area.SetSelLength(2);
    QTest::keyClick(&area, Qt::Key_Return);
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
    EXPECT_TRUE(area.Text().startsWith(QStringLiteral("\r\nxx")));
    QTest::keyClick(&area, Qt::Key_Backspace);
    QTest::keyClick(&area, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
    EXPECT_EQ(area.document()->blockCount(), 2);
}

TEST_F(TextAreaTest, PastingBeyondTheCapacityIsRefusedWhole)
{
    setTextWithCaretAtEnd(QString(TextArea::Capacity - 6, QLatin1Char('x')));
    pasteText(QStringLiteral("1\n2\n"));  // 6 characters with CR LF: fits
    EXPECT_EQ(area.TextLength(), TextArea::Capacity - 0);
    EXPECT_TRUE(area.Text().endsWith(QStringLiteral("x1\r\n2\r\n")));

    area.SetSelStart(0);
    area.SetSelLength(3);
    pasteText(QStringLiteral("abcd"));  // one too many for the selection's room
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
    EXPECT_TRUE(area.Text().startsWith(QStringLiteral("xxx")));
    EXPECT_EQ(area.SelLength(), 3);
    commitInput(QStringLiteral("abcd"));
    EXPECT_TRUE(area.Text().startsWith(QStringLiteral("xxx")));
    pasteText(QStringLiteral("abc"));
    EXPECT_TRUE(area.Text().startsWith(QStringLiteral("abcx")));
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
}

// Drop events reach a widget only through a drag of the platform, which the
// offscreen platform lacks: the test hands them to the handler itself.
class DropTarget : public TextArea {
public:
    using TextArea::dropEvent;
};

TEST(TextAreaDrop, DropBeyondTheCapacityIsRefusedSoTheSourceKeepsIt)
{
    DropTarget area;
    area.SetText(QString(TextArea::Capacity - 3, QLatin1Char('x')));
    QMimeData data;
    const auto drop = [&area, &data](const QString &text) {
        data.setText(text);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(Qt::MoveAction);
        event.setAccepted(false);
        area.dropEvent(&event);
        return event.isAccepted();
    };
    EXPECT_FALSE(drop(QStringLiteral("abcd")));
    EXPECT_EQ(area.TextLength(), TextArea::Capacity - 3);
    EXPECT_TRUE(drop(QString::fromUtf8("a\u0416c")));
    EXPECT_EQ(area.TextLength(), TextArea::Capacity);
    EXPECT_TRUE(area.Text().startsWith(QStringLiteral("a?c")));
}

// Added, typed, pasted, committed by an input method or set: in Windows-1252 a
// character it cannot hold becomes "?" (a pair of surrogates one "?"); in
// Unicode every character stays, and a paragraph separator is a line break.
TEST_F(TextAreaTest, CharactersEnterAsTheCharacterSetHoldsThem)
{
    const struct {
        TextArea::CharacterSet set;
        QString entered;
        QString set2028;  // after SetText("\u2028x\u2029")
    } cases[] = {
        {TextArea::CharacterSet::Windows1252, QString::fromUtf8("a?€\r\nü??\r\nß?é?"), QStringLiteral("?x?")},
        {TextArea::CharacterSet::Unicode, QString::fromUtf8("a\u0416€\r\nü\u03a9\u4e2d\r\nß\U0001F600é\u0107"),
         QString::fromUtf8("\u2028x\r\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.set));
        area.clear();
        area.setCharacterSet(c.set);
        area.AddLine(QString::fromUtf8("a\u0416€"));
        area.SetSelStart(area.TextLength());
        typeText(QString::fromUtf8("ü\u03a9"));
        pasteText(QString::fromUtf8("\u4e2d\r\nß\U0001F600"));
        commitInput(QString::fromUtf8("\u00e9\u0107"));
        EXPECT_EQ(area.Text(), c.entered);
        area.SetText(QString::fromUtf8("\u2028x\u2029"));
        EXPECT_EQ(area.Text(), c.set2028);
        EXPECT_EQ(area.TextLength(), c.set2028.size());
    }
}

TEST_F(TextAreaTest, WrapsAtTheRightEdgeWithAVerticalScrollBarOnly)
{
    EXPECT_EQ(area.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_NE(area.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    area.AddLine(QString(1000, QLatin1Char('w')));
    EXPECT_EQ(area.document()->blockCount(), 2);
    EXPECT_GT(area.document()->firstBlock().layout()->lineCount(), 1);
}

TEST_F(TextAreaTest, SelectionKeepsItsColoursWithoutTheFocus)
{
    QPalette black;
    black.setColor(QPalette::Text, Qt::black);
    black.setColor(QPalette::Inactive, QPalette::Highlight, Qt::lightGray);
    area.setPalette(black);  // as a window sets a text colour
    const QPalette pal = area.palette();
    EXPECT_EQ(pal.color(QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::Highlight), pal.color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::HighlightedText),
              pal.color(QPalette::Active, QPalette::HighlightedText));
}

}  // namespace
