#!/bin/bash
# print_program_e2e.sh BELVRANO [SCREENSHOT_DIR]: the real program prints through
# a real print server (a private cupsd with a cups-pdf printer) on Xvfb with
# openbox, driven with xdotool: a number is converted, the whole text is printed
# from the File menu, then a selection of it, and the PDFs are read back with
# pdftotext.  With the print server stopped, printing shows the error box
# "Ausgewählter Drucker ist ungültig.".  File > Beenden ends with exit code 0.
# KEEP_WORK=1 keeps the print server's directory (PDFs, logs) for a look.
# BELVRANO_E2E_KEEP=FOLDER keeps the text area's texts read back and the text
# of every PDF (pdftotext, with and without word boxes) there.

set -u
BELVRANO=$1
SHOTS=${2:-}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/desktop.sh"
source "$HERE/print_server.sh"

desktop_require import pdftotext pdffonts xclip
[[ -x $BELVRANO ]] || desktop_fail "no program at '$BELVRANO'"
shot() { [[ -z $SHOTS ]] || { mkdir -p "$SHOTS" && desktop_screenshot "$SHOTS/$1.png"; }; }

print_server_setup
desktop_on_exit print_server_cleanup
desktop_start
print_server_start
# The printer must be there when the program starts: it takes the default printer then.
print_server_add_printer

# The program runs from a folder holding a copy of it, with its own home, so that
# no print options of the machine's user reach it.
RUN="$DESKTOP_DIR/run"
mkdir -p "$RUN/home"
cp "$BELVRANO" "$RUN/belvrano"
LOG="$DESKTOP_DIR/belvrano.log"
(cd "$RUN" && HOME="$RUN/home" exec ./belvrano) >"$LOG" 2>&1 &
PID=$!
desktop_track "$PID"
desktop_pointer_away
fail_with_log() { echo "--- program output:" >&2; cat "$LOG" >&2; desktop_fail "$@"; }

ABOUT=$(desktop_wait_window '^Info zu Belvrano$' 20 "$PID")
MAIN=$(desktop_wait_window '^Zahlen in Wortschreibweise$' 5 "$PID")
desktop_wait_active "$ABOUT" 10
xdotool key Return
desktop_wait_no_window '^Info zu Belvrano$' 5 "$PID"
desktop_wait_active "$MAIN" 5

# libcups and the libraries it brings are loaded at the first print, not at the start.
cups_loaded() { grep -q '/libcups\.so\.2' "/proc/$PID/maps"; }
! cups_loaded || desktop_fail "libcups is loaded before anything is printed"

# The number field has the focus; Tab goes to Umwandeln, Return converts.
NUMBER=12003000000
xdotool type --delay 20 "$NUMBER"
xdotool key Tab Return

# The text area (Shift+Tab thrice from the number field) holds the echo line and
# the wording; read it through the primary selection to know what must be printed.
primary_text() { xclip -o -selection primary 2>/dev/null; }
text_area_has_wording() {
    xdotool key ctrl+a
    [[ $(primary_text) == *Milliarden* ]]
}
xdotool key shift+Tab shift+Tab shift+Tab
desktop_poll 10 text_area_has_wording || fail_with_log "no wording in the text area: '$(primary_text)'"
WHOLE=$(primary_text | tr -d '\r' | sed -e 's/[[:space:]]*$//')
[[ $WHOLE == "$NUMBER"$'\n'"zwölf Milliarden drei Millionen" ]] ||
    desktop_fail "the text area holds '$WHOLE', not the echo line and the wording"
desktop_keep print-program-0-text-area.txt xclip -o -selection primary
# Nothing selected: the caret to the start of the text.
xdotool key ctrl+Home

# confirm_print SHOT [then]: File > Drucken..., wait for the question, take a
# picture, answer OK; then the main window is active again (unless "then" is
# "box": then another box follows).
confirm_print() {
    desktop_menu d d "$PID"
    local question
    question=$(desktop_wait_window '^Bestätigung$' 10 "$PID")
    desktop_activate "$question" 5
    shot "$1"
    xdotool key Return
    desktop_wait_no_window '^Bestätigung$' 5 "$PID"
    [[ ${2:-} == box ]] || desktop_wait_active "$MAIN" 5
}

# expect_printed TEXT WHAT STEP: the print server made a PDF that reads exactly TEXT.
expect_printed() {
    local pdf text
    pdf=$(print_server_wait_pdf 30)
    text=$(print_server_pdf_text "$pdf")
    [[ $text == "$1" ]] || desktop_fail "$2: printed [$text], expected [$1]"
    # The text area's regular Courier, never the window's bold.
    local fonts
    fonts=$(pdffonts "$pdf" | tail -n +3 | awk '{ print $1 }')
    [[ -n $fonts ]] || desktop_fail "$2: no font in the PDF"
    ! grep -qi bold <<<"$fonts" || desktop_fail "$2: printed in $(tr '\n' ' ' <<<"$fonts")"
    desktop_keep "print-program-$3-pdf.txt" pdftotext -layout "$pdf" -
    desktop_keep "print-program-$3-pdf-words.txt" pdf_words "$pdf"
    desktop_log "ok: $2 printed: $(tr '\n' '/' <<<"$text")"
}

# pdf_words PDF: every word of the PDF with its box, as pdftotext places it.
pdf_words() {
    pdftotext -bbox "$1" - | grep -E '<(page|word)'
}

# 1. The whole text.
print_server_clear_output
confirm_print 1-question-whole
expect_printed "$WHOLE" "whole text" 1-whole
cups_loaded || desktop_fail "libcups is not loaded after a print"

# 2. A selection: the start of the wording line, down to the character
#    ("zwölf Millia": ends in the middle of a word, holds an umlaut).
xdotool key ctrl+Home Down Home
for _ in $(seq 12); do xdotool key shift+Right; done
selection_is() { [[ $(primary_text) == "$1" ]]; }
desktop_poll 5 selection_is 'zwölf Millia' || desktop_fail "selection is '$(primary_text)', not 'zwölf Millia'"
desktop_keep print-program-2-text-area-selection.txt xclip -o -selection primary
print_server_clear_output
confirm_print 2-question-selection
expect_printed 'zwölf Millia' "selection" 2-selection

# 3. A selection across a line break: the end of the echo line and the first word.
xdotool key ctrl+Home End Left Left shift+Down shift+Home
for _ in $(seq 5); do xdotool key shift+Right; done
ECHO_TAIL=$(head -1 <<<"$WHOLE" | tail -c 3)
desktop_poll 5 selection_is "$ECHO_TAIL"$'\n'"zwölf" ||
    desktop_fail "selection is '$(primary_text)', not '$ECHO_TAIL' + line break + 'zwölf'"
desktop_keep print-program-3-text-area-selection.txt xclip -o -selection primary
print_server_clear_output
confirm_print 3-question-two-lines
expect_printed "$ECHO_TAIL"$'\n'"zwölf" "selection over a line break" 3-two-lines

# 4. The print server stopped: the error box, nothing printed, the program goes on.
print_server_stop
print_server_clear_output
xdotool key ctrl+Home
confirm_print 4-question-no-server box
# The error box bears the program's name as its title (the questions and warnings
# have their own); its text is checked on the screenshot by eye.
ERROR=$(desktop_wait_window '^belvrano$' 15 "$PID")
desktop_activate "$ERROR" 5
shot 5-error-box
xdotool key Return
desktop_wait_no_window '^belvrano$' 5 "$PID"
desktop_wait_active "$MAIN" 5
print_server_output_empty || desktop_fail "something was printed without a print server: $(ls "$PRINT_WORK/out")"
desktop_alive "$PID" || fail_with_log "the program ended after the failed print"
grep -q 'Ausgewählter Drucker ist ungültig' "$LOG" && desktop_fail "the error went to the program's output, not to a box"

# File > Beenden: exit code 0.
desktop_menu d b "$PID"
desktop_wait_exit "$PID" 10
[[ $DESKTOP_EXIT_CODE == 0 ]] || fail_with_log "exit code $DESKTOP_EXIT_CODE"
echo "PASS"
