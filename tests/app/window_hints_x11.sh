#!/bin/bash
# window_hints_x11.sh TEST: runs the window hints test on an X server with a
# window manager (Xvfb and openbox), as the program runs on an X desktop.
source "$(dirname "$0")/../e2e/desktop.sh"
[[ -x $1 ]] || desktop_fail "no test at '$1'"
desktop_start
QT_QPA_PLATFORM=xcb "$1" || desktop_fail "the window hints test failed on $DISPLAY"
