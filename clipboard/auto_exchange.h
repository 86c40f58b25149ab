#pragma once
// The automatic exchange on task switching: the copy on Alt+Tab, the load at
// the first paint after it, and the copy controls that AutoSave switches.
//
// States, kept in WindowParts: Unpainted (FirstPaint), Armed (!AutoLoadDone),
// Loaded (AutoLoadDone). Paints move Unpainted to Armed and, with AutoLoad
// checked, Armed to Loaded; Alt+Tab moves Loaded back to Armed.

#include <QObject>
#include <Qt>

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
class AutoExchange : public QObject {
    Q_OBJECT
public:
    // Watches parts.Window and the application's key events; parts must outlive this object.
    AutoExchange(toolkit::WindowParts &parts, QObject *parent);
    ~AutoExchange() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isMainWindowWidget(QObject *object) const;
    bool isFirstKeyReceiver(QObject *receiver) const;
    bool drawsBareSurface(const QRegion &region) const;
    bool uncovers(const QWidget *closing) const;
    void surfaceUncovered();
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void mainWindowDeactivated();
    void mainWindowActivated();
    void surfacePainted();
    void runPaintSteps();

    toolkit::WindowParts &parts_;
    bool altAlone_ = false;         // Alt went down in the main window and no other key since
    bool activatedBefore_ = false;  // the first activation at start-up needs no repaint
    bool surfacePending_ = true;    // the next paint in the window (first show, return) draws its own surface
    bool paintStepsQueued_ = false;
    bool inPaintSteps_ = false;     // the paint steps may wait in a message box
    bool paintAgain_ = false;       // a surface paint came while the paint steps were running
};

}  // namespace clipboard
