#pragma once
// The one way the tests answer modal windows: a timer that polls, also inside
// the nested event loop of exec(), and hands every modal dialog that comes up
// to a handler once, which looks at it and closes it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace modaltest {

class ModalWatch : public QObject {
public:
    // handler gets each modal dialog once, as it comes up, and should close it.
    explicit ModalWatch(std::function<void(QDialog *)> handler, QObject *parent = nullptr)
        : QObject(parent), handler_(std::move(handler)) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    // Number of dialogs handed over so far.
    int seen() const { return seen_; }

    void stop() { timer_.stop(); }

private:
    void poll() {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == last_ || !dialog->isVisible())
            return;
        last_ = dialog;
        ++seen_;
        handler_(dialog);
        // The same dialog object may come up again later (the file dialogs, the About window).
        QTimer::singleShot(0, this, [this] { last_ = nullptr; });
    }

    std::function<void(QDialog *)> handler_;
    QTimer timer_;
    QDialog *last_ = nullptr;
    int seen_ = 0;
};

// Clicks the button whose text, without the accelerator mark, is the given one; rejects the dialog when none is.
inline bool clickButton(QDialog *dialog, const QString &text) {
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == QString(text).remove(QLatin1Char('&'))) {
            button->click();
            return true;
        }
    }
    dialog->reject();
    return false;
}

}  // namespace modaltest
