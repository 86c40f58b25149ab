#pragma once
// The number field: a single-line edit that selects all of its text when the
// focus comes from another control of the window (Tab, Shift+Tab, a command),
// but not on a mouse click or when the whole window is activated again.
// It is one line: however a text gets in (typed, pasted, dropped, set), each
// CR LF, CR or LF becomes one blank, so what it shows is what it holds.
//
// It has no length limit, but QLineEdit lays out and measures its whole text
// at every change and paint, which takes seconds and hundreds of megabytes for
// a text of millions of characters. So the field shows at most ShownLength
// characters of a longer text (set, or pasted from the clipboard) and keeps
// the whole text beside them, without a copy of its own: Text() is the whole
// text. An edit by the user replaces the shown part and drops the unseen rest.

#include <QLineEdit>

namespace toolkit {

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(QWidget *parent = nullptr);

    // Most characters the field lays out and shows.
    static constexpr int ShownLength = 32767;

    // The whole text, also the part beyond ShownLength.
    QString Text() const;

    // Replaces the whole text (QLineEdit::setText keeps at most ShownLength characters).
    void setText(QString text);

    // Inserts the clipboard text whole at the caret, replacing the selection.
    void paste();

    // Inserts text whole at the caret as a paste does, replacing the selection; a long text is taken over without a copy.
    void paste(QString text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void separateUndoStep();

    // The whole of a text longer than what the field shows; empty for a short one.
    QString whole_;
    bool settingWhole_ = false;

    // The field had the focus when the window (or a menu) took it away.
    bool heldFocusWhenLeft_ = false;
};

}  // namespace toolkit
