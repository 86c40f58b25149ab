#pragma once
// Moving text between the main window and the system clipboard, the status
// label, and the enabling of the two controls that load from the clipboard.
//
// The clipboard's owner is another program, which may answer slowly or not at
// all, and each question to it waits up to 5 s for the answer. So within one
// user action (a load with its question and its message, a paint that
// refreshes both load controls, the paints that closing its boxes causes) the
// owner is asked at most once whether it offers text, and the text is fetched
// at most once: asking again in the same moment cannot give another answer.
// A new action begins with the next key press or click in the main window,
// when the user comes back from another program, and whenever the clipboard
// changes hands.

#include <QMimeData>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QWidget;

namespace toolkit {
struct WindowParts;
}

namespace clipboard {

// Status label texts that the clipboard commands set.
inline const QString kTextCopied = QStringLiteral("Text in Zwischenablage kopiert");
inline const QString kNumberLoaded = QStringLiteral("   ");
inline const QString kClipboardChanged = QStringLiteral("Zwischenablage wurde verändert");

// Whether the system clipboard offers plain text, as its owner answered within the current user action.
bool ClipboardHoldsText(toolkit::WindowParts &parts);

// Copies the selection of the text area, or its whole text when nothing is selected, and sets the status label.
void CopyTextToClipboard(toolkit::WindowParts &parts);

// Replaces the number field's content with the clipboard text. When no text arrives (none on the
// clipboard, or its owner delivered nothing), tells the user so and changes nothing. beforeLoading
// runs once the text is there, before anything changes.
void LoadNumberFromClipboard(toolkit::WindowParts &parts, const std::function<void()> &beforeLoading = {});

// Command "copy to clipboard": copies the text area, then refreshes the load controls.
void ToClipBoardButtonClick(toolkit::WindowParts &parts);

// Command "load from clipboard": asks before a non-empty number field is replaced, then loads.
void FromClipBoardButtonClick(toolkit::WindowParts &parts);

// Enables the load button and the load menu item exactly when the clipboard holds text.
void RefreshLoadControls(toolkit::WindowParts &parts);

// The clipboard's answers within the current user action, one per main window;
// and, where a task switch takes the keyboard before the program can copy (see
// AutoExchange), what another program's clipboard offered, kept so that it can
// be put back without asking its owner at a key press.
class ClipboardLook : public QObject {
    Q_OBJECT
public:
    // More than this many bytes of an offer are not kept.
    static constexpr qsizetype kKeptOfferLimit = 16 * 1024 * 1024;
    // An owner that takes longer than this for one answer is not asked for more in the same moment.
    static constexpr int kPromptAnswerMs = 250;

    // The look of the window of parts, made at the first call.
    static ClipboardLook &Of(const toolkit::WindowParts &parts);

    // Whether the clipboard offers plain text; its owner is asked at the first call of the action.
    bool HoldsText();

    // The clipboard's text, fetched anew (once per load); empty when it holds none or its owner
    // delivered nothing, which then counts as no text for the rest of the action.
    QString TakeText();

    // Begins a new action: the next question asks the owner again.
    void Forget() { holdsText_.reset(); }

    // Reads every format that another program's clipboard offers and keeps a copy, once for each time the
    // clipboard changes hands. Nothing is read from an owner that already answered late or delivered nothing
    // since then (a load in the same moment counts; while the program stays active, an offer of the same
    // formats counts as the same owner's), and reading stops at the first format that arrives late or empty,
    // or beyond kKeptOfferLimit bytes: such an offer is not kept.
    void KeepOffer();

    // A copy of every format on the clipboard, made without asking any owner: the program's own offer, or
    // another program's as KeepOffer kept it; null when neither is at hand. An empty clipboard copies as no format.
    std::unique_ptr<QMimeData> CopyOfOffer() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ClipboardLook(QWidget *window);
    void ownerChanged();

    enum class Kept {
        NotYet,  // not read since the clipboard changed hands
        Whole,   // offer_ holds every format
        Not      // its owner answered late or not at all, or it offered too much
    };

    QWidget *window_;
    std::optional<bool> holdsText_;
    Kept kept_ = Kept::NotYet;
    std::unique_ptr<QMimeData> offer_;
    // The formats of the last offer whose owner answered late or not at all, since the program became active.
    std::optional<QStringList> silentFormats_;
};

}  // namespace clipboard
