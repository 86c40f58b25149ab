// The main window: layout, menu, speed bar, keys, convert and "Zufall".

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

#include "app_fixture.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"

using apptest::waitFor;
using apptest::Windows;

namespace {

struct Place {
    const char *name;
    const char *parent;            // nullptr: the client area
    int left, top, width, height;  // width 0: a label that sizes itself to its text
    const char *text;
};

// clang-format off
const Place places[] = {
    {"Label2",               nullptr,    16,  64,   0,   0, "Zahl:"},
    {"Bevel1",               nullptr,     0,  56, 633,  41, nullptr},
    {"Memo1",                nullptr,     8, 104, 385, 321, nullptr},
    {"Panel1",               nullptr,   408, 120, 217,  97, nullptr},
    {"Label1",               "Panel1",    8,  16,   0,   0, "Zwischenablage"},
    {"AutoLoad",             "Panel1",   24,  40, 169,  17, "automatisch laden"},
    {"AutoSave",             "Panel1",   24,  64, 177,  17, "automatisch speichern"},
    {"Speedbar",             nullptr,     8,   8, 633,  41, nullptr},
    {"MaskEdit1",            nullptr,    72,  64, 553,  25, "12'003'123'011"},
    {"UmwandelnButton",      nullptr,   424, 376, 177,  41, "Umwandeln"},
    {"BuZufall",             nullptr,   464, 232,  89,  33, "Zufall"},
    {"LoadButton",           "Speedbar",  8,   8,  25,  25, nullptr},
    {"SaveButton",           "Speedbar", 48,   8,  25,  25, nullptr},
    {"DruckDialogButton",    "Speedbar",128,   8,  25,  25, nullptr},
    {"DruckButton",          "Speedbar",160,   8,  25,  25, nullptr},
    {"LoeschenButton",       "Speedbar",232,   8,  25,  25, nullptr},
    {"FromClipBoardButton",  "Speedbar",280,   8,  25,  25, nullptr},
    {"ToClipBoardButton",    "Speedbar",312,   8,  25,  25, nullptr},
    {"ClipboarChangedLabel", "Speedbar",360,  16,   0,   0, " "},
    {"ClipboardChangedLabel","Speedbar",376,  16,   0,   0, "    "},
};
// clang-format on

QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    return QString();
}

TEST(MainWindowLayout, EveryControlAtItsPlaceWithItsText)
{
    Windows windows;
    QWidget *client = windows.form.centralWidget();
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        QWidget *w = windows.child(p.name);
        ASSERT_NE(w, nullptr);
        QWidget *parent = p.parent != nullptr ? windows.child(p.parent) : client;
        EXPECT_EQ(w->parentWidget(), parent);
        EXPECT_EQ(w->pos(), QPoint(p.left, p.top));
        if (p.width != 0) {
            EXPECT_EQ(w->size(), QSize(p.width, p.height));
        } else {
            EXPECT_EQ(w->size(), w->sizeHint()) << "labels size themselves to their text";
        }
        if (p.text != nullptr) {
            EXPECT_EQ(textOf(w), QString::fromUtf8(p.text));
        }
    }
}

TEST(MainWindowLayout, FixedClientAreaBelowTheMenuAndCentred)
{
    Windows windows;
    windows.form.setSecondaryWindows(nullptr, nullptr);
    windows.form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.form));
    QWidget *client = windows.form.centralWidget();
    EXPECT_EQ(client->size(), QSize(632, 434));
    EXPECT_EQ(client->y(), windows.form.menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(windows.form.minimumSize(), windows.form.maximumSize()) << "not resizable";
    EXPECT_EQ(windows.form.windowTitle(), QStringLiteral("Zahlen in Wortschreibweise"));
    EXPECT_TRUE(windows.form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(windows.form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(windows.form.windowIcon().isNull());
    const QPoint screenCentre = windows.form.screen()->availableGeometry().center();
    EXPECT_LE((windows.form.frameGeometry().center() - screenCentre).manhattanLength(), 40);
}

struct FontRow {
    const char *name;
    const char *family;
    int pixelSize;
    bool bold;
    bool underline;
    QColor colour;
};

// The "System" faces of the labels and buttons are bold; Courier New in the number field and text area is the regular face.
const QColor Teal(0, 128, 128);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
// clang-format off
const FontRow fontRows[] = {
    {"Label2",                "Arial",           21, true,  false, Teal},
    {"Memo1",                 "Courier New",     15, false, false, Black},
    {"Label1",                "Liberation Sans", 13, true,  true,  Teal},
    {"AutoLoad",              "Liberation Sans", 13, true,  false, Teal},
    {"AutoSave",              "Liberation Sans", 13, true,  false, Teal},
    {"MaskEdit1",             "Courier New",     15, false, false, Black},
    {"UmwandelnButton",       "Liberation Sans", 13, true,  false, Black},
    {"BuZufall",              "Liberation Sans", 13, true,  false, Black},
    {"ClipboarChangedLabel",  "Liberation Sans", 13, true,  false, Red},
    {"ClipboardChangedLabel", "Liberation Sans", 13, true,  false, Red},
};
// clang-format on

TEST(MainWindowLayout, FontsAndColours)
{
    Windows windows;
    for (const FontRow &row : fontRows) {
        QWidget *w = windows.child(row.name);
        const QFont font = w->font();
        EXPECT_EQ(font.family(), QString::fromLatin1(row.family)) << row.name;
        EXPECT_EQ(font.pixelSize(), row.pixelSize) << row.name;
        EXPECT_EQ(font.bold(), row.bold) << row.name;
        // The face actually drawn, not only the request.
        EXPECT_EQ(QFontInfo(font).bold(), row.bold) << row.name;
        EXPECT_EQ(font.underline(), row.underline) << row.name;
        const bool editable = qobject_cast<QLineEdit *>(w) || qobject_cast<toolkit::TextArea *>(w);
        const QPalette::ColorRole role = editable                             ? QPalette::Text
                                         : qobject_cast<QAbstractButton *>(w) ? QPalette::ButtonText
                                                                              : QPalette::WindowText;
        EXPECT_EQ(w->palette().color(role), row.colour) << row.name;
    }
    for (const char *name : {"Memo1", "MaskEdit1"})
        EXPECT_TRUE(QFontInfo(windows.child(name)->font()).fixedPitch()) << name << " uses Courier New";
}

TEST(MainWindowLayout, StartStates)
{
    Windows windows;
    EXPECT_FALSE(windows.child<QCheckBox>("AutoLoad")->isChecked());
    EXPECT_TRUE(windows.child<QCheckBox>("AutoSave")->isChecked());
    EXPECT_FALSE(windows.child("ToClipBoardButton")->isEnabled());
    for (const char *name :
         {"LoadButton", "SaveButton", "DruckDialogButton", "DruckButton", "LoeschenButton", "FromClipBoardButton"})
        EXPECT_TRUE(windows.child(name)->isEnabled()) << name;
    auto *umwandeln = windows.child<QPushButton>("UmwandelnButton");
    EXPECT_FALSE(umwandeln->isDefault());
    EXPECT_FALSE(umwandeln->autoDefault());
    EXPECT_TRUE(windows.form.parts().Memo1->toPlainText().isEmpty());
}

TEST(MainWindowLayout, HintsOnlyWhereTheLayoutHasThem)
{
    Windows windows;
    const std::pair<const char *, const char *> hints[] = {
        {"AutoLoad", "Text wird bei Wechsel automatisch aus Zwischenablage geladen"},
        {"AutoSave", "Text wird bei Wechsel automatisch in Zwischenablage kopiert"},
        {"LoadButton", "Text aus Datei laden"},
        {"SaveButton", "Text in Datei speichern"},
        {"DruckDialogButton", "Drucker einstellen"},
        {"DruckButton", "Text bzw. markierten Text drucken"},
        {"LoeschenButton", ""},
        {"FromClipBoardButton", "Text von Zwischenablage laden"},
        {"Memo1", ""},
        {"MaskEdit1", ""},
    };
    for (const auto &[name, hint] : hints)
        EXPECT_EQ(windows.child(name)->toolTip(), QString::fromUtf8(hint)) << name;
    EXPECT_TRUE(windows.form.toolTip().isEmpty());
}

TEST(SpeedBar, FlatButtonsWithPicturesNeverTakeTheFocus)
{
    Windows windows;
    const auto buttons = windows.child("Speedbar")->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 7);
    for (QToolButton *button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(button->autoRaise());
        EXPECT_TRUE(button->text().isEmpty());
        // Both looks must really draw something (an SVG without its plugin draws nothing).
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage image = button->icon().pixmap(QSize(16, 16), mode).toImage();
            ASSERT_FALSE(image.isNull());
            int opaque = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128;
            EXPECT_GT(opaque, 20) << "mode " << mode;
        }
        EXPECT_NE(button->icon().pixmap(QSize(16, 16), QIcon::Normal).toImage(),
                  button->icon().pixmap(QSize(16, 16), QIcon::Disabled).toImage());
    }
}

TEST(SpeedBar, DisabledButtonShowsItsHintWithASecondLine)
{
    Windows windows;
    windows.form.setSecondaryWindows(nullptr, nullptr);
    windows.form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.form));
    auto *button = windows.child<QToolButton>("ToClipBoardButton");
    ASSERT_FALSE(button->isEnabled());
    button->setToolTip(QStringLiteral("Erste Zeile\nzweite Zeile"));
    // The pointer comes to rest over the button, as the window system reports it.
    QTest::mouseMove(windows.child("Speedbar"), QPoint(300, 30));
    QTest::mouseMove(button, QPoint(12, 12));
    ASSERT_TRUE(waitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Erste Zeile\nzweite Zeile"));
    QToolTip::hideText();
}

struct Item {
    const char *name;
    const char *text;  // nullptr: separator
};

TEST(MainMenu, MenusAndItemsInOrder)
{
    Windows windows;
    // clang-format off
    const std::vector<std::pair<std::pair<const char *, const char *>, std::vector<Item>>> menus = {
        {{"Datei2", "&Datei"}, {
            {"DateiNeu", "&Neu"}, {"DateiOeffnen", "Ö&ffnen..."}, {"DateiSpeichern", "&Speichern"},
            {"DateiSpeichernunter", "Speichern &unter..."}, {"N6", nullptr},
            {"DateiDrucken", "&Drucken..."}, {"DateiDruckerDialog", "Drucker&einrichtung..."},
            {"N5", nullptr}, {"DateiBeenden", "&Beenden"}}},
        {{"Bearbeiten", "&Bearbeiten"}, {
            {"BearbeitenAusschneiden", "&Ausschneiden\tStrg+X"},
            {"BearbeitenKopieren", "&Kopieren\tStrg+C"},
            {"BearbeitenEinfuegen", "&Einfügen\tStrg+V"}, {"N1", nullptr},
            {"BearbeitenFromClipboard", "Aus Zwischenablage einfügen"},
            {"BearbeitenToClipboard", "In Zwischenablage kopieren"}}},
        {{"Hilfe", "&Hilfe"}, {
            {"HilfeKurzanleitung", "Kurzanleitung"}, {"HilfeInfo", "Inf&o ..."}}},
    };
    // clang-format on
    const QList<QAction *> bar = windows.form.menuBar()->actions();
    ASSERT_EQ(bar.size(), qsizetype(menus.size()));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const auto &[title, items] = menus[m];
        QMenu *menu = bar[m]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QString::fromUtf8(title.first));
        EXPECT_EQ(menu->title(), QString::fromUtf8(title.second));
        const QList<QAction *> actions = menu->actions();
        ASSERT_EQ(actions.size(), qsizetype(items.size())) << title.first;
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].name);
            QAction *a = actions[i];
            EXPECT_EQ(a->objectName(), QString::fromUtf8(items[i].name));
            EXPECT_EQ(a->isSeparator(), items[i].text == nullptr);
            if (items[i].text != nullptr) {
                EXPECT_EQ(a->text(), QString::fromUtf8(items[i].text));
            }
            // BearbeitenToClipboard takes its state from the start-up, as its button does.
            if (a != windows.form.parts().BearbeitenToClipboard) {
                EXPECT_TRUE(a->isEnabled());
            }
            EXPECT_FALSE(a->isChecked());
            // Qt must not dispatch Ctrl+X/C/V itself: the window's shortcut handling does.
            EXPECT_TRUE(a->shortcut().isEmpty());
        }
    }
    EXPECT_EQ(windows.form.parts().Bearbeiten, bar[1]->menu());
}

TEST(MainMenu, BeendenClosesTheWindow)
{
    Windows windows;
    windows.form.setSecondaryWindows(nullptr, nullptr);
    windows.form.showCentred();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.form));
    windows.form.parts().Memo1->AddLine(QStringLiteral("nie gespeichert"));
    windows.child<QAction>("DateiBeenden")->trigger();
    EXPECT_FALSE(windows.form.isVisible());
}

class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override { windows.showAndGreet(); }
    static QString focusName()
    {
        QWidget *w = QApplication::focusWidget();
        return w != nullptr ? w->objectName() : QStringLiteral("<none>");
    }
    QStringList memoLines() { return windows.form.parts().Memo1->toPlainText().split(u'\n'); }
    Windows windows;
};

TEST_F(ShownWindow, TabOrderIsCyclicBothWays)
{
    windows.child("Memo1")->setFocus(Qt::TabFocusReason);
    const QStringList forward{"AutoLoad", "AutoSave", "MaskEdit1", "UmwandelnButton", "BuZufall", "Memo1"};
    QStringList seen;
    for (int i = 0; i < forward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName();
    }
    EXPECT_EQ(seen, forward);
    const QStringList backward{"BuZufall", "UmwandelnButton", "MaskEdit1", "AutoSave", "AutoLoad", "Memo1"};
    seen.clear();
    for (int i = 0; i < backward.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        seen << focusName();
    }
    EXPECT_EQ(seen, backward);
}

TEST_F(ShownWindow, ConvertAddsEchoAndWordingThenSelectsTheNumber)
{
    auto *button = windows.child<QPushButton>("UmwandelnButton");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(memoLines(), (QStringList{"12'003'123'011",
                                        "zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf", ""}));
    EXPECT_EQ(focusName(), QStringLiteral("MaskEdit1"));
    EXPECT_EQ(windows.form.parts().MaskEdit1->selectedText(), QStringLiteral("12'003'123'011"));

    // Conversions add up below what the text area holds.
    windows.form.parts().MaskEdit1->setText(QString());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(memoLines().mid(2), (QStringList{"", "ungültige Zahl", ""}));
}

// Into a long text with its end in view, the echo and the lines of a 60-digit
// number scroll the text area once, as the lines go in together.
TEST_F(ShownWindow, ConversionScrollsTheTextAreaOnce)
{
    toolkit::TextArea *memo = windows.form.parts().Memo1;
    memo->SetText(QStringLiteral("1\r\neins\r\n").repeated(300));
    memo->SetSelStart(memo->TextLength());
    int scrolls = 0;
    QObject::connect(memo, &QPlainTextEdit::updateRequest, memo, [&scrolls](const QRect &, int dy) {
        if (dy != 0)
            ++scrolls;
    });
    windows.form.parts().MaskEdit1->setText(QString(60, u'7'));
    QTest::mouseClick(windows.child("UmwandelnButton"), Qt::LeftButton);
    EXPECT_GT(memoLines().size(), 600 + 3) << "the echo and more than one line of words";
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(memo->SelStart(), memo->TextLength());
}

TEST_F(ShownWindow, LongNumberFieldTextIsEchoedWhole)
{
    const QString text = QString(300, u'-') + QStringLiteral("7");
    windows.form.parts().MaskEdit1->setText(text);
    QTest::mouseClick(windows.child("UmwandelnButton"), Qt::LeftButton);
    EXPECT_EQ(memoLines(), (QStringList{text, "sieben", ""}));
}

TEST_F(ShownWindow, KeysThatConvertAndKeysThatDoNot)
{
    struct Case {
        const char *focus;
        Qt::Key key;
        bool converts;
    };
    const Case cases[] = {
        {"MaskEdit1", Qt::Key_Return, false},     {"MaskEdit1", Qt::Key_Enter, false},
        {"UmwandelnButton", Qt::Key_Space, true}, {"UmwandelnButton", Qt::Key_Return, true},
        {"UmwandelnButton", Qt::Key_Enter, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " key " + std::to_string(c.key));
        windows.form.parts().Memo1->clear();
        windows.form.parts().MaskEdit1->setText(QStringLiteral("21000"));
        QWidget *target = windows.child(c.focus);
        target->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(waitFor([&] { return target->hasFocus(); }));
        QTest::keyClick(target, c.key);
        const QString expected = c.converts ? QStringLiteral("21000\neinundzwanzigtausend \n") : QString();
        EXPECT_EQ(windows.form.parts().Memo1->toPlainText(), expected);
    }
}

TEST_F(ShownWindow, FullTextAreaStopsTheConversionWithAnErrorAndKeepsTheFocus)
{
    toolkit::TextArea *memo = windows.form.parts().Memo1;
    // Room for exactly the echo line "1" and its line break.
    memo->SetText(QString(toolkit::TextArea::Capacity - 5, u'x') + QStringLiteral("\r\n"));
    windows.form.parts().MaskEdit1->setText(QStringLiteral("1"));
    auto *button = windows.child<QPushButton>("UmwandelnButton");
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return button->hasFocus(); }));

    QString shownText;
    apptest::WhenModal closer([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; },
                              [&] {
                                  auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                                  shownText = box->text();
                                  box->button(QMessageBox::Ok)->click();
                              });
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_TRUE(waitFor([&] { return closer.runs == 1; }));
    EXPECT_EQ(shownText, QStringLiteral("Kann Zeile nicht einfügen."));
    EXPECT_TRUE(memo->toPlainText().endsWith(QStringLiteral("x\n1\n"))) << "the echo line went in, the wording not";
    EXPECT_EQ(memo->TextLength(), toolkit::TextArea::Capacity);
    ASSERT_TRUE(waitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(windows.form.focusWidget(), button) << "the focus is not moved";
}

TEST_F(ShownWindow, ZufallGivesTheSameFirstSamplesEveryRun)
{
    windows.form.parts().Memo1->AddLine(QStringLiteral("bleibt"));
    const QString before = windows.form.parts().Memo1->toPlainText();
    auto *button = windows.child<QPushButton>("BuZufall");
    QStringList samples;
    for (int i = 0; i < 5; ++i) {
        windows.form.parts().MaskEdit1->setText(QStringLiteral("vom Benutzer"));
        QTest::mouseClick(button, Qt::LeftButton);
        samples << windows.form.parts().MaskEdit1->text();
    }
    EXPECT_EQ(samples, (QStringList{"20", "2594031", "30370300035", "26571826676", "302"}));
    EXPECT_EQ(windows.form.parts().Memo1->toPlainText(), before);
    EXPECT_EQ(focusName(), QStringLiteral("BuZufall"));
}

}  // namespace
