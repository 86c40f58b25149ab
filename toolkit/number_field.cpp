#include "number_field.h"

#include <QFocusEvent>

namespace toolkit {

NumberField::NumberField(QWidget *parent) : QLineEdit(parent)
{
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
    heldFocusWhenLeft_ = event->reason() == Qt::ActiveWindowFocusReason
                         || event->reason() == Qt::PopupFocusReason;
    QLineEdit::focusOutEvent(event);
}

}  // namespace toolkit
