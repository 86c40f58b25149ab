#pragma once
// Answers the modal dialogs that a command opens, in order, from inside the command's nested event loop.

#include "tests/common/modal_watch.h"

#include <deque>
#include <functional>

namespace documents_test {

using modaltest::clickButton;

// Each answer gets the modal dialog that came up, in order; a dialog for which
// no answer is left is rejected and counted as unexpected.
class ModalAnswers {
public:
    using Answer = std::function<void(QDialog *)>;

    void then(Answer answer) { answers_.push_back(std::move(answer)); }
    int shown() const { return watch_.seen(); }
    int unexpected() const { return unexpected_; }
    bool allUsed() const { return answers_.empty(); }

private:
    void answer(QDialog *dialog)
    {
        if (answers_.empty()) {
            ++unexpected_;
            dialog->reject();
            return;
        }
        Answer next = std::move(answers_.front());
        answers_.pop_front();
        next(dialog);
    }

    std::deque<Answer> answers_;
    int unexpected_ = 0;
    modaltest::ModalWatch watch_{[this](QDialog *dialog) { answer(dialog); }};
};

}  // namespace documents_test
