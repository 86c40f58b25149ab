#pragma once
// The documents room's own part of the main window: its file dialogs, the
// format of the document in the text area, its printer and whether a print
// job runs. TForm1 owns one beside the window's shared parts and hands it to
// the commands of this room; no other room uses it.

#include "documents/text_files.h"

class QFileDialog;
class QPrinter;

namespace documents {

struct DocumentState {
    // Dialogs of the window, made at their first use (not to slow the start)
    // and then living as long as the window does.
    QFileDialog *OpenDialog1 = nullptr;  // keeps the file last chosen in it, for the run
    QFileDialog *SaveDialog1 = nullptr;  // preset by Save as before each use
    QPrinter *Printer = nullptr;         // the printer chosen by printer setup, for the run; the default one until then

    bool PrintInProgress = false;  // a print job is being sent to the printer

    // How the text area's document was read and how Save writes it: the program's own format until Open reads a
    // file in another. The text area takes the characters the format holds.
    TextFormat Format;
};

}  // namespace documents
