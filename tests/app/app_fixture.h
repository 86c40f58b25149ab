#pragma once
// Helpers for the main window tests: a TForm1 with its About and help windows
// as the program creates them, bounded waits, and closing modal windows.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <ostream>

#include "app/about_box.h"
#include "app/form1.h"
#include "app/hilfe_box.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace apptest {

// Processes events until condition holds; false after timeoutMs.
inline bool waitFor(const std::function<bool()> &condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Runs action once the widget is the active modal window (polled by a timer, so
// it also runs inside the nested event loop of exec()); counts the runs.
class WhenModal : public QObject {
public:
    WhenModal(std::function<bool()> isUp, std::function<void()> action)
        : isUp_(std::move(isUp)), action_(std::move(action))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            if (isUp_()) {
                timer_.stop();
                ++runs;
                action_();
            }
        });
        timer_.start(5);
    }
    int runs = 0;

private:
    std::function<bool()> isUp_;
    std::function<void()> action_;
    QTimer timer_;
};

// True while the dialog is shown as the modal window.
inline bool isModalUp(QWidget *dialog)
{
    return dialog->isVisible() && QApplication::activeModalWidget() == dialog;
}

// The program's three windows, created in the order of the start-up.
struct Windows {
    Windows() : aboutBox(new app::TAboutBox(&form)), hilfeBox(new app::THilfeBox(&form))
    {
        form.setSecondaryWindows(aboutBox, hilfeBox);
    }
    app::TForm1 form;
    app::TAboutBox *aboutBox;
    app::THilfeBox *hilfeBox;

    template <class T = QWidget>
    T *child(const char *name)
    {
        return form.findChild<T *>(QString::fromLatin1(name));
    }

    // Shows the main window and closes the greeting About window with its OK button.
    void showAndGreet()
    {
        WhenModal closer([this] { return isModalUp(aboutBox); }, [this] { aboutBox->OKButton()->click(); });
        form.showCentred();
        ASSERT_TRUE(waitFor([&] { return closer.runs == 1 && !aboutBox->isVisible(); }));
        ASSERT_TRUE(waitFor([&] { return form.focusWidget() == form.parts().MaskEdit1; }));
        // The offscreen platform has no window manager to give the activation
        // back to the main window when the modal window closes.
        form.activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == &form; }));
    }
};

}  // namespace apptest
