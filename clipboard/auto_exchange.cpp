#include "clipboard/auto_exchange.h"

#include "clipboard/clipboard_transfer.h"
#include "clipboard/settings.h"
#include "toolkit/error.h"
#include "toolkit/text_area.h"
#include "toolkit/wayland_desktop.h"
#include "toolkit/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaObject>
#include <QMimeData>
#include <QPaintEvent>
#include <QRegion>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

namespace clipboard {
namespace {

constexpr Qt::KeyboardModifiers kShiftAltCtrl = Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier;

}  // namespace

// What the copy ahead changed, to be given back.
struct AutoExchange::Undo {
    std::unique_ptr<QMimeData> offer;
    QString label;
    int selStart = 0;
    int selLength = 0;
    int scrolled = 0;
    bool autoLoadDone = false;
};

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

AutoExchange::AutoExchange(toolkit::WindowParts &parts, QObject *parent)
    : QObject(parent), parts_(parts), copyAhead_(toolkit::desktopDropsLateCopies()) {
    qApp->installEventFilter(this);
    // The look first: it forgets the old offer before a new one is kept.
    ClipboardLook::Of(parts_);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &AutoExchange::offerMayHaveChanged);
    connect(parts_.AutoSave, &QCheckBox::toggled, this, &AutoExchange::offerMayHaveChanged);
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
    const bool altAlone = key == Qt::Key_Alt && (modifiers & kShiftAltCtrl & ~Qt::AltModifier) == Qt::NoModifier;
    if (altAlone && state_.ahead == Ahead::Copied)
        return;  // Alt held down, repeating
    giveBack();  // any other key: no task switch follows
    toolkit::guarded(parts_.Window, [&] { FormKeyDown(parts_, key, modifiers); });
    state_.keys = altAlone ? Keys::AltAlone : Keys::Other;
    if (altAlone && copyAhead_)
        copyAhead();
}

void AutoExchange::otherInput() {
    state_.keys = Keys::Other;
    giveBack();
}

void AutoExchange::offerMayHaveChanged() {
    // A Wayland offer lists its formats with it, so the load controls follow it
    // without asking its owner; it may come after the window was drawn on activation.
    if (QGuiApplication::platformName() == QStringLiteral("wayland") && QApplication::activeWindow() != nullptr)
        RefreshLoadControls(parts_);
    // Another program's offer comes to the program while it is active (on Wayland only then).
    if (!copyAhead_ || !parts_.AutoSave->isChecked() || QApplication::activeWindow() == nullptr)
        return;
    // Read while no key waits for it, once the paint steps (a load that asks the owner first) are done.
    keepOffer_ = true;
    QMetaObject::invokeMethod(
        this, [this] { keepOfferIfWanted(); }, Qt::QueuedConnection);
}

void AutoExchange::keepOfferIfWanted() {
    if (!keepOffer_ || state_.steps != Steps::Idle || state_.surface != Surface::Drawn)
        return;  // the paint steps to come end with it
    keepOffer_ = false;
    if (QApplication::activeWindow() == nullptr)
        return;  // left meanwhile
    ClipboardLook::Of(parts_).KeepOffer();
}

void AutoExchange::copyAhead() {
    if (!parts_.AutoSave->isChecked() || parts_.Memo1->TextLength() == 0)
        return;  // Alt+Tab copies nothing
    // What is kept is given back whole; no owner is asked at a key press.
    std::unique_ptr<QMimeData> offer = ClipboardLook::Of(parts_).CopyOfOffer();
    if (!offer)
        return;  // the copy is then made when the switch is seen, which some desktops refuse
    auto undo = std::make_unique<Undo>();
    undo->offer = std::move(offer);
    undo->label = parts_.ClipboardChangedLabel->text();
    undo->selStart = parts_.Memo1->SelStart();
    undo->selLength = parts_.Memo1->SelLength();
    undo->scrolled = parts_.Memo1->verticalScrollBar()->value();
    undo->autoLoadDone = parts_.AutoLoadDone;
    undo_ = std::move(undo);
    state_.ahead = Ahead::Copied;
    toolkit::guarded(parts_.Window, [&] { FormKeyDown(parts_, Qt::Key_Tab, Qt::AltModifier); });
}

void AutoExchange::giveBack() {
    if (state_.ahead != Ahead::Copied)
        return;
    state_.ahead = Ahead::None;
    const std::unique_ptr<Undo> undo = std::move(undo_);
    toolkit::guarded(parts_.Window, [&] {
        if (undo->offer->formats().isEmpty())
            QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        else
            QGuiApplication::clipboard()->setMimeData(undo->offer.release(), QClipboard::Clipboard);
        toolkit::SetStatusText(parts_, undo->label);
        parts_.Memo1->SetSelStart(undo->selStart);
        parts_.Memo1->SetSelLength(undo->selLength);
        parts_.Memo1->verticalScrollBar()->setValue(undo->scrolled);
        parts_.AutoLoadDone = undo->autoLoadDone;
    });
}

void AutoExchange::mainWindowDeactivated() {
    // The window manager takes Alt+Tab: Alt alone went down in the main window and
    // then the program as a whole lost activation (not to one of its own boxes).
    const bool taskSwitch = state_.keys == Keys::AltAlone && QApplication::activeWindow() == nullptr;
    state_.keys = Keys::Other;
    state_.back = Return::Seen;
    if (state_.ahead == Ahead::Copied) {
        if (!taskSwitch) {
            giveBack();  // to a window of the program's own
            return;
        }
        state_.ahead = Ahead::None;  // the copy made ahead is the copy of the switch
        undo_.reset();
        return;
    }
    if (taskSwitch)
        toolkit::guarded(parts_.Window, [&] { FormKeyDown(parts_, Qt::Key_Tab, Qt::AltModifier); });
}

void AutoExchange::mainWindowActivated() {
    // The release of Alt after a task switch never reaches the program.
    state_.keys = Keys::Other;
    giveBack();
    offerMayHaveChanged();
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
    keepOfferIfWanted();
}

}  // namespace clipboard
