// The Edit menu: enabling at opening, Cut, Copy and Paste on the text area,
// and the dispatch of Ctrl+X, Ctrl+C and Ctrl+V with the focus in either edit control.

#include "clipboard/edit_menu.h"
#include "test_window.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace clipboard_test;

namespace {

const QString kText = QStringLiteral("eins zwei drei");

TEST(BearbeitenClick, EnablesItemsFromSelectionClipboardAndFlag) {
    struct Row {
        int selLength;
        bool clipboardText;
        bool changed;
        bool cutCopy;
        bool paste;
    };
    const Row rows[] = {
        {0, true, true, false, true},  {4, true, true, true, true},     {4, false, true, true, false},
        {4, true, false, true, false}, {0, false, false, false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.selLength << r.clipboardText << r.changed);
        TestWindow w;
        w.parts.Memo1->SetText(kText);
        w.parts.Memo1->SetSelStart(5);
        w.parts.Memo1->SetSelLength(r.selLength);
        r.clipboardText ? OfferText(QStringLiteral("x")) : OfferNoText();
        w.parts.ClipboardChanged = r.changed;
        w.parts.BearbeitenFromClipboard->setEnabled(false);
        clipboard::BearbeitenClick(w.parts);
        EXPECT_EQ(w.parts.BearbeitenAusschneiden->isEnabled(), r.cutCopy);
        EXPECT_EQ(w.parts.BearbeitenKopieren->isEnabled(), r.cutCopy);
        EXPECT_EQ(w.parts.BearbeitenEinfuegen->isEnabled(), r.paste);
        EXPECT_FALSE(w.parts.BearbeitenFromClipboard->isEnabled()) << "the transfer items are left alone";
    }
}

TEST(EditCommands, CopyAndCutNoteTheChange) {
    TestWindow w;
    w.parts.Memo1->SetText(kText);
    w.parts.Memo1->SetSelStart(5);
    w.parts.Memo1->SetSelLength(4);
    clipboard::BearbeitenKopierenClick(w.parts);
    EXPECT_EQ(Clip()->text(), QStringLiteral("zwei"));
    EXPECT_EQ(w.parts.Memo1->Text(), kText);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("Zwischenablage wurde verändert"));
    EXPECT_GE(w.parts.ClipboardChangedLabel->width(), w.parts.ClipboardChangedLabel->sizeHint().width())
        << "the whole text shows";
    EXPECT_TRUE(w.parts.ClipboardChanged);

    TestWindow c;
    c.parts.Memo1->SetText(kText);
    c.parts.Memo1->SetSelStart(0);
    c.parts.Memo1->SetSelLength(5);
    clipboard::BearbeitenAusschneidenClick(c.parts);
    EXPECT_EQ(Clip()->text(), QStringLiteral("eins "));
    EXPECT_EQ(c.parts.Memo1->Text(), QStringLiteral("zwei drei"));
    EXPECT_EQ(c.parts.ClipboardChangedLabel->text(), QStringLiteral("Zwischenablage wurde verändert"));
    EXPECT_TRUE(c.parts.ClipboardChanged);
}

TEST(EditCommands, CutAndCopyWithoutSelectionDoNothing) {
    TestWindow w;
    w.parts.Memo1->SetText(kText);
    OfferText(QStringLiteral("fremd"));
    clipboard::BearbeitenKopierenClick(w.parts);
    clipboard::BearbeitenAusschneidenClick(w.parts);
    EXPECT_EQ(Clip()->text(), QStringLiteral("fremd"));
    EXPECT_EQ(w.parts.Memo1->Text(), kText);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
    EXPECT_FALSE(w.parts.ClipboardChanged);
}

TEST(EditCommands, PasteReplacesSelectionOfTextArea) {
    TestWindow w;
    w.parts.Memo1->SetText(kText);
    w.parts.Memo1->SetSelStart(5);
    w.parts.Memo1->SetSelLength(4);
    OfferText(QStringLiteral("vier"));
    clipboard::BearbeitenEinfuegenClick(w.parts);
    EXPECT_EQ(w.parts.Memo1->Text(), QStringLiteral("eins vier drei"));
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
}

// The shortcuts with the focus in the number field or in the text area.
class EditShortcutsTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        new clipboard::EditShortcuts(w.parts, w.window.get());
        // The items' own actions, as the main window connects them.
        QObject::connect(w.parts.BearbeitenAusschneiden, &QAction::triggered, w.window.get(),
                         [this] { clipboard::BearbeitenAusschneidenClick(w.parts); });
        QObject::connect(w.parts.BearbeitenKopieren, &QAction::triggered, w.window.get(),
                         [this] { clipboard::BearbeitenKopierenClick(w.parts); });
        QObject::connect(w.parts.BearbeitenEinfuegen, &QAction::triggered, w.window.get(),
                         [this] { clipboard::BearbeitenEinfuegenClick(w.parts); });
        w.parts.Memo1->SetText(kText);
        w.parts.MaskEdit1->setText(QStringLiteral("123 456"));
        w.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
        focus()->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return focus()->hasFocus(); }, 2000));
    }

    QWidget *focus() const {
        return GetParam() ? static_cast<QWidget *>(w.parts.MaskEdit1) : static_cast<QWidget *>(w.parts.Memo1);
    }

    void SelectInTextArea(int start, int length) {
        w.parts.Memo1->SetSelStart(start);
        w.parts.Memo1->SetSelLength(length);
    }

    void Press(Qt::Key key) { QTest::keyClick(focus(), key, Qt::ControlModifier); }

    TestWindow w;
};

TEST_P(EditShortcutsTest, EnabledItemActsOnTextArea) {
    SelectInTextArea(5, 4);
    w.parts.MaskEdit1->setSelection(0, 3);
    clipboard::BearbeitenClick(w.parts);  // the menu was opened once with text selected
    w.parts.BearbeitenEinfuegen->setEnabled(true);

    Press(Qt::Key_C);
    EXPECT_EQ(Clip()->text(), QStringLiteral("zwei"));
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("Zwischenablage wurde verändert"));
    EXPECT_TRUE(w.parts.ClipboardChanged);
    EXPECT_FALSE(w.parts.BearbeitenEinfuegen->isEnabled()) << "the refresh ran before the copy";

    OfferText(QStringLiteral("VIER"));
    SelectInTextArea(5, 4);
    clipboard::BearbeitenClick(w.parts);
    Press(Qt::Key_V);
    EXPECT_EQ(w.parts.Memo1->Text(), QStringLiteral("eins VIER drei"));
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("123 456")) << "the key was used up";

    SelectInTextArea(0, 5);
    Press(Qt::Key_X);
    EXPECT_EQ(Clip()->text(), QStringLiteral("eins "));
    EXPECT_EQ(w.parts.Memo1->Text(), QStringLiteral("VIER drei"));
    EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("123 456"));
}

TEST_P(EditShortcutsTest, DisabledItemLeavesKeyToFocusedControl) {
    clipboard::BearbeitenClick(w.parts);  // opened with nothing selected: Cut, Copy, Paste disabled
    SelectInTextArea(5, 4);
    if (GetParam())
        w.parts.MaskEdit1->setSelection(0, 3);
    OfferText(QStringLiteral("fremd"));

    Press(Qt::Key_C);
    EXPECT_FALSE(w.parts.ClipboardChanged);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
    // The focused control copied its own selection.
    EXPECT_EQ(Clip()->text(), GetParam() ? QStringLiteral("123") : QStringLiteral("zwei"));
    EXPECT_FALSE(w.parts.BearbeitenKopieren->isEnabled()) << "BearbeitenClick did not run";

    OfferText(QStringLiteral("fremd"));
    Press(Qt::Key_V);
    if (GetParam()) {
        EXPECT_EQ(w.parts.MaskEdit1->text(), QStringLiteral("fremd 456"));
        EXPECT_EQ(w.parts.Memo1->Text(), kText);
    } else {
        EXPECT_EQ(w.parts.Memo1->Text(), QStringLiteral("eins fremd drei"));
    }
}

TEST_P(EditShortcutsTest, RefreshThatFindsNoSelectionCopiesNothing) {
    SelectInTextArea(5, 4);
    clipboard::BearbeitenClick(w.parts);
    SelectInTextArea(0, 0);
    w.parts.MaskEdit1->setSelection(4, 3);
    OfferText(QStringLiteral("fremd"));
    Press(Qt::Key_C);
    // Nothing from the text area; the key went on to the focused control.
    EXPECT_EQ(Clip()->text(), GetParam() ? QStringLiteral("456") : QStringLiteral("fremd"));
    EXPECT_FALSE(w.parts.BearbeitenKopieren->isEnabled());
    EXPECT_FALSE(w.parts.ClipboardChanged);
    EXPECT_EQ(w.parts.ClipboardChangedLabel->text(), QStringLiteral("    "));
}

INSTANTIATE_TEST_SUITE_P(Focus, EditShortcutsTest, testing::Bool(),
                         [](const auto &info) { return info.param ? "NumberField" : "TextArea"; });

}  // namespace
