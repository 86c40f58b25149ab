// The About window and the help window.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>

#include "app_fixture.h"

using apptest::isModalUp;
using apptest::waitFor;
using apptest::WhenModal;

namespace {

class SecondaryWindows : public ::testing::Test {
protected:
    QWidget owner;  // stands for the main window
    app::TAboutBox aboutBox{&owner};
    app::THilfeBox hilfeBox{&owner};

    // Opens the dialog modally, runs inside(), returns whether exec() came back
    // (the dialog closed) within the bound, pressing OK afterwards if it did not.
    bool closesBy(QDialog &dialog, QPushButton *ok, const std::function<void()> &inside)
    {
        bool closedByKey = false;
        WhenModal driver([&] { return isModalUp(&dialog); },
                         [&] {
                             inside();
                             closedByKey = waitFor([&] { return !dialog.isVisible(); }, 300);
                             if (!closedByKey)
                                 ok->click();
                         });
        dialog.exec();
        EXPECT_EQ(driver.runs, 1);
        return closedByKey;
    }
};

TEST_F(SecondaryWindows, AboutWindowLayout)
{
    EXPECT_EQ(aboutBox.windowTitle(), QStringLiteral("Info zu Belvrano"));
    EXPECT_EQ(aboutBox.size(), QSize(298, 196));
    EXPECT_EQ(aboutBox.minimumSize(), aboutBox.maximumSize());
    EXPECT_FALSE(aboutBox.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(aboutBox.windowFlags() & Qt::WindowMaximizeButtonHint);
    struct Place {
        const char *name;
        int left, top, width, height;  // width 0: sizes itself to its text
        const char *text;
    };
    const Place places[] = {
        {"Panel1", 8, 8, 281, 145, nullptr},
        {"ProgramIcon", 8, 8, 65, 57, nullptr},
        {"ProductName", 88, 16, 0, 0, "Umwandeln einer Zahl in"},
        {"Label1", 88, 32, 0, 0, "Wortschreibweise"},
        {"Version", 88, 56, 0, 0, "   Belvrano     Ver.1.0"},
        {"Comments", 9, 104, 264, 33, nullptr},
        {"OKButton", 111, 162, 77, 27, nullptr},
    };
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        auto *w = aboutBox.findChild<QWidget *>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        EXPECT_EQ(w->size(), p.width != 0 ? QSize(p.width, p.height) : w->sizeHint());
        if (p.text != nullptr) {
            EXPECT_EQ(qobject_cast<QLabel *>(w)->text(), QString::fromUtf8(p.text));
        }
    }
    auto *icon = aboutBox.findChild<QLabel *>(QStringLiteral("ProgramIcon"));
    EXPECT_FALSE(icon->pixmap().isNull());
    auto *comments = aboutBox.findChild<QLabel *>(QStringLiteral("Comments"));
    EXPECT_TRUE(comments->wordWrap());
    EXPECT_GT(comments->heightForWidth(264), comments->fontMetrics().height()) << "two lines";
    EXPECT_TRUE(aboutBox.OKButton()->isDefault());
    EXPECT_EQ(aboutBox.OKButton()->text(), QStringLiteral("OK"));
    EXPECT_FALSE(aboutBox.OKButton()->icon().isNull());
}

TEST_F(SecondaryWindows, AboutClosesByEnterSpaceAndTheWindowMenuNotByEsc)
{
    struct Case {
        const char *how;
        std::function<void()> act;
        bool closes;
    };
    const auto key = [this](Qt::Key k) { return [this, k] { QTest::keyClick(QApplication::focusWidget(), k); }; };
    const Case cases[] = {
        {"Return", key(Qt::Key_Return), true}, {"Enter", key(Qt::Key_Enter), true},
        {"Space", key(Qt::Key_Space), true},   {"window menu / Alt+F4", [this] { aboutBox.close(); }, true},
        {"Esc", key(Qt::Key_Escape), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        bool okHadFocus = false;
        EXPECT_EQ(closesBy(aboutBox, aboutBox.OKButton(),
                           [&] {
                               okHadFocus = waitFor([&] { return aboutBox.OKButton()->hasFocus(); });
                               c.act();
                           }),
                  c.closes);
        EXPECT_TRUE(okHadFocus);
    }
}

TEST(GuideText, TwentySixLinesWithTheirBlanks)
{
    struct Line {
        int number;
        int before, after;  // blanks
        const char *words;  // the text between the blanks
    };
    // clang-format off
    const Line lines[] = {
        {1, 9, 0, "U m w a n d l u n g   i n   W o r t s c h r e i b w e i s e"},
        {2, 9, 0, "*************************************************************"},
        {3, 2, 0, "Mit diesem Programm können auch sehr große Zahlen mit bis"},
        {4, 2, 0, "zu 57 Stellen in Wortschreibweise umgewandelt werden."},
        {5, 2, 0, ""},
        {6, 2, 1, "Die zu wandelnde Zahl darf beliebige nichtnumerische"},
        {7, 2, 0, "Zeichen zur Gliederung enthalten."},
        {8, 2, 1, "Es können nacheinander mehrere Zahlen umgewandelt"},
        {9, 2, 0, "werden."},
        {10, 0, 0, ""},
        {11, 2, 1, "Das Programm kann so eingestellt werden, daß eine Zahl"},
        {12, 2, 1, "automatisch aus der Zwischenablage übernommen wird und"},
        {13, 2, 1, "nach der Umwandlung automatisch in die Zwischenablage"},
        {14, 2, 1, "zurückkopiert wird, wenn man mit ALT+TAB zwischen"},
        {15, 2, 0, "verschiedenen  Anwendungen wechselt."},
        {16, 0, 0, ""},
        {17, 2, 1, "Der Text kann auch in eine Datei geschrieben oder von"},
        {18, 2, 0, "einer Datei geladen werden."},
        {19, 2, 0, "Auch das Drucken des Textes ist möglich."},
        {20, 2, 0, ""},
        {21, 2, 0, "================================================="},
        {22, 4, 0, "Das Programm bietet eine weitgehend automatische Hilfe."},
        {23, 4, 8, "Lassen Sie den Mauszeiger einige Sekunden über dem"},
        {24, 4, 20, "Element stehen, zu dem Sie Hilfe wünschen."},
        {25, 2, 0, "================================================="},
        {26, 0, 0, ""},
    };
    // clang-format on
    const QStringList guide = app::THilfeBox::guideLines();
    ASSERT_EQ(guide.size(), 26);
    for (const Line &l : lines) {
        SCOPED_TRACE(l.number);
        const QString expected = QString(l.before, u' ') + QString::fromUtf8(l.words) + QString(l.after, u' ');
        EXPECT_EQ(guide[l.number - 1], expected);
    }
    QWidget owner;
    app::THilfeBox box(&owner);
    EXPECT_EQ(box.Memo1()->toPlainText(), guide.join(u'\n'));
}

TEST_F(SecondaryWindows, HelpWindowLayout)
{
    EXPECT_EQ(hilfeBox.windowTitle(), QStringLiteral("Kurzanleitung"));
    EXPECT_TRUE(hilfeBox.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(hilfeBox.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(hilfeBox.minimumSize(), hilfeBox.maximumSize()) << "sizeable";
    EXPECT_EQ(hilfeBox.Memo1()->geometry(), QRect(8, 8, 441, 225));
    EXPECT_EQ(hilfeBox.BitBtn1()->geometry(), QRect(176, 248, 97, 33));
    EXPECT_TRUE(hilfeBox.Memo1()->isReadOnly());
    EXPECT_EQ(hilfeBox.Memo1()->font().pixelSize(), 12);
    EXPECT_TRUE(hilfeBox.Memo1()->font().bold());
    EXPECT_TRUE(hilfeBox.BitBtn1()->isDefault());
    hilfeBox.resize(700, 500);
    EXPECT_EQ(hilfeBox.Memo1()->geometry(), QRect(8, 8, 441, 225)) << "controls keep their places";
}

TEST_F(SecondaryWindows, HelpTextTakesNoEditsAndEnterOrEscCloseNothing)
{
    const QString text = hilfeBox.Memo1()->toPlainText();
    EXPECT_FALSE(closesBy(hilfeBox, hilfeBox.BitBtn1(), [&] {
        QPlainTextEdit *memo = hilfeBox.Memo1();
        ASSERT_TRUE(waitFor([&] { return memo->hasFocus(); })) << "the text has the focus at first";
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClick(memo, Qt::Key_Enter);
        QTest::keyClicks(memo, "abc");
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Escape);
    }));
    EXPECT_EQ(hilfeBox.Memo1()->toPlainText(), text);
}

TEST_F(SecondaryWindows, HelpWindowKeepsScrollSelectionAndFocusBetweenOpenings)
{
    // First opening: scroll down, select a word, tab to OK and press it.
    int scrolledTo = -1;
    EXPECT_TRUE(closesBy(hilfeBox, hilfeBox.BitBtn1(), [&] {
        QPlainTextEdit *memo = hilfeBox.Memo1();
        ASSERT_TRUE(waitFor([&] { return memo->hasFocus(); }));
        EXPECT_EQ(memo->verticalScrollBar()->value(), 0) << "starts at the first line";
        QTextCursor cursor(memo->document()->findBlockByNumber(21));
        cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
        scrolledTo = memo->verticalScrollBar()->value();
        QTest::keyClick(memo, Qt::Key_Tab);
        ASSERT_TRUE(waitFor([&] { return hilfeBox.BitBtn1()->hasFocus(); }));
        QTest::keyClick(hilfeBox.BitBtn1(), Qt::Key_Space);
    }));
    ASSERT_GT(scrolledTo, 0);
    const QString selected = hilfeBox.Memo1()->textCursor().selectedText();
    ASSERT_FALSE(selected.isEmpty());

    // Second opening: all as it was left; Enter closes at once on the OK button.
    int scrollShown = -1;
    QString selectionShown;
    EXPECT_TRUE(closesBy(hilfeBox, hilfeBox.BitBtn1(), [&] {
        scrollShown = hilfeBox.Memo1()->verticalScrollBar()->value();
        selectionShown = hilfeBox.Memo1()->textCursor().selectedText();
        ASSERT_TRUE(waitFor([&] { return hilfeBox.BitBtn1()->hasFocus(); }));
        QTest::keyClick(hilfeBox.BitBtn1(), Qt::Key_Return);
    }));
    EXPECT_EQ(scrollShown, scrolledTo);
    EXPECT_EQ(selectionShown, selected);
}

}  // namespace
