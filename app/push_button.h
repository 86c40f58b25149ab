#pragma once
// A push button of a plain window: never a default button, but clicked by
// Space (as any Qt button) and also by Enter or Return while it has the focus.

#include <QPushButton>

namespace app {

class PushButton : public QPushButton {
    Q_OBJECT
public:
    // A button with the caption text, neither default nor auto-default.
    explicit PushButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

}  // namespace app
