#pragma once
// The program's modal boxes: the plain system message box (no icon) and the
// message dialog with German title, icon and button labels.

#include <QString>

class QWidget;

namespace toolkit {

enum class Buttons {
    Ok,
    OkCancel
};

// Application-modal box with caption, text and no icon; true when closed by OK.
bool messageBox(QWidget *parent, const QString &caption, const QString &text, Buttons buttons);

// "Bestätigen" dialog with question icon and the buttons "&OK" and "&Abbruch"; true on OK.
bool confirmDialog(QWidget *parent, const QString &text);

// "Warnung" dialog with exclamation icon and the button "&OK".
void warningDialog(QWidget *parent, const QString &text);

}  // namespace toolkit
