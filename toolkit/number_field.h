#pragma once
// The number field: a single-line edit that selects all of its text when the
// focus comes from another control of the window (Tab, Shift+Tab, a command),
// but not on a mouse click or when the whole window is activated again.
// It is one line: however a text gets in (typed, pasted, dropped, set), each
// CR LF, CR or LF becomes one blank, so what it shows is what it holds.

#include <QLineEdit>

namespace toolkit {

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The field had the focus when the window (or a menu) took it away.
    bool heldFocusWhenLeft_ = false;
};

}  // namespace toolkit
