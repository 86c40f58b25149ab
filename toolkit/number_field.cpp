#include "toolkit/number_field.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

namespace toolkit {

namespace {

// The text with each CR LF, CR or LF replaced by one blank.
QString joinLines(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            result += u' ';
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            result += c;
        }
    }
    return result;
}

// QLineEdit runs its validator on every change of its text, also on setText()
// and paste(); this one accepts everything and only joins the lines.
class OneLine : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        if (!input.contains(u'\r') && !input.contains(u'\n'))
            return Acceptable;
        const QString before = joinLines(input.left(position));
        input = joinLines(input);
        position = int(before.size());
        return Acceptable;
    }
};

}  // namespace

NumberField::NumberField(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(ShownLength);
    setValidator(new OneLine(this));
    // Any change but our own replaces the shown part: the unseen rest goes with it.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingWhole_)
            unseen_.clear();
    });
}

QString NumberField::Text() const
{
    return QLineEdit::text() + unseen_;
}

void NumberField::setText(const QString &text)
{
    const QString whole = joinLines(text);
    settingWhole_ = true;
    QLineEdit::setText(whole.left(ShownLength));
    settingWhole_ = false;
    unseen_ = whole.mid(ShownLength);
}

void NumberField::paste()
{
    if (isReadOnly())
        return;
    const QString clip = joinLines(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    if (clip.isEmpty())
        return;
    const QString whole = Text();
    if (unseen_.isEmpty() && whole.size() - selectedText().size() + clip.size() <= ShownLength) {
        QLineEdit::paste();  // the ordinary way, with undo
        return;
    }
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = hasSelectedText() ? selectedText().size() : 0;
    setText(whole.left(start) + clip + whole.mid(start + removed));
    setCursorPosition(int(qMin<qsizetype>(start + clip.size(), ShownLength)));
}

void NumberField::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Paste) {
        paste();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    bool fromOtherControl = false;
    switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
        fromOtherControl = true;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // The window (or a menu) gave the focus back: it comes from another control
        // only when the field was not the one holding it when the window lost it,
        // that is when a command moved the focus here while the window was inactive.
        fromOtherControl = !heldFocusWhenLeft_;
        break;
    default:  // a mouse click places the caret itself
        break;
    }
    heldFocusWhenLeft_ = false;
    if (fromOtherControl)
        selectAll();
}

void NumberField::focusOutEvent(QFocusEvent *event)
{
    heldFocusWhenLeft_ = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

}  // namespace toolkit
