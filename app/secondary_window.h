#pragma once
// A window of the program shown only modally and only hidden between uses:
// centred on the screen the first time, afterwards where it was closed; it has
// no cancel button, so Esc closes nothing.

#include <QDialog>

namespace app {

class SecondaryWindow : public QDialog {
    Q_OBJECT
public:
    // Builds the window hidden, owned by parent.
    explicit SecondaryWindow(QWidget *parent) : QDialog(parent) {}

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool shownBefore_ = false;
};

}  // namespace app
