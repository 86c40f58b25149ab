#pragma once
// Moving text between the main window and the system clipboard, the status
// label, and the enabling of the two controls that load from the clipboard.

#include <QString>

namespace toolkit {
struct WindowParts;
}

namespace clipboard {

// Status label texts that the clipboard commands set.
inline const QString kTextCopied = QStringLiteral("Text in Zwischenablage kopiert");
inline const QString kNumberLoaded = QStringLiteral("   ");
inline const QString kClipboardChanged = QStringLiteral("Zwischenablage wurde verändert");

// Whether the system clipboard currently offers plain text; asked anew at every call.
bool ClipboardHoldsText();

// Copies the selection of the text area, or its whole text when nothing is selected, and sets the status label.
void CopyTextToClipboard(toolkit::WindowParts &parts);

// Replaces the number field's content with the clipboard text, or tells the user that the clipboard holds none.
void LoadNumberFromClipboard(toolkit::WindowParts &parts);

// Command "copy to clipboard": copies the text area, then refreshes the load controls.
void ToClipBoardButtonClick(toolkit::WindowParts &parts);

// Command "load from clipboard": asks before a non-empty number field is replaced, then loads.
void FromClipBoardButtonClick(toolkit::WindowParts &parts);

// Enables the load button, then the load menu item, each exactly when the clipboard holds text.
void RefreshLoadControls(toolkit::WindowParts &parts);

}  // namespace clipboard
