#include "tests/common/modal_watch.h"
#include "toolkit/error.h"
#include "toolkit/message_boxes.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

using BoxAction = std::function<void(QMessageBox *)>;

// Once a modal box is open, runs `act` on it; `act` must close it. Watches for
// one box, for at most five seconds.
class OneBox : public QObject {
public:
    explicit OneBox(BoxAction act) : QObject(qApp), act_(std::move(act))
    {
        QTimer::singleShot(5000, this, [this] { deleteLater(); });
    }

private:
    BoxAction act_;
    modaltest::ModalWatch watch_{[this](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (box == nullptr)
            return;
        watch_.stop();
        act_(box);
        deleteLater();
    }};
};

void whenBoxOpens(BoxAction act)
{
    new OneBox(std::move(act));
}

// What a box showed.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;  // texts in the box's order
    QMessageBox::StandardButtons standard;
    Qt::TextFormat format = Qt::AutoText;
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *parent = nullptr;
    QString defaultButton;
};

// Records the box and closes it with the button whose text is `press` (or by Escape when empty).
BoxAction record(Seen &seen, const QString &press)
{
    return [&seen, press](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            seen.buttons << b->text();
        seen.standard = box->standardButtons();
        seen.format = box->textFormat();
        seen.modality = box->windowModality();
        seen.parent = box->parentWidget();
        if (box->defaultButton() != nullptr)
            seen.defaultButton = box->defaultButton()->text();
        if (press.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton *b : box->buttons()) {
            if (b->text() == press) {
                b->click();
                return;
            }
        }
        box->reject();
    };
}

class BoxesTest : public testing::Test {
protected:
    QWidget window;
};

TEST_F(BoxesTest, ErrorBoxShowsMessageWithPeriodUnderTheApplicationTitle)
{
    Seen seen;
    whenBoxOpens(record(seen, QStringLiteral("OK")));
    toolkit::guarded(&window, [] { throw toolkit::Error(QStringLiteral("Kann Datei <b>x</b> nicht öffnen")); });
    EXPECT_EQ(seen.title, toolkit::applicationTitle());
    EXPECT_EQ(seen.text, QStringLiteral("Kann Datei <b>x</b> nicht öffnen."));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.standard, QMessageBox::Ok);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.parent, &window);
}

// An error while the main window is being made: the box is centred on the screen.
TEST_F(BoxesTest, ErrorBoxOverAWindowNotShownYetIsCentredOnTheScreen)
{
    window.setGeometry(0, 0, 632, 434);
    QPoint offCentre;
    whenBoxOpens([&](QMessageBox *box) {
        offCentre = box->frameGeometry().center() - box->screen()->availableGeometry().center();
        box->accept();
    });
    toolkit::showErrorBox(&window, QStringLiteral("Kann Datei /x/ABLAGE.INI nicht öffnen"));
    EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();
}

TEST_F(BoxesTest, GuardShowsOtherExceptionsToo)
{
    Seen seen;
    whenBoxOpens(record(seen, QStringLiteral("OK")));
    toolkit::guarded(&window, [] { throw std::runtime_error("Speicher voll"); });
    EXPECT_EQ(seen.text, QStringLiteral("Speicher voll."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

TEST_F(BoxesTest, GuardShowsAnyOtherThrowAsUnknownError)
{
    Seen seen;
    whenBoxOpens(record(seen, QStringLiteral("OK")));
    toolkit::guarded(&window, [] { throw 42; });
    EXPECT_EQ(seen.text, QStringLiteral("Unbekannter Fehler."));
}

TEST_F(BoxesTest, GuardRunsTheHandlerAndShowsNothingWithoutError)
{
    int runs = 0;
    toolkit::guarded(&window, [&runs] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(BoxesTest, MessageBoxHasNoIconAndTellsWhichButtonClosedIt)
{
    Seen seen;
    const QString ok = QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Ok).button(QMessageBox::Ok)->text();
    const QString cancel =
        QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Cancel).button(QMessageBox::Cancel)->text();

    whenBoxOpens(record(seen, ok));
    EXPECT_TRUE(toolkit::messageBox(&window, QStringLiteral("Bestätigung"), QStringLiteral("soll?"),
                                    toolkit::Buttons::OkCancel));
    EXPECT_EQ(seen.title, QStringLiteral("Bestätigung"));
    EXPECT_EQ(seen.text, QStringLiteral("soll?"));
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.standard, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(seen.defaultButton, ok);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
    EXPECT_EQ(seen.parent, &window);

    whenBoxOpens(record(seen, cancel));
    EXPECT_FALSE(toolkit::messageBox(&window, QStringLiteral("x"), QStringLiteral("y"), toolkit::Buttons::OkCancel));
    whenBoxOpens(record(seen, QString()));
    EXPECT_FALSE(toolkit::messageBox(&window, QStringLiteral("x"), QStringLiteral("y"), toolkit::Buttons::OkCancel));

    Seen notice;
    whenBoxOpens(record(notice, ok));
    EXPECT_TRUE(toolkit::messageBox(&window, QStringLiteral("Mitteilung"),
                                    QStringLiteral("Zwischenablage enthält keinen Text"), toolkit::Buttons::Ok));
    EXPECT_EQ(notice.standard, QMessageBox::Ok);
    EXPECT_EQ(notice.title, QStringLiteral("Mitteilung"));
}

TEST_F(BoxesTest, ConfirmDialogAsksWithGermanButtons)
{
    Seen seen;
    whenBoxOpens(record(seen, QStringLiteral("&OK")));
    EXPECT_TRUE(toolkit::confirmDialog(&window, QStringLiteral("gesamten Text löschen?")));
    EXPECT_EQ(seen.title, QStringLiteral("Bestätigen"));
    EXPECT_EQ(seen.text, QStringLiteral("gesamten Text löschen?"));
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.buttons, (QStringList{QStringLiteral("&OK"), QStringLiteral("&Abbruch")}));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("&OK"));
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);

    whenBoxOpens(record(seen, QStringLiteral("&Abbruch")));
    EXPECT_FALSE(toolkit::confirmDialog(&window, QStringLiteral("gesamten Text löschen?")));
    whenBoxOpens(record(seen, QString()));
    EXPECT_FALSE(toolkit::confirmDialog(&window, QStringLiteral("gesamten Text löschen?")));
}

TEST_F(BoxesTest, WarningDialogHasOneOkButton)
{
    Seen seen;
    whenBoxOpens(record(seen, QString()));
    toolkit::warningDialog(&window, QStringLiteral("ALT.TXT is read only."));
    EXPECT_EQ(seen.title, QStringLiteral("Warnung"));
    EXPECT_EQ(seen.text, QStringLiteral("ALT.TXT is read only."));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.buttons, QStringList{QStringLiteral("&OK")});
    EXPECT_EQ(seen.parent, &window);
}

struct TitleCase {
    const char *path;
    const char *title;
};

class ApplicationTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, FileNameWithFirstLetterKeptAndTheRestLowered)
{
    EXPECT_EQ(toolkit::titleFromFilePath(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationTitle,
                         testing::Values(TitleCase{"/usr/bin/belvrano", "belvrano"},
                                         TitleCase{"/opt/X/BELVRANO.EXE", "Belvrano"},
                                         TitleCase{"ZahlWort", "Zahlwort"},
                                         TitleCase{"/home/a.b/Prog.V2.bin", "Prog.v2"},
                                         TitleCase{"/tmp/ÄRGER", "Ärger"}, TitleCase{"/tmp/über", "über"}));

TEST(ApplicationTitleOfThisRun, ComesFromTheExecutable)
{
    EXPECT_EQ(toolkit::applicationTitle(), QStringLiteral("boxes_test"));
}

}  // namespace
