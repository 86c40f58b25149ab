#include "clipboard/edit_menu.h"

#include "clipboard/clipboard_transfer.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace clipboard {
namespace {

constexpr Qt::KeyboardModifiers kShiftAltCtrlMeta =
    Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

// The keys and the Edit items they trigger.
struct EditKey {
    Qt::Key key;
    QAction *toolkit::WindowParts::*item;
};
constexpr EditKey kEditKeys[] = {
    {Qt::Key_X, &toolkit::WindowParts::BearbeitenAusschneiden},
    {Qt::Key_C, &toolkit::WindowParts::BearbeitenKopieren},
    {Qt::Key_V, &toolkit::WindowParts::BearbeitenEinfuegen},
};

void NoteClipboardChange(toolkit::WindowParts &parts) {
    toolkit::SetStatusText(parts, kClipboardChanged);
    parts.ClipboardChanged = true;
}

}  // namespace

void BearbeitenClick(toolkit::WindowParts &parts) {
    const bool selected = parts.Memo1->SelLength() != 0;
    parts.BearbeitenAusschneiden->setEnabled(selected);
    parts.BearbeitenKopieren->setEnabled(selected);
    // The clipboard's owner is asked only when the answer matters.
    parts.BearbeitenEinfuegen->setEnabled(parts.ClipboardChanged && ClipboardHoldsText(parts));
}

void BearbeitenAusschneidenClick(toolkit::WindowParts &parts) {
    if (parts.Memo1->SelLength() == 0)
        return;
    parts.Memo1->cut();
    NoteClipboardChange(parts);
}

void BearbeitenKopierenClick(toolkit::WindowParts &parts) {
    if (parts.Memo1->SelLength() == 0)
        return;
    parts.Memo1->copy();
    NoteClipboardChange(parts);
}

void BearbeitenEinfuegenClick(toolkit::WindowParts &parts) {
    parts.Memo1->paste();
}

EditShortcuts::EditShortcuts(toolkit::WindowParts &parts, QObject *parent) : QObject(parent), parts_(parts) {
    qApp->installEventFilter(this);
}

EditShortcuts::~EditShortcuts() {
    qApp->removeEventFilter(this);
}

bool EditShortcuts::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != parts_.Window)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);

    if (type == QEvent::KeyPress) {
        // Qt delivers the key press after an accepted ShortcutOverride; a dispatched shortcut uses it up.
        if (usedKey_ != 0 && key->key() == usedKey_ && (key->modifiers() & kShiftAltCtrlMeta) == Qt::ControlModifier) {
            usedKey_ = 0;
            key->accept();
            return true;
        }
        usedKey_ = 0;
        return false;
    }

    usedKey_ = 0;
    if ((key->modifiers() & kShiftAltCtrlMeta) != Qt::ControlModifier)
        return false;
    for (const EditKey &edit : kEditKeys) {
        if (key->key() == edit.key && dispatch(parts_.*edit.item)) {
            usedKey_ = edit.key;
            key->accept();
            return true;
        }
    }
    return false;
}

bool EditShortcuts::dispatch(QAction *item) {
    if (!item->isEnabled())
        return false;
    // As if the menu were opened, then the item chosen, if it is still enabled.
    BearbeitenClick(parts_);
    if (!item->isEnabled() || !parts_.Bearbeiten->isEnabled())
        return false;
    item->trigger();
    return true;
}

}  // namespace clipboard
