#include "clipboard/clipboard_transfer.h"

#include "toolkit/message_boxes.h"
#include "toolkit/number_field.h"
#include "toolkit/text_area.h"
#include "toolkit/wayland_desktop.h"
#include "toolkit/window_parts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>
#include <QWidget>

#include <utility>

namespace clipboard {
namespace {

// Whether a format of an offer holds its content: not Qt's own name for an offered picture, nor one of the X
// selection's own requests, which bridges between Wayland and X programs pass on as formats (KWin's answers
// nothing for "TARGETS").
bool IsContentFormat(const QString &format) {
    static const QStringList selectionRequests = {QStringLiteral("TARGETS"), QStringLiteral("MULTIPLE"),
                                                  QStringLiteral("TIMESTAMP"), QStringLiteral("SAVE_TARGETS")};
    return !format.startsWith(QLatin1String("application/x-qt-image")) && !selectionRequests.contains(format);
}

}  // namespace

ClipboardLook::ClipboardLook(QWidget *window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("ClipboardLook"));
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardLook::ownerChanged);
    // Coming back from another program; a box of the program closing does not count.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            Forget();
    });
    qApp->installEventFilter(this);
}

ClipboardLook &ClipboardLook::Of(const toolkit::WindowParts &parts) {
    auto *look = parts.Window->findChild<ClipboardLook *>(QStringLiteral("ClipboardLook"), Qt::FindDirectChildrenOnly);
    return look != nullptr ? *look : *new ClipboardLook(parts.Window);
}

bool ClipboardLook::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The user's input in the main window begins an action; input in a box belongs to the action that opened it.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window_)
            Forget();
        break;
    default:
        break;
    }
    return false;
}

bool ClipboardLook::HoldsText() {
    if (!holdsText_) {
        // Plain text only: QMimeData::hasText() also counts a bare list of file links.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        holdsText_ = data != nullptr && data->hasFormat(QStringLiteral("text/plain"));
    }
    return *holdsText_;
}

QString ClipboardLook::TakeText() {
    if (!HoldsText())
        return {};
    QElapsedTimer clock;
    clock.start();
    QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    if (text.isEmpty())
        holdsText_ = false;
    if ((text.isEmpty() || clock.elapsed() > kPromptAnswerMs) && kept_ == Kept::NotYet &&
        !QGuiApplication::clipboard()->ownsClipboard())
        kept_ = Kept::Not;  // asking it for the whole offer would wait again
    return text;
}

void ClipboardLook::ownerChanged() {
    Forget();
    kept_ = Kept::NotYet;
    offer_.reset();
    // A desktop's bridge between Wayland and X claims the clipboard anew when the
    // focus moves between the program's windows: while the program is active an
    // offer of the same formats is the same owner's.
    if (QGuiApplication::applicationState() != Qt::ApplicationActive)
        silentFormats_.reset();
}

void ClipboardLook::KeepOffer() {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    if (kept_ != Kept::NotYet || clipboard->ownsClipboard())
        return;
    kept_ = Kept::Not;  // unless every format arrives below
    QElapsedTimer clock;
    clock.start();
    const QMimeData *offer = clipboard->mimeData(QClipboard::Clipboard);
    const QStringList formats = offer != nullptr ? offer->formats() : QStringList();
    if (clock.elapsed() > kPromptAnswerMs) {
        holdsText_ = holdsText_.value_or(false);  // no answer to the list of formats: not asked again now
        return;
    }
    if (formats == silentFormats_)
        return;
    auto kept = std::make_unique<QMimeData>();
    qsizetype total = 0;
    for (const QString &format : formats) {
        if (!IsContentFormat(format))
            continue;
        clock.restart();
        const QByteArray bytes = offer->data(format);
        total += bytes.size();
        if (bytes.isEmpty() || clock.elapsed() > kPromptAnswerMs) {
            silentFormats_ = formats;
            return;
        }
        if (total > kKeptOfferLimit)
            return;
        kept->setData(format, bytes);
    }
    offer_ = std::move(kept);
    kept_ = Kept::Whole;
}

std::unique_ptr<QMimeData> ClipboardLook::CopyOfOffer() const {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *source = nullptr;
    if (clipboard->ownsClipboard())
        source = clipboard->mimeData(QClipboard::Clipboard);  // the program's own data: no owner to ask
    else if (kept_ == Kept::Whole)
        source = offer_.get();
    else
        return nullptr;
    auto copy = std::make_unique<QMimeData>();
    if (source != nullptr) {
        for (const QString &format : source->formats()) {
            if (IsContentFormat(format))
                copy->setData(format, source->data(format));
        }
    }
    return copy;
}

bool ClipboardHoldsText(toolkit::WindowParts &parts) {
    return ClipboardLook::Of(parts).HoldsText();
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

void LoadNumberFromClipboard(toolkit::WindowParts &parts, const std::function<void()> &beforeLoading) {
    // After a box of the program (the question before loading, the About window) the
    // clipboard is offered to the window only once the keyboard is back.
    toolkit::awaitKeyboard(parts.Window);
    // The text is fetched before anything changes: a load that gets nothing
    // (an owner that gave up in the middle) leaves the number where it was.
    QString text = ClipboardLook::Of(parts).TakeText();
    // A bridge between Wayland and X programs may offer the clipboard anew a
    // moment after the keyboard came back (KWin's to its X windows); the new
    // offer is a new owner's answer.
    if (text.isEmpty() && toolkit::awaitClipboardChange())
        text = ClipboardLook::Of(parts).TakeText();
    if (text.isEmpty()) {
        toolkit::messageBox(parts.Window, QStringLiteral("Mitteilung"),
                            QStringLiteral("Zwischenablage enthält keinen Text"), toolkit::Buttons::Ok);
        return;
    }
    if (beforeLoading)
        beforeLoading();
    parts.CurrentFileName.clear();
    parts.Memo1->SetSelStart(0);
    toolkit::SetStatusText(parts, kNumberLoaded);
    parts.ClipboardChanged = false;
    parts.MaskEdit1->clear();
    parts.MaskEdit1->paste(std::move(text));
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
    const bool holdsText = ClipboardHoldsText(parts);
    parts.FromClipBoardButton->setEnabled(holdsText);
    parts.BearbeitenFromClipboard->setEnabled(holdsText);
}

}  // namespace clipboard
