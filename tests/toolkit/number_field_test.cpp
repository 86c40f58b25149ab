#include "toolkit/number_field.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

namespace {

using toolkit::NumberField;

const QString kStart = QStringLiteral("12'003'123'011");

class NumberFieldTest : public testing::Test {
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        field = new NumberField(&window);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(field);
        layout->addWidget(after);
        field->setText(kStart);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        ASSERT_TRUE(before->hasFocus());
    }

    // Places the caret inside the field without selecting anything.
    void placeCaret(int position)
    {
        field->setCursorPosition(position);
        field->deselect();
        ASSERT_FALSE(field->hasSelectedText());
    }

    // Another window of the program takes the activation, then the window gets it back.
    void leaveAndReturn(const std::function<void()> &whileAway = {})
    {
        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        if (whileAway)
            whileAway();
        other.hide();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    bool allSelected() const { return field->selectedText() == kStart; }

    QWidget window;
    QLineEdit *before = nullptr;
    NumberField *field = nullptr;
    QLineEdit *after = nullptr;
};

TEST_F(NumberFieldTest, TabAndBacktabSelectEverything)
{
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_TRUE(allSelected());
    EXPECT_EQ(field->cursorPosition(), kStart.size());

    after->setFocus();
    placeCaret(3);
    QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(field->hasFocus());
    EXPECT_TRUE(allSelected());
}

TEST_F(NumberFieldTest, TabSelectsEverythingEvenOverAnEarlierPartialSelection)
{
    field->setSelection(2, 3);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_TRUE(allSelected());
}

TEST_F(NumberFieldTest, FocusGivenByACommandSelectsEverything)
{
    placeCaret(3);
    field->setFocus();
    EXPECT_TRUE(allSelected());
}

TEST_F(NumberFieldTest, MouseClickPlacesTheCaret)
{
    placeCaret(0);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(field->width() - 4, field->height() / 2));
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->cursorPosition(), kStart.size());
}

TEST_F(NumberFieldTest, ReturningToTheWindowKeepsCaretAndSelection)
{
    field->setFocus();
    placeCaret(4);
    leaveAndReturn();
    ASSERT_TRUE(field->hasFocus());
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->cursorPosition(), 4);

    field->setSelection(1, 2);
    leaveAndReturn();
    EXPECT_EQ(field->selectionStart(), 1);
    EXPECT_EQ(field->selectedText(), kStart.mid(1, 2));
}

TEST_F(NumberFieldTest, FocusMovedHereWhileTheWindowWasInactiveSelectsOnReturn)
{
    placeCaret(4);
    leaveAndReturn([this] { field->setFocus(); });
    ASSERT_TRUE(field->hasFocus());
    EXPECT_TRUE(allSelected());
}

TEST_F(NumberFieldTest, ClosingAMenuKeepsTheCaret)
{
    field->setFocus();
    placeCaret(5);
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::PopupFocusReason);
    QApplication::sendEvent(field, &in);
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_EQ(field->cursorPosition(), 5);
}

struct LinesCase {
    const char *name;
    QString text;
    QString held;
};

// clang-format off
const LinesCase linesCases[] = {
    {"lf_each",           QStringLiteral("12\n34\n"),     QStringLiteral("12 34 ")},
    {"crlf",              QStringLiteral("1\r\n2"),       QStringLiteral("1 2")},
    {"lone_cr",           QStringLiteral("1\r2\r"),       QStringLiteral("1 2 ")},
    {"cr_crlf",           QStringLiteral("1\r\r\n2"),     QStringLiteral("1  2")},
    {"lf_cr",             QStringLiteral("1\n\r2"),       QStringLiteral("1  2")},
    {"tab_stays",         QStringLiteral("1\t2"),         QStringLiteral("1\t2")},
    {"one_line",          QStringLiteral("12'003"),       QStringLiteral("12'003")},
};
// clang-format on

// However a text gets into the field, it holds one line.
TEST_F(NumberFieldTest, HoldsOneLineHoweverTheTextArrives)
{
    for (const LinesCase &c : linesCases) {
        SCOPED_TRACE(c.name);
        field->setText(c.text);
        EXPECT_EQ(field->text(), c.held) << "setText";

        QGuiApplication::clipboard()->setText(c.text);
        field->clear();
        field->paste();
        EXPECT_EQ(field->text(), c.held) << "paste";

        field->setText(QStringLiteral("<>"));
        field->setCursorPosition(1);
        field->insert(c.text);
        EXPECT_EQ(field->text(), QStringLiteral("<") + c.held + QStringLiteral(">")) << "insert";
        EXPECT_EQ(field->cursorPosition(), 1 + c.held.size()) << "insert";

        field->clear();
        QMimeData data;
        data.setText(c.text);
        const QPoint at(5, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        EXPECT_EQ(field->text(), c.held) << "drop";
    }
}

// A text of millions of characters is kept whole, while the field lays out only its start.
TEST_F(NumberFieldTest, KeepsALongTextWholeAndShowsItsStart)
{
    QString lines;
    for (int i = 0; lines.size() < 10'000'000; ++i)
        lines += QStringLiteral("1'234'567\n");
    const QString whole = QString(lines).replace(u'\n', u' ');

    const std::pair<const char *, std::function<void()>> ways[] = {
        {"setText", [&] { field->setText(lines); }},
        {"paste",
         [&] {
             QGuiApplication::clipboard()->setText(lines);
             field->clear();
             field->paste();
         }},
        {"Ctrl+V",
         [&] {
             QGuiApplication::clipboard()->setText(lines);
             field->clear();
             field->setFocus();
             QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
         }},
    };
    for (const auto &[name, putIn] : ways) {
        SCOPED_TRACE(name);
        putIn();
        EXPECT_EQ(field->Text(), whole);
        EXPECT_EQ(field->text(), whole.left(NumberField::ShownLength));
    }

    // Select all and type: the typed text replaces the whole text, unseen rest included.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_5);
    EXPECT_EQ(field->Text(), QStringLiteral("5"));

    // A short paste is the ordinary one, with undo.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    field->paste();
    EXPECT_EQ(field->Text(), QStringLiteral("512"));
    field->undo();
    EXPECT_EQ(field->Text(), QStringLiteral("5"));
}

}  // namespace
