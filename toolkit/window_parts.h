#pragma once
// The main window's shared state: the controls that several rooms act on, the
// fields they read or set, and the three flags of the window's exchange with
// the clipboard. TForm1 creates and owns one per window and hands it by
// reference to the routines of clipboard/ and documents/. What only one room
// uses stays in that room: the window keeps its own speed buttons, the
// documents room its dialogs, printer and print flag.

#include <QString>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;

namespace toolkit {

class NumberField;
class TextArea;

struct WindowParts {
    QWidget *Window = nullptr;  // the main window: parent of boxes, title, cursor

    TextArea *Memo1 = nullptr;
    NumberField *MaskEdit1 = nullptr;
    QCheckBox *AutoLoad = nullptr;
    QCheckBox *AutoSave = nullptr;
    QLabel *ClipboardChangedLabel = nullptr;

    // Speed buttons of the clipboard commands.
    QToolButton *FromClipBoardButton = nullptr;
    QToolButton *ToClipBoardButton = nullptr;

    // Edit menu and its items.
    QMenu *Bearbeiten = nullptr;
    QAction *BearbeitenAusschneiden = nullptr;
    QAction *BearbeitenKopieren = nullptr;
    QAction *BearbeitenEinfuegen = nullptr;
    QAction *BearbeitenFromClipboard = nullptr;
    QAction *BearbeitenToClipboard = nullptr;

    // Full name under which the text was last saved through Save as; empty when
    // the text counts as not saved under any name.
    QString CurrentFileName;

    bool FirstPaint = true;         // the first paint after start-up is skipped
    bool AutoLoadDone = false;      // the clipboard was loaded since the last Alt+Tab
    bool ClipboardChanged = false;  // Cut or Copy put text on the clipboard; enables Paste
};

// Sets the status label's text and fits the label to it, so that the whole text shows.
void SetStatusText(WindowParts &parts, const QString &text);

}  // namespace toolkit
