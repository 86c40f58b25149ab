#pragma once
// Where the program's keyboard focus comes from, as the X server tells it.
//
// A window manager's task switcher (Alt+Tab) grabs the keyboard; when it lets
// go, the X server hands the focus back for a moment to the window that had
// it, before the window manager gives it to the window the user chose. Qt
// reports that moment as an activation like any other, and when the user then
// comes back within Qt's grace time for focus changes, it reports nothing at
// all: the window is still active in its view.

#include <QAbstractNativeEventFilter>

#include <functional>

namespace toolkit {

class FocusSource : public QAbstractNativeEventFilter {
public:
    // Watches the application's native events while it lives; focusChosen runs
    // with the X window id whenever a window of the program is given the focus
    // (not handed it back at the end of a grab).
    explicit FocusSource(std::function<void(unsigned window)> focusChosen);
    ~FocusSource() override;
    FocusSource(const FocusSource &) = delete;
    FocusSource &operator=(const FocusSource &) = delete;

    // True when the latest focus the program gained was the end of a keyboard
    // grab; false after any other gain, and on platforms other than X11.
    bool endedAGrab() const { return endedAGrab_; }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    std::function<void(unsigned window)> focusChosen_;
    bool endedAGrab_ = false;
};

}  // namespace toolkit
