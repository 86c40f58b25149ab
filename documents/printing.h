#pragma once
// Printing the text area, whole or its selection, and choosing the printer.

namespace toolkit {
struct WindowParts;
}

namespace documents {

// Creates the window's printer (the system's default printer), owned by the window.
void CreatePrinter(toolkit::WindowParts &parts);

// Printer setup: lets the user choose the printer, paper and orientation for every later Print of this run.
void DruckDialogButtonClick(toolkit::WindowParts &parts);

// Print: after the question prints the selection of the text area, or the whole text when nothing is selected.
void DruckButtonClick(toolkit::WindowParts &parts);

}  // namespace documents
