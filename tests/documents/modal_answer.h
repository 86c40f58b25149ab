#pragma once
// Answers the modal dialogs that a command opens, from inside the command's nested event loop.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace documents_test {

// Each answer gets the modal dialog that came up, in order; a dialog for which
// no answer is left is rejected and counted as unexpected.
class ModalAnswers {
public:
    using Answer = std::function<void(QDialog *)>;

    ModalAnswers()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { poll(); });
        timer_.start();
    }

    void then(Answer answer) { answers_.push_back(std::move(answer)); }
    int shown() const { return shown_; }
    int unexpected() const { return unexpected_; }
    bool allUsed() const { return answers_.empty(); }

private:
    void poll()
    {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog == last_ || !dialog->isVisible())
            return;
        last_ = dialog;
        ++shown_;
        if (answers_.empty()) {
            ++unexpected_;
            dialog->reject();
        } else {
            Answer answer = std::move(answers_.front());
            answers_.pop_front();
            answer(dialog);
        }
        // The same box object may be shown again later (the file dialogs).
        QTimer::singleShot(0, &timer_, [this] { last_ = nullptr; });
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    QDialog *last_ = nullptr;
    int shown_ = 0;
    int unexpected_ = 0;
};

// Clicks the button whose text, without the accelerator mark, is the given one.
inline bool clickButton(QDialog *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == QString(text).remove(QLatin1Char('&'))) {
            button->click();
            return true;
        }
    }
    dialog->reject();
    return false;
}

}  // namespace documents_test
