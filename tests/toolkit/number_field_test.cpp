#include "number_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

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

}  // namespace
