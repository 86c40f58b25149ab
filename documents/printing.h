#pragma once
// Printing the text area, whole or its selection, and choosing the printer.

class QWidget;

namespace toolkit {
struct WindowParts;
}

namespace documents {

struct DocumentState;

// Creates the window's printer (the system's default printer), owned by the window.
void CreatePrinter(DocumentState &state, QWidget *window);

// Printer setup: lets the user choose the printer, paper and orientation for every later Print of this run.
void DruckDialogButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Print: after the question prints the selection of the text area, or the whole text when nothing is selected.
void DruckButtonClick(toolkit::WindowParts &parts, DocumentState &state);

}  // namespace documents
