#include "clipboard/auto_exchange.h"

#include "clipboard/clipboard_transfer.h"
#include "clipboard/settings.h"
#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPaintEvent>
#include <QRegion>
#include <QToolButton>
#include <QWidget>

namespace clipboard {
namespace {

constexpr Qt::KeyboardModifiers kShiftAltCtrl = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;

}  // namespace

void Init(toolkit::WindowParts &parts) {
    UpdateToClipboardButton(parts);
    ReadClipboardSettings(parts);
}

void UpdateToClipboardButton(toolkit::WindowParts &parts) {
    parts.ToClipBoardButton->setEnabled(!parts.AutoSave->isChecked());
    parts.BearbeitenToClipboard->setEnabled(parts.ToClipBoardButton->isEnabled());
    parts.ToClipBoardButton->setToolTip(parts.ToClipBoardButton->isEnabled() ? kCopyHintEnabled : kCopyHintDisabled);
}

void AutoSaveClick(toolkit::WindowParts &parts) {
    UpdateToClipboardButton(parts);
}

void FormPaint(toolkit::WindowParts &parts) {
    if (parts.FirstPaint) {
        parts.FirstPaint = false;
    } else if (parts.AutoLoad->isChecked() && !parts.AutoLoadDone) {
        // The text area is emptied only for a text that replaces the number: a
        // clipboard without text (another program copied a picture) loses nothing.
        LoadNumberFromClipboard(parts, [&] { parts.Memo1->clear(); });
        parts.AutoLoadDone = true;
    }
    RefreshLoadControls(parts);
}

void FormKeyDown(toolkit::WindowParts &parts, int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_Tab || (modifiers & kShiftAltCtrl) != Qt::AltModifier)
        return;
    if (parts.AutoSave->isChecked())
        CopyTextToClipboard(parts);
    parts.AutoLoadDone = false;
}

AutoExchange::AutoExchange(toolkit::WindowParts &parts, QObject *parent) : QObject(parent), parts_(parts) {
    qApp->installEventFilter(this);
}

AutoExchange::~AutoExchange() {
    qApp->removeEventFilter(this);
}

bool AutoExchange::isMainWindowWidget(QObject *object) const {
    return object->isWidgetType() && static_cast<QWidget *>(object)->window() == parts_.Window;
}

bool AutoExchange::isFirstKeyReceiver(QObject *receiver) const {
    // A key event travels from the focused control up to the window; count it once, at its first receiver.
    const QWidget *focus = QApplication::focusWidget();
    if (focus != nullptr && focus->window() == parts_.Window)
        return receiver == focus;
    return receiver == parts_.Window;
}

bool AutoExchange::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isMainWindowWidget(watched)) {
            if (isFirstKeyReceiver(watched)) {
                const auto *key = static_cast<QKeyEvent *>(event);
                keyPressed(key->key(), key->modifiers());
            }
        } else if (watched->isWidgetType()) {
            otherInput();  // a key in another of the program's windows
        }
        break;
    case QEvent::ShortcutOverride:
        // Alt with a menu letter opens the menu without the letter arriving as a key press.
        if (watched->isWidgetType() && static_cast<QKeyEvent *>(event)->key() != Qt::Key_Alt)
            otherInput();
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            otherInput();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        otherInput();
        break;
    case QEvent::WindowActivate:
        if (watched == parts_.Window)
            mainWindowActivated();
        break;
    case QEvent::WindowDeactivate:
        if (watched == parts_.Window)
            mainWindowDeactivated();
        break;
    case QEvent::Show:
        if (watched == parts_.Window)
            shown();
        break;
    case QEvent::Hide:
        // A menu, tool tip, box or dialog of the program that closes over the
        // window uncovers it; with a compositing window manager nothing else says so.
        if (watched != parts_.Window && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow() &&
            uncovers(static_cast<QWidget *>(watched)))
            surfaceUncovered();
        break;
    case QEvent::Paint:
        if (isMainWindowWidget(watched) &&
            (state_.surface == Surface::Uncovered ||
             (watched == parts_.Window && drawsBareSurface(static_cast<QPaintEvent *>(event)->region()))))
            surfacePainted();
        break;
    default:
        break;
    }
    return false;
}

bool AutoExchange::drawsBareSurface(const QRegion &region) const {
    // A control that repaints over a see-through area makes the window paint behind it;
    // only a region that reaches the background between the controls is the window's own.
    QRegion bare = region;
    for (QObject *child : parts_.Window->children()) {
        if (child->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(child);
            if (!widget->isWindow() && widget->isVisible())
                bare -= widget->geometry();
        }
    }
    return !bare.isEmpty();
}

bool AutoExchange::uncovers(const QWidget *closing) const {
    if (!parts_.Window->isVisible() || parts_.Window->isMinimized())
        return false;
    // What it covered of the window, less what other windows of the program still cover.
    QRegion uncovered = QRegion(closing->frameGeometry()) & parts_.Window->frameGeometry();
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != closing && other != parts_.Window && other->isVisible())
            uncovered -= other->frameGeometry();
    }
    return !uncovered.isEmpty();
}

void AutoExchange::keyPressed(int key, Qt::KeyboardModifiers modifiers) {
    toolkit::guarded(parts_.Window, [&] { FormKeyDown(parts_, key, modifiers); });
    const bool altAlone = key == Qt::Key_Alt && (modifiers & kShiftAltCtrl & ~Qt::AltModifier) == Qt::NoModifier;
    state_.keys = altAlone ? Keys::AltAlone : Keys::Other;
}

void AutoExchange::otherInput() {
    state_.keys = Keys::Other;
}

void AutoExchange::mainWindowDeactivated() {
    // The window manager takes Alt+Tab: Alt alone went down in the main window and
    // then the program as a whole lost activation (not to one of its own boxes).
    const bool taskSwitch = state_.keys == Keys::AltAlone && QApplication::activeWindow() == nullptr;
    state_.keys = Keys::Other;
    state_.back = Return::Seen;
    if (taskSwitch)
        toolkit::guarded(parts_.Window, [&] { FormKeyDown(parts_, Qt::Key_Tab, Qt::AltModifier); });
}

void AutoExchange::mainWindowActivated() {
    // The release of Alt after a task switch never reaches the program.
    state_.keys = Keys::Other;
    if (state_.phase == Phase::Starting) {
        state_.phase = Phase::Running;
        return;
    }
    // The X server hands the focus back for a moment when the window manager's
    // task switcher lets go of the keyboard, before the chosen window gets it:
    // the user has not come back yet.
    if (focus_.endedAGrab()) {
        state_.back = Return::Awaited;
        return;
    }
    state_.back = Return::Seen;
    // Coming back, the window redraws its own surface, as it would once uncovered.
    surfaceUncovered();
}

void AutoExchange::focusChosen(unsigned window) {
    // A return soon after the focus was handed back: Qt still counts the window
    // as active and reports no activation.
    if (state_.back != Return::Awaited || parts_.Window->internalWinId() != window)
        return;
    state_.back = Return::Seen;
    state_.keys = Keys::Other;
    surfaceUncovered();
}

void AutoExchange::shown() {
    state_.surface = Surface::Uncovered;
}

void AutoExchange::surfaceUncovered() {
    if (state_.phase == Phase::Starting)
        return;  // the first show paints the surface anyway
    state_.surface = Surface::Uncovered;
    parts_.Window->update();
}

void AutoExchange::surfacePainted() {
    state_.surface = Surface::Drawn;
    switch (state_.steps) {
    case Steps::Idle:
        // The steps may open a message box, so they run after the paint, not inside it.
        state_.steps = Steps::Queued;
        QMetaObject::invokeMethod(
            this, [this] { runPaintSteps(); }, Qt::QueuedConnection);
        break;
    case Steps::Queued:
    case Steps::RunAgain:
        break;  // one run to come covers this paint too
    case Steps::Running:
        state_.steps = Steps::RunAgain;
        break;
    }
}

void AutoExchange::runPaintSteps() {
    do {
        state_.steps = Steps::Running;
        toolkit::guarded(parts_.Window, [this] { FormPaint(parts_); });
    } while (state_.steps == Steps::RunAgain);
    state_.steps = Steps::Idle;
}

}  // namespace clipboard
