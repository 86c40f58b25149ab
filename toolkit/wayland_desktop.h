#pragma once
// What differs on a Wayland desktop, for the program's own Wayland windows and
// for its X windows through Xwayland alike: a program may set the clipboard
// only while one of its windows has the keyboard, and it is offered the
// clipboard only then. And which of the two the program runs as.

#include <QByteArray>
#include <QString>

class QWidget;

namespace toolkit {

// The session's settings that decide the platform and the clipboard's rules, as the environment gives them.
struct Session {
    QByteArray qtPlatform;      // QT_QPA_PLATFORM: the user's own choice, when not empty
    QByteArray waylandDisplay;  // WAYLAND_DISPLAY
    QByteArray display;         // DISPLAY: the desktop's Xwayland
    QByteArray currentDesktop;  // XDG_CURRENT_DESKTOP: names separated by colons, such as "ubuntu:GNOME"
    QByteArray swaySocket;      // SWAYSOCK: set by sway for the programs it starts

    static Session current();
    bool onGnome() const;
};

// The platform the program asks Qt for in session, or nothing to leave the choice to Qt (and to the user's
// QT_QPA_PLATFORM): on GNOME's Wayland session with its Xwayland at hand, an X window ("xcb;wayland", the
// Wayland window only when no X connection can be made), since GNOME places and frames the program's dialogs
// only for X windows.
QByteArray chosenPlatform(const Session &session);

// Applies chosenPlatform() to the process before the application object exists.
void choosePlatform();

// True when the program runs on a Wayland desktop (natively, or on its Xwayland).
bool onWaylandDesktop();

// Whether the desktop may drop a copy to the clipboard that the program makes once it learns of a task switch,
// after the keyboard has gone: on a Wayland desktop, except GNOME through Xwayland (its bridge takes an X
// selection claimed then) and sway natively (it takes a selection set with the serial of the Alt press). For a
// program on platformName in session.
bool dropsLateCopies(const QString &platformName, const Session &session);

// dropsLateCopies() for the running application in its environment.
bool desktopDropsLateCopies();

// On a Wayland desktop, lets events run until window has the keyboard again (a
// box of the program that closed hands it back a moment later), for at most a
// second; elsewhere, and when window has it already, returns at once.
void awaitKeyboard(QWidget *window);

// On a Wayland desktop, lets events run until the clipboard changes hands, for at most 300 ms, and tells whether
// it did; elsewhere returns false at once.
bool awaitClipboardChange();

}  // namespace toolkit
