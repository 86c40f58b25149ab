#pragma once
// Helpers for the main window tests: a TForm1 with its About and help windows
// as the program creates them, bounded waits, and closing modal windows.

#include <gtest/gtest.h>
#include "tests/common/modal_watch.h"

#include <QApplication>
#include <QDialog>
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
    return QTest::qWaitFor(condition, timeoutMs);
}

// Runs action once, when isUp() holds for a modal window that came up (the
// common watch polls, so it also runs inside the nested event loop of exec()); counts the runs.
class WhenModal {
public:
    WhenModal(std::function<bool()> isUp, std::function<void()> action)
        : isUp_(std::move(isUp)), action_(std::move(action))
    {
    }
    int runs = 0;

private:
    std::function<bool()> isUp_;
    std::function<void()> action_;
    modaltest::ModalWatch watch_{[this](QDialog *) {
        if (runs == 0 && isUp_()) {
            ++runs;
            action_();
        }
    }};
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
        form.setSecondaryWindows(aboutBox, [box = hilfeBox] { return box; });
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
