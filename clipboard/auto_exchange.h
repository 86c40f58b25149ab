#pragma once
// The automatic exchange on task switching: the copy on Alt+Tab, the load at
// the first paint after it, and the copy controls that AutoSave switches.
//
// States, kept in WindowParts: Unpainted (FirstPaint), Armed (!AutoLoadDone),
// Loaded (AutoLoadDone). Paints move Unpainted to Armed and, with AutoLoad
// checked, Armed to Loaded; Alt+Tab moves Loaded back to Armed.

#include "toolkit/focus_source.h"

#include <QObject>
#include <Qt>

#include <memory>

class QEvent;
class QRegion;
class QWidget;

namespace toolkit {
struct WindowParts;
}

namespace clipboard {

// Hints of the copy button for its two states.
inline const QString kCopyHintEnabled = QStringLiteral("Text bzw. markierten\n Text in Zwischenablage kopieren");
inline const QString kCopyHintDisabled =
    QStringLiteral("Zum Kopieren in die Zwischenablage\nerst automatisches Speichern abschalten");

// Creation handler of the main window: brings the copy controls into line with AutoSave, then reads the settings file.
void Init(toolkit::WindowParts &parts);

// Enables the copy button and menu item exactly while AutoSave is unchecked and sets the button's hint to match.
void UpdateToClipboardButton(toolkit::WindowParts &parts);

// Handler of every change of AutoSave's checked state.
void AutoSaveClick(toolkit::WindowParts &parts);

// Paint steps of the main window: skips the first paint, loads once after each Alt+Tab when AutoLoad is checked,
// and refreshes the load controls.
void FormPaint(toolkit::WindowParts &parts);

// Key handler of the main window: Tab with exactly Alt held copies the text area (AutoSave) and re-arms the load.
void FormKeyDown(toolkit::WindowParts &parts, int key, Qt::KeyboardModifiers modifiers);

// Turns the desktop's events for the main window into FormPaint and FormKeyDown calls, each run inside the guard.
//
// Its own state, apart from the exchange's flags in WindowParts, is six small
// state machines; every change of them happens in the transition functions:
//   Phase    Starting -> Running            at the window's first activation
//   Keys     Other -> AltAlone              Alt alone pressed in the main window
//            AltAlone -> Other              any other key, a click, Alt released, activation;
//                                           deactivation to another program counts as Alt+Tab first
//   Surface  Drawn -> Uncovered             shown, activated again (not in Return's sense of
//                                           Awaited), or a window of the program closing over it
//                                           (in Running only)
//            Uncovered -> Drawn             the next paint in the window
//   Return   Seen -> Awaited                activated by the X server handing the focus back at
//                                           the end of the window manager's task switcher
//            Awaited -> Seen                the window is given the focus (the user is back: as
//                                           an activation), activated otherwise, or deactivated
//   Steps    Idle -> Queued                 a paint of the window's own surface
//            Queued -> Running              the queued call: FormPaint runs (it may wait in a box)
//            Running -> RunAgain            a surface paint while FormPaint runs
//            RunAgain -> Running            FormPaint runs once more
//            Running -> Idle                FormPaint is done
//   Ahead    None -> Copied                 Alt alone pressed in the main window on a desktop
//                                           that drops a copy made once the keyboard is gone
//                                           (toolkit::dropsLateCopies): the copy of Alt+Tab is
//                                           made at once, if the clipboard's offer is at hand to
//                                           be given back without asking its owner (the
//                                           program's own, or kept by ClipboardLook::KeepOffer,
//                                           which runs whenever the program becomes active or
//                                           the clipboard changes hands while it is, after the
//                                           paint steps; with AutoSave checked)
//            Copied -> None                 the window lost the keyboard to another program (the
//                                           copy stands), or any other input showed that no task
//                                           switch follows: the kept offer, the status label,
//                                           the text area's selection and the load's arming are
//                                           given back, while the window still has the keyboard
class AutoExchange : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Starting,
        Running
    };
    enum class Keys {
        Other,
        AltAlone
    };
    enum class Surface {
        Drawn,
        Uncovered
    };
    enum class Return {
        Seen,
        Awaited
    };
    enum class Steps {
        Idle,
        Queued,
        Running,
        RunAgain
    };
    enum class Ahead {
        None,
        Copied
    };
    struct State {
        Phase phase = Phase::Starting;
        Keys keys = Keys::Other;
        Surface surface = Surface::Uncovered;  // the first show draws the surface
        Return back = Return::Seen;
        Steps steps = Steps::Idle;
        Ahead ahead = Ahead::None;
    };

    // Watches parts.Window and the application's key events; parts must outlive this object.
    AutoExchange(toolkit::WindowParts &parts, QObject *parent);
    ~AutoExchange() override;

    const State &state() const { return state_; }

    // Whether Alt alone copies ahead (from the start: where the desktop drops a late copy).
    void setCopyAhead(bool copyAhead) { copyAhead_ = copyAhead; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isMainWindowWidget(QObject *object) const;
    bool isFirstKeyReceiver(QObject *receiver) const;
    bool drawsBareSurface(const QRegion &region) const;
    bool uncovers(const QWidget *closing) const;

    // The transitions.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void otherInput();
    void mainWindowDeactivated();
    void mainWindowActivated();
    void focusChosen(unsigned window);
    void shown();
    void surfaceUncovered();
    void surfacePainted();
    void runPaintSteps();
    void offerMayHaveChanged();
    void keepOfferIfWanted();
    void copyAhead();
    void giveBack();

    struct Undo;

    toolkit::WindowParts &parts_;
    State state_;
    bool copyAhead_;
    bool keepOffer_ = false;
    std::unique_ptr<Undo> undo_;
    toolkit::FocusSource focus_{[this](unsigned window) { focusChosen(window); }};
};

}  // namespace clipboard
