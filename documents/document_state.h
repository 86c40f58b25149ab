#pragma once
// The documents room's own part of the main window: its file dialogs, the
// format of the document in the text area, the printer chosen for the run,
// its client of the print server and whether a print or a printer setup talks
// to the server. TForm1 owns one beside the window's shared parts and hands it
// to the commands of this room; no other room uses it.

#include "documents/text_files.h"

#include <QPageLayout>
#include <QString>

#include <chrono>
#include <memory>

class QFileDialog;

namespace printing {
class PrintClient;
}

namespace documents {

// The printer that every Print of the run uses, as printer setup left it.
struct PrinterChoice {
    QString printer;  // empty: the print server's default printer
    QString paper;    // the server's name for the paper; empty: the printer's own
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

struct DocumentState {
    // Out of line: only this room knows the client of the print server.
    DocumentState();
    ~DocumentState();

    // Dialogs of the window, made at their first use (not to slow the start)
    // and then living as long as the window does.
    QFileDialog *OpenDialog1 = nullptr;  // keeps the file last chosen in it, for the run
    QFileDialog *SaveDialog1 = nullptr;  // preset by Save as before each use

    PrinterChoice Printer;

    // How long the print server may give no sign of progress before a step of
    // printing ends with "Drucker antwortet nicht".
    std::chrono::milliseconds PrintServerLimit{30000};
    // The client of the print server, made at the first print or printer setup with that limit.
    std::unique_ptr<printing::PrintClient> PrintServer;

    bool PrintInProgress = false;  // a print job is being laid out or handed to the print server
    bool SetupInProgress = false;  // printer setup asks the print server for its printers

    // How the text area's document was read and how Save writes it: the program's own format until Open reads a
    // file in another. The text area takes the characters the format holds.
    TextFormat Format;
};

}  // namespace documents
