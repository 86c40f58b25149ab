#include "clipboard/clipboard_transfer.h"

#include "toolkit/message_boxes.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"
#include "toolkit/window_parts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

namespace clipboard {

bool ClipboardHoldsText() {
    // Plain text only: QMimeData::hasText() also counts a bare list of file links.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data != nullptr && data->hasFormat(QStringLiteral("text/plain"));
}

void CopyTextToClipboard(toolkit::WindowParts &parts) {
    toolkit::TextArea &memo = *parts.Memo1;
    if (memo.TextLength() == 0)
        return;
    if (memo.SelLength() == 0)
        memo.selectAll();
    memo.copy();
    // A selection of the whole text is removed, leaving the caret at the start;
    // a partial selection stays for the user.
    if (memo.SelLength() == memo.TextLength())
        memo.SetSelStart(0);
    toolkit::SetStatusText(parts, kTextCopied);
}

void LoadNumberFromClipboard(toolkit::WindowParts &parts) {
    if (!ClipboardHoldsText()) {
        toolkit::messageBox(parts.Window, QStringLiteral("Mitteilung"),
                            QStringLiteral("Zwischenablage enthält keinen Text"), toolkit::Buttons::Ok);
        return;
    }
    parts.CurrentFileName.clear();
    parts.Memo1->SetSelStart(0);
    toolkit::SetStatusText(parts, kNumberLoaded);
    parts.ClipboardChanged = false;
    parts.MaskEdit1->clear();
    parts.MaskEdit1->paste();
}

void ToClipBoardButtonClick(toolkit::WindowParts &parts) {
    CopyTextToClipboard(parts);
    RefreshLoadControls(parts);
}

void FromClipBoardButtonClick(toolkit::WindowParts &parts) {
    if (!parts.MaskEdit1->Text().isEmpty() &&
        !toolkit::messageBox(parts.Window, QStringLiteral("Aus Zwischenablage laden"),
                             QStringLiteral("Die augenblickliche Zahl geht verloren!\nTrotzdem laden?"),
                             toolkit::Buttons::OkCancel))
        return;
    LoadNumberFromClipboard(parts);
}

void RefreshLoadControls(toolkit::WindowParts &parts) {
    parts.FromClipBoardButton->setEnabled(ClipboardHoldsText());
    parts.BearbeitenFromClipboard->setEnabled(ClipboardHoldsText());
}

}  // namespace clipboard
