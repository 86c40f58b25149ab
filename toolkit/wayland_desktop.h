#pragma once
// What differs on a Wayland desktop, for the program's own Wayland windows and
// for its X windows through Xwayland alike: a program may set the clipboard
// only while one of its windows has the keyboard, and it is offered the
// clipboard only then.

class QWidget;

namespace toolkit {

// True when the program runs on a Wayland desktop (natively, or on its Xwayland).
bool onWaylandDesktop();

// On a Wayland desktop, lets events run until window has the keyboard again (a
// box of the program that closed hands it back a moment later), for at most a
// second; elsewhere, and when window has it already, returns at once.
void awaitKeyboard(QWidget *window);

}  // namespace toolkit
