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

#include <QObject>
#include <QString>

#include <functional>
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

// The clipboard's answers within the current user action, one per main window.
class ClipboardLook : public QObject {
    Q_OBJECT
public:
    // The look of the window of parts, made at the first call.
    static ClipboardLook &Of(const toolkit::WindowParts &parts);

    // Whether the clipboard offers plain text; its owner is asked at the first call of the action.
    bool HoldsText();

    // The clipboard's text, fetched anew (once per load); empty when it holds none or its owner
    // delivered nothing, which then counts as no text for the rest of the action.
    QString TakeText();

    // Begins a new action: the next question asks the owner again.
    void Forget() { holdsText_.reset(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ClipboardLook(QWidget *window);

    QWidget *window_;
    std::optional<bool> holdsText_;
};

}  // namespace clipboard
