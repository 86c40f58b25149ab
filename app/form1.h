#pragma once
// The main window "Zahlen in Wortschreibweise".
//
// TForm1 builds its controls, speed bar, menu and dialogs in code from the
// tables of layout.h and takes each control it keeps into a typed member once
// (a name missing from the tables ends the start-up with that name). It owns
// the window's shared state (toolkit::WindowParts), the documents room's state
// (documents::DocumentState), the wording state and the random generator, and
// wires every event to a handler. Each handler is one delegation into the engine or the rooms that
// hold the behaviour, run inside toolkit::guarded so that an error ends the
// handler only and is shown in the error box.

#include <QMainWindow>
#include <functional>

#include "documents/document_state.h"
#include "number/number_words.h"
#include "number/random_number.h"
#include "toolkit/window_parts.h"

class QAction;
class QFrame;
class QPushButton;
class QToolButton;

namespace app {

class TAboutBox;
class THilfeBox;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window hidden, then runs the creation handler Init.
    TForm1();
    ~TForm1() override;

    // Hands over the About window, made after this window, and how to make the
    // help window, which is then made at its first opening and kept for the rest
    // of the run: the start does not wait for a window that most runs never open.
    void setSecondaryWindows(TAboutBox *aboutBox, std::function<THilfeBox *()> makeHilfeBox);

    // The window's shared state, for the rooms that act on its controls.
    toolkit::WindowParts &parts() { return parts_; }

    // Shows the window centred on the screen.
    void showCentred();

    // First activation: the About window, then the number field selected and the text area emptied.
    void FormActivate();
    // Converts the text of the number field into the text area.
    void UmwandelnButtonClick();
    // Puts a random sample number into the number field.
    void BuZufallClick();
    // File > Beenden: closes the window, which ends the program.
    void DateiBeendenClick();
    // Help > Kurzanleitung: shows the help window modally.
    void HilfeKurzanleitungClick();
    // Help > Info: shows the About window modally.
    void HilfeInfoClick();

    // Commands of the clipboard room, each run inside the error guard.
    void AutoSaveClick();
    void ToClipBoardButtonClick();
    void FromClipBoardButtonClick();
    void BearbeitenClick();
    void BearbeitenAusschneidenClick();
    void BearbeitenKopierenClick();
    void BearbeitenEinfuegenClick();
    // Commands of the text file and printing room, each run inside the error guard.
    void DateiNeuClick();
    void LoeschenButtonClick();
    void LoadButtonClick();
    void SaveButtonClick();
    void DateiSpeichernunterClick();
    void DruckDialogButtonClick();
    void DruckButtonClick();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createSpeedBar();
    void createMenu();
    void Init();
    void wireEvents();

    // Runs a handler inside the window's error guard.
    template <class F>
    void run(F &&handler);

    toolkit::WindowParts parts_;
    documents::DocumentState documents_;
    number::WordingState wording_;
    number::RandomGenerator random_;

    // The controls that only the window itself acts on.
    QWidget *client_ = nullptr;
    QFrame *speedbar_ = nullptr;
    QPushButton *umwandelnButton_ = nullptr;
    QPushButton *buZufall_ = nullptr;
    QToolButton *loadButton_ = nullptr;
    QToolButton *saveButton_ = nullptr;
    QToolButton *druckDialogButton_ = nullptr;
    QToolButton *druckButton_ = nullptr;
    QToolButton *loeschenButton_ = nullptr;
    QAction *dateiNeu_ = nullptr;
    QAction *dateiOeffnen_ = nullptr;
    QAction *dateiSpeichern_ = nullptr;
    QAction *dateiSpeichernunter_ = nullptr;
    QAction *dateiDrucken_ = nullptr;
    QAction *dateiDruckerDialog_ = nullptr;
    QAction *dateiBeenden_ = nullptr;
    QAction *hilfeKurzanleitung_ = nullptr;
    QAction *hilfeInfo_ = nullptr;
    TAboutBox *aboutBox_ = nullptr;
    THilfeBox *hilfeBox_ = nullptr;
    std::function<THilfeBox *()> makeHilfeBox_;  // makes the help window at its first opening
    bool activated_ = false;                     // FormActivate has been scheduled once
};

}  // namespace app
