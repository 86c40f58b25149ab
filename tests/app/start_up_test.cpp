// Start-up: the About window greets once, then the number field is selected and
// the text area empty; later activations run none of that again.

#include <QAction>
#include <QPushButton>
#include <QSettings>

#include "app/start_up.h"
#include "app_fixture.h"
#include "tests/common/queued_calls.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"

using apptest::isModalUp;
using apptest::waitFor;
using apptest::WhenModal;
using apptest::Windows;

namespace {

// Counts how often a window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget *w) { w->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shows += event->type() == QEvent::Show;
        return false;
    }
};

TEST(StartUp, GreetsOnceThenSelectsTheNumberAndEmptiesTheText)
{
    Windows windows;
    ShowCounter about(windows.aboutBox);
    windows.form.parts().Memo1->AddLine(QStringLiteral("vor dem Start"));

    bool mainWindowWasShownBehind = false;
    bool memoUntouchedWhileGreeting = false;
    WhenModal closer([&] { return isModalUp(windows.aboutBox); },
                     [&] {
                         mainWindowWasShownBehind = windows.form.isVisible();
                         memoUntouchedWhileGreeting = !windows.form.parts().Memo1->toPlainText().isEmpty();
                         windows.aboutBox->OKButton()->click();
                     });
    windows.form.showCentred();
    ASSERT_TRUE(waitFor([&] { return closer.runs == 1 && !windows.aboutBox->isVisible(); }));
    EXPECT_TRUE(mainWindowWasShownBehind);
    EXPECT_TRUE(memoUntouchedWhileGreeting) << "the text is emptied after the greeting";
    ASSERT_TRUE(waitFor([&] { return windows.form.focusWidget() == windows.form.parts().MaskEdit1; }));
    EXPECT_EQ(windows.form.parts().MaskEdit1->selectedText(), QStringLiteral("12'003'123'011"));
    EXPECT_TRUE(windows.form.parts().Memo1->toPlainText().isEmpty());
    EXPECT_EQ(about.shows, 1);
}

TEST(StartUp, LaterActivationsDoNotGreetAgain)
{
    Windows windows;
    ShowCounter about(windows.aboutBox);
    windows.showAndGreet();
    toolkit::TextArea *memo = windows.form.parts().Memo1;
    memo->AddLine(QStringLiteral("bleibt stehen"));
    windows.form.parts().MaskEdit1->setText(QStringLiteral("42"));
    windows.form.parts().MaskEdit1->deselect();

    // Task switches and returns, as the window system reports them.
    for (int i = 0; i < 3; ++i) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&windows.form, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&windows.form, &activate);
    }
    // Minimized and restored.
    windows.form.showMinimized();
    ASSERT_TRUE(waitFor([&] { return windows.form.isMinimized(); }));
    windows.form.showNormal();
    windows.form.activateWindow();
    // The help window opened and closed.
    WhenModal helpCloser([&] { return isModalUp(windows.hilfeBox); }, [&] { windows.hilfeBox->BitBtn1()->click(); });
    windows.child<QAction>("HilfeKurzanleitung")->trigger();
    EXPECT_EQ(helpCloser.runs, 1);
    // Whatever the return to the window queued has run.
    ASSERT_TRUE(queuedtest::waitForQueuedCalls(&windows.form));

    EXPECT_EQ(about.shows, 1) << "no second greeting";
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("bleibt stehen\n"));
    EXPECT_EQ(windows.form.parts().MaskEdit1->text(), QStringLiteral("42"));
}

TEST(StartUp, InfoShowsTheSameAboutWindowWithoutTheStartSteps)
{
    Windows windows;
    ShowCounter about(windows.aboutBox);
    windows.showAndGreet();
    const QPoint greetedAt = windows.aboutBox->pos();
    windows.form.parts().Memo1->AddLine(QStringLiteral("Text"));
    auto *zufall = windows.child<QPushButton>("BuZufall");
    zufall->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(waitFor([&] { return zufall->hasFocus(); }));

    QPoint shownAt;
    WhenModal closer([&] { return isModalUp(windows.aboutBox); },
                     [&] {
                         shownAt = windows.aboutBox->pos();
                         windows.aboutBox->OKButton()->click();
                     });
    windows.child<QAction>("HilfeInfo")->trigger();
    EXPECT_EQ(closer.runs, 1);
    EXPECT_EQ(about.shows, 2);
    EXPECT_EQ(shownAt, greetedAt) << "shown again where it was closed";
    EXPECT_EQ(windows.form.parts().Memo1->toPlainText(), QStringLiteral("Text\n"));
    EXPECT_EQ(windows.form.focusWidget(), zufall) << "the focus goes back where it was";
}

}  // namespace

// The help window is made at its first opening, not with the start, and that
// one window serves every later opening.
TEST(StartUp, HelpWindowIsMadeAtItsFirstOpeningOnly)
{
    app::TForm1 form;
    auto *aboutBox = new app::TAboutBox(&form);
    int made = 0;
    app::THilfeBox *madeBox = nullptr;
    form.setSecondaryWindows(aboutBox, [&] {
        ++made;
        madeBox = new app::THilfeBox(&form);
        return madeBox;
    });
    WhenModal greeter([&] { return isModalUp(aboutBox); }, [&] { aboutBox->OKButton()->click(); });
    form.showCentred();
    ASSERT_TRUE(waitFor([&] { return greeter.runs == 1 && !aboutBox->isVisible(); }));
    EXPECT_EQ(made, 0) << "nothing made before the help is asked for";

    auto *help = form.findChild<QAction *>(QStringLiteral("HilfeKurzanleitung"));
    ASSERT_NE(help, nullptr);
    for (int opening = 1; opening <= 2; ++opening) {
        WhenModal closer([&] { return madeBox != nullptr && isModalUp(madeBox); },
                         [&] { madeBox->BitBtn1()->click(); });
        help->trigger();
        EXPECT_EQ(closer.runs, 1) << "opening " << opening;
        EXPECT_EQ(made, 1) << "opening " << opening;
    }
}

// The application names its desktop entry (the app id on Wayland) and the
// class of its windows on X11, the entry's StartupWMClass, so that the desktop
// shows the running program under its launcher. desktop_entry_e2e checks the
// windows of the installed program against the installed entry.
TEST(StartUp, NamesItsDesktopEntry)
{
    app::SetUpApplication(*static_cast<QApplication *>(QCoreApplication::instance()));
    const QString name = QGuiApplication::desktopFileName();
    QSettings entry(QStringLiteral(BELVRANO_PACKAGING_DIR "/") + name + QStringLiteral(".desktop"),
                    QSettings::IniFormat);
    ASSERT_EQ(entry.status(), QSettings::NoError);
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/Exec")).toString(), QStringLiteral("belvrano"));
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/StartupWMClass")).toString(),
              QCoreApplication::applicationName());
    EXPECT_EQ(name, QStringLiteral("org.belvrano.Belvrano"));
}
