#pragma once
// Printing the text area, whole or its selection, and choosing the printer.
// Every question to the print server runs off the window's thread
// (printing/print_client.h): meanwhile the window repaints and takes commands,
// and both print commands answer "Das Drucken ist im Gang".

namespace toolkit {
struct WindowParts;
}

namespace documents {

struct DocumentState;

// Printer setup: lets the user choose the printer, paper and orientation for every later Print of this run.
void DruckDialogButtonClick(toolkit::WindowParts &parts, DocumentState &state);

// Print: after the question prints the selection of the text area, or the whole text when nothing is selected.
void DruckButtonClick(toolkit::WindowParts &parts, DocumentState &state);

}  // namespace documents
