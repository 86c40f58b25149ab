#pragma once
// The help window: a short guide in a read-only text area and an OK button.
// Only hidden between openings, so scroll position, selection and the focused
// control stay as they were left.

#include <QStringList>
#include "app/secondary_window.h"

class QPlainTextEdit;
class QPushButton;

namespace app {

class THilfeBox : public SecondaryWindow {
    Q_OBJECT
public:
    // Builds the window hidden; it is centred on the screen when first shown.
    explicit THilfeBox(QWidget *parent);

    // The 26 lines of the guide text.
    static QStringList guideLines();

    // The read-only text area holding the guide.
    QPlainTextEdit *Memo1() const { return memo_; }
    // The button that closes the window with the result OK.
    QPushButton *BitBtn1() const { return okButton_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPlainTextEdit *memo_ = nullptr;
    QPushButton *okButton_ = nullptr;
};

}  // namespace app
