#pragma once
// The main window's shared state: the controls that several rooms act on and
// the fields and flags they read or set. TForm1 creates and owns one per window
// and hands it by reference to the routines of clipboard/ and documents/.

#include <QString>

class QAction;
class QCheckBox;
class QFileDialog;
class QLabel;
class QMenu;
class QPrinter;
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

    // Speed buttons.
    QToolButton *LoadButton = nullptr;
    QToolButton *SaveButton = nullptr;
    QToolButton *DruckDialogButton = nullptr;
    QToolButton *DruckButton = nullptr;
    QToolButton *LoeschenButton = nullptr;
    QToolButton *FromClipBoardButton = nullptr;
    QToolButton *ToClipBoardButton = nullptr;

    // Edit menu and its items.
    QMenu *Bearbeiten = nullptr;
    QAction *BearbeitenAusschneiden = nullptr;
    QAction *BearbeitenKopieren = nullptr;
    QAction *BearbeitenEinfuegen = nullptr;
    QAction *BearbeitenFromClipboard = nullptr;
    QAction *BearbeitenToClipboard = nullptr;

    // Dialogs of the window, created with it and living as long as it does.
    QFileDialog *OpenDialog1 = nullptr;
    QFileDialog *SaveDialog1 = nullptr;
    QPrinter *Printer = nullptr;  // the printer chosen by printer setup, for this run

    // Full name under which the text was last saved through Save as; empty when
    // the text counts as not saved under any name.
    QString CurrentFileName;

    bool FirstPaint = true;         // the first paint after start-up is skipped
    bool AutoLoadDone = false;      // the clipboard was loaded since the last Alt+Tab
    bool ClipboardChanged = false;  // Cut or Copy put text on the clipboard; enables Paste
    bool PrintInProgress = false;   // a print job is being sent to the printer
};

// Sets the status label's text and fits the label to it, so that the whole text shows.
void SetStatusText(WindowParts &parts, const QString &text);

}  // namespace toolkit
