#pragma once
// The Edit menu: Cut, Copy and Paste on the text area, enabled when the menu
// opens, and the dispatch of their shortcuts Ctrl+X, Ctrl+C and Ctrl+V.

#include <QObject>
#include <Qt>

class QAction;
class QEvent;

namespace toolkit {
struct WindowParts;
}

namespace clipboard {

// Opening of the Edit menu: enables Cut and Copy when the text area has a selection, Paste when the
// clipboard holds text that the menu's own Cut or Copy made available.
void BearbeitenClick(toolkit::WindowParts &parts);

// Edit > Cut: moves the text area's selection to the clipboard and notes the change.
void BearbeitenAusschneidenClick(toolkit::WindowParts &parts);

// Edit > Copy: copies the text area's selection to the clipboard and notes the change.
void BearbeitenKopierenClick(toolkit::WindowParts &parts);

// Edit > Paste: inserts the clipboard text into the text area at the caret, replacing its selection.
void BearbeitenEinfuegenClick(toolkit::WindowParts &parts);

// Ctrl+X, Ctrl+C and Ctrl+V pressed anywhere in the main window trigger the Edit menu's own items, refreshed
// as when the menu opens; a disabled item leaves the key to the focused control. A filter, not a shortcut of the
// items: the number field and the text area claim these keys for their own Cut, Copy and Paste before any
// shortcut of the window is looked at.
class EditShortcuts : public QObject {
    Q_OBJECT
public:
    // Watches the application's key events; parts must outlive this object.
    EditShortcuts(toolkit::WindowParts &parts, QObject *parent);
    ~EditShortcuts() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool dispatch(QAction *item);

    toolkit::WindowParts &parts_;
    int usedKey_ = 0;  // the key press that follows a dispatched shortcut is used up
};

}  // namespace clipboard
