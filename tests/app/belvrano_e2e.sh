#!/bin/bash
# The real program on a real X server with a window manager: greeting, typing
# and converting from the keyboard, saving under a name with umlauts, then
# File > Beenden with exit code 0. The program runs in the POSIX locale, as on
# a fresh machine, a container or a service.
# Usage: belvrano_e2e.sh PATH_TO_BELVRANO [SCREENSHOT_DIR]
# BELVRANO_E2E_KEEP=FOLDER keeps the clipboard texts and the saved file there.

BELVRANO=$1
SHOTS=${2:-}
source "$(dirname "$0")/../e2e/desktop.sh"

desktop_require xclip import
[[ -x $BELVRANO ]] || desktop_fail "no program at '$BELVRANO'"
desktop_start
desktop_keyboard_de
shot() { [[ -z $SHOTS ]] || { mkdir -p "$SHOTS" && desktop_screenshot "$SHOTS/$1.png"; }; }

# The clipboard as the program left it.
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard) == "$1" ]]; }

LOG="$DESKTOP_DIR/belvrano.log"
(cd "$DESKTOP_DIR" && exec env -u LC_ALL -u LANG -u LC_CTYPE -u LANGUAGE "$BELVRANO") >"$LOG" 2>&1 &
PID=$!
desktop_track "$PID"
desktop_pointer_away

# Start-up: the About window greets in front of the main window.
ABOUT=$(desktop_wait_window '^Info zu Belvrano$' 20 "$PID")
MAIN=$(desktop_wait_window '^Zahlen in Wortschreibweise$' 5 "$PID")
desktop_wait_active "$ABOUT" 10
shot 1-start-up
xdotool key Return
desktop_wait_no_window '^Info zu Belvrano$' 5 "$PID"
desktop_wait_active "$MAIN" 5
desktop_alive "$PID" || desktop_fail "the program ended when the About window closed"

# The client area is 632 pixels wide (the height adds the menu bar).
width=$(xwininfo -id "$MAIN" | sed -n 's/^ *Width: *//p')
[[ $width == 632 ]] || desktop_fail "main window is $width pixels wide, not 632"

# The number field has the focus with its whole text selected: typing replaces it.
# Tab goes on to Umwandeln, Return converts; the focus comes back selecting the number.
xdotool type --delay 20 "1'001"
xdotool key Tab Return
shot 2-converted
xdotool key ctrl+c
desktop_poll 5 clipboard_is "1'001" ||
    desktop_fail "number field after converting holds or selects '$(clipboard)', not 1'001"
desktop_keep belvrano-1-clipboard-number-field.txt xclip -o -selection clipboard

# Back through the check boxes to the text area: echo line and wording.
xdotool key shift+Tab shift+Tab shift+Tab ctrl+a ctrl+c
expected=$(printf "1'001\neintausend eins\n")
desktop_poll 5 clipboard_is "$expected" ||
    desktop_fail "text area holds '$(clipboard)', not the echo and the wording"
desktop_keep belvrano-2-clipboard-text-area.txt xclip -o -selection clipboard

# Help > Kurzanleitung opens the guide; Tab to OK and Return closes it.
desktop_menu h Return "$PID"
HELP=$(desktop_wait_window '^Kurzanleitung$' 5 "$PID")
desktop_wait_active "$HELP" 5
shot 3-help
xdotool key Tab Return
desktop_wait_no_window '^Kurzanleitung$' 5 "$PID"
desktop_wait_active "$MAIN" 5

# No second greeting after the help window closed.
[[ -z $(desktop_find_window '^Info zu Belvrano$' "$PID") ]] || desktop_fail "About window came again"

# Help > Info shows the About window again: Esc leaves it open, Alt+F4 closes it.
# (Had Esc closed it, the Alt+F4 would close the main window and end the program.)
desktop_menu h Down "$PID"
xdotool key Return
ABOUT=$(desktop_wait_window '^Info zu Belvrano$' 5 "$PID")
desktop_wait_active "$ABOUT" 5
xdotool key Escape alt+F4
desktop_wait_no_window '^Info zu Belvrano$' 5 "$PID"
desktop_wait_active "$MAIN" 5
desktop_alive "$PID" || desktop_fail "Esc closed the About window, Alt+F4 then the program"

# File > Speichern unter: a name with umlauts is written as typed and shown in the title.
desktop_menu d u "$PID"
SAVE=$(desktop_wait_window '^Datei speichern$' 5 "$PID")
desktop_wait_active "$SAVE" 5
xdotool type --delay 20 'Grüße'
xdotool key Return
desktop_wait_no_window '^Datei speichern$' 5 "$PID"
desktop_wait_name "$MAIN" '^Grüße\.txt$' 5
saved=$(printf "1'001\r\neintausend eins\r\n" | iconv -f UTF-8 -t CP1252)
[[ -f "$DESKTOP_DIR/Grüße.txt" && $(cat "$DESKTOP_DIR/Grüße.txt") == "$saved" ]] ||
    desktop_fail "no file Grüße.txt with the text: $(ls "$DESKTOP_DIR")"
desktop_keep_file belvrano-3-saved-Grüße.txt "$DESKTOP_DIR/Grüße.txt"

# File > Beenden ends the program at once with exit code 0, unsaved text or not.
desktop_menu d b "$PID"
desktop_wait_exit "$PID" 10
[[ $DESKTOP_EXIT_CODE == 0 ]] || { cat "$LOG" >&2; desktop_fail "exit code $DESKTOP_EXIT_CODE"; }
echo "PASS"
