#include "toolkit/number_field.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace toolkit {

namespace {

// The text with each CR LF, CR or LF replaced by one blank, changed where it
// is: a text of a hundred megabytes is not copied for it.
QString joinLines(QString text)
{
    const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    const qsizetype from = std::find_if(text.cbegin(), text.cend(), isBreak) - text.cbegin();
    if (from == text.size())
        return text;
    QChar *data = text.data();  // no copy when the caller handed its text over
    const qsizetype size = text.size();
    qsizetype to = from;
    for (qsizetype i = from; i < size; ++i) {
        const QChar c = data[i];
        if (c == u'\r' || c == u'\n') {
            data[to++] = u' ';
            if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
                ++i;
        } else {
            data[to++] = c;
        }
    }
    text.truncate(to);
    return text;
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
            whole_.clear();
    });
}

QString NumberField::Text() const
{
    return whole_.isEmpty() ? QLineEdit::text() : whole_;
}

void NumberField::setText(QString text)
{
    text = joinLines(std::move(text));
    settingWhole_ = true;
    QLineEdit::setText(text.left(ShownLength));
    settingWhole_ = false;
    whole_ = text.size() > ShownLength ? std::move(text) : QString();
}

void NumberField::paste()
{
    if (!isReadOnly())
        paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void NumberField::paste(QString text)
{
    if (isReadOnly())
        return;
    QString clip = joinLines(std::move(text));
    if (clip.isEmpty())
        return;
    if (whole_.isEmpty() && QLineEdit::text().size() - selectedText().size() + clip.size() <= ShownLength) {
        // The ordinary way, a step of its own in the undo history.
        separateUndoStep();
        insert(clip);
        separateUndoStep();
        return;
    }
    // The text around the insertion is added to the pasted text where it is, not
    // to a copy of it: a large block grows in place.
    const QString whole = Text();
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype removed = hasSelectedText() ? selectedText().size() : 0;
    const qsizetype end = start + clip.size();
    clip.prepend(QStringView(whole).left(start));
    clip.append(QStringView(whole).mid(start + removed));
    setText(std::move(clip));
    setCursorPosition(int(qMin<qsizetype>(end, ShownLength)));
}

void NumberField::separateUndoStep()
{
    // QLineEdit begins a new step of its undo history when the caret moves, and
    // only then: an insert right after typing would be undone with the typing.
    const int length = int(QLineEdit::text().size());
    if (length == 0)
        return;
    const int cursor = cursorPosition();
    const int start = hasSelectedText() ? selectionStart() : -1;
    const int selected = int(selectedText().size());
    setCursorPosition(cursor == 0 ? 1 : 0);
    if (start < 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + selected, -selected);  // the caret at the selection's start, as it was
    else
        setSelection(start, selected);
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
