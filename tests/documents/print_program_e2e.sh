#!/bin/bash
# print_program_e2e.sh BELVRANO PROBE [SCREENSHOT_DIR]: the real program prints
# through a real print server (a private cupsd with a cups-pdf printer) on Xvfb
# with openbox, driven with xdotool: a number is converted, the whole text is
# printed from the File menu, then a selection of it, and the PDFs are read back
# with pdftotext.  A print server that does not answer (stopped with SIGSTOP)
# before the first print, before printer setup and during a job never freezes
# the window: PROBE (tests/e2e/window_probe.cpp) pings it all the while, the
# print commands answer "Das Drucken ist im Gang", and after 30 s without an
# answer the step ends with "Drucker antwortet nicht."; a server that goes on
# again before that prints the job.  A killed or ended print server gives
# "Ausgewählter Drucker ist ungültig." at once.  File > Beenden ends with exit code 0.
# KEEP_WORK=1 keeps the print server's directory (PDFs, logs) for a look.
# BELVRANO_E2E_KEEP=FOLDER keeps the text area's texts read back and the text
# of every PDF (pdftotext, with and without word boxes) there.

set -u
BELVRANO=$1
export DESKTOP_PROBE=$2
SHOTS=${3:-}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/desktop.sh"
source "$HERE/print_server.sh"

desktop_require import pdftotext pdffonts xclip
[[ -x $DESKTOP_PROBE ]] || desktop_fail "no window probe at '$DESKTOP_PROBE'"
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

# Each step with a print server that does not answer is watched by the probe:
# the window may not stop answering for longer than this (a healthy window
# answers within milliseconds; the sanitizer build on a busy machine is slower).
RESPONSIVE_MS=2000
probe_start() { desktop_probe_start "$MAIN"; }
probe_check() {
    desktop_probe_stop
    ((DESKTOP_PROBE_LONGEST < RESPONSIVE_MS)) || desktop_fail "$1: the window did not answer for $DESKTOP_PROBE_LONGEST ms"
    desktop_log "$1: the window answered throughout (longest wait $DESKTOP_PROBE_LONGEST ms)"
}

# error_box SHOT TEXT [BOUND]: an error box comes up (in BOUND seconds), bearing
# the program's name as its title (the questions and warnings have their own);
# the screenshot SHOT shows whether it says TEXT. OK closes it.
error_box() {
    local box
    box=$(desktop_wait_window '^belvrano$' "${3:-15}" "$PID")
    desktop_activate "$box" 5
    shot "$1"
    desktop_log "$1: error box (to say '$2')"
    xdotool key Return
    desktop_wait_no_window '^belvrano$' 5 "$PID"
    desktop_wait_active "$MAIN" 5
}

# A. The print server stops before the program asked it anything: the first
#    Print waits for it off the window's thread. A second Print meanwhile answers
#    at once; after 30 s the job ends with "Drucker antwortet nicht".
eval "$(print_server_pause_command)"
print_server_clear_output
probe_start
confirm_print A1-question-stopped
started=$SECONDS
confirm_print A2-question-while-waiting box
error_box A3-printing-runs 'Das Drucken ist im Gang.'
error_box A4-no-answer 'Drucker antwortet nicht.' 40
waited=$((SECONDS - started))
probe_check "first print, print server stopped"
((waited >= 29)) || desktop_fail "the first print gave up after $waited s, before the limit of 30 s"
print_server_resume
print_server_output_empty || desktop_fail "something was printed by a job that ended without an answer"
desktop_log "ok: first print with the print server stopped: Drucker antwortet nicht after about $waited s"

# 1. The whole text.
print_server_clear_output
confirm_print 1-question-whole
expect_printed "$WHOLE" "whole text" 1-whole
cups_loaded || desktop_fail "libcups is not loaded after a print"

# B. Printer setup with the print server stopped, after a good print: the list
#    of printers is asked off the window's thread; after 30 s "Drucker antwortet nicht".
eval "$(print_server_pause_command)"
probe_start
started=$SECONDS
desktop_menu d e "$PID"
error_box B1-setup-no-answer 'Drucker antwortet nicht.' 40
waited=$((SECONDS - started))
probe_check "printer setup, print server stopped"
((waited >= 29)) || desktop_fail "printer setup gave up after $waited s, before the limit of 30 s"
print_server_resume
# The server is back: the setup dialog opens; Escape leaves everything as it was.
desktop_menu d e "$PID"
SETUP=$(desktop_wait_window '^Druckereinrichtung$' 10 "$PID")
desktop_activate "$SETUP" 5
shot B2-setup
xdotool key Escape
desktop_wait_no_window '^Druckereinrichtung$' 5 "$PID"
desktop_wait_active "$MAIN" 5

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

# C. The print server stops during a job and goes on after a few seconds: the
#    window answers meanwhile, and the slow server is not cut off.
xdotool key ctrl+Home End Left Left shift+Down shift+Home
for _ in $(seq 5); do xdotool key shift+Right; done
ECHO_TAIL=$(head -1 <<<"$WHOLE" | tail -c 3)
desktop_poll 5 selection_is "$ECHO_TAIL"$'\n'"zwölf" ||
    desktop_fail "selection is '$(primary_text)', not '$ECHO_TAIL' + line break + 'zwölf'"
desktop_keep print-program-3-text-area-selection.txt xclip -o -selection primary
print_server_clear_output
probe_start
eval "$(print_server_pause_for_command 5)"
confirm_print 3-question-two-lines
expect_printed "$ECHO_TAIL"$'\n'"zwölf" "selection over a line break, print server slow for 5 s" 3-two-lines
probe_check "print server stopped for 5 s during a job"

# D. The print server killed: its socket is left, nobody answers there.
print_server_kill
print_server_clear_output
xdotool key ctrl+Home
probe_start
confirm_print D1-question-killed box
error_box D2-killed 'Ausgewählter Drucker ist ungültig.'
probe_check "print server killed"

# 4. The print server ended: the error box, nothing printed, the program goes on.
# The error box's text is checked on the screenshots by eye.
print_server_start
print_server_stop
confirm_print 4-question-no-server box
error_box 5-error-box 'Ausgewählter Drucker ist ungültig.'
print_server_output_empty || desktop_fail "something was printed without a print server: $(ls "$PRINT_WORK/out")"
desktop_alive "$PID" || fail_with_log "the program ended after the failed print"
grep -q 'Ausgewählter Drucker ist ungültig' "$LOG" && desktop_fail "the error went to the program's output, not to a box"

# File > Beenden: exit code 0.
desktop_menu d b "$PID"
desktop_wait_exit "$PID" 10
[[ $DESKTOP_EXIT_CODE == 0 ]] || fail_with_log "exit code $DESKTOP_EXIT_CODE"
echo "PASS"
