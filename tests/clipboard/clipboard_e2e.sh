#!/bin/bash
# clipboard_e2e.sh BELVRANO SCENARIO: the clipboard exchange of the real program
# on Xvfb with openbox, beside a second program's window (xmessage) and with
# xclip as the other program on the clipboard. The program runs from a folder
# that holds a copy of it and an ABLAGE.INI, as a user's copy would.
#
# Scenarios:
#   autoload  AUTOLOAD=1: the number offered on the clipboard is loaded once the
#             About window closes; Alt+Tab away and back loads a newly offered
#             number and empties the text area; a later repaint loads nothing.
#   autosave  Default settings (AutoSave checked): convert with the keyboard,
#             Alt+Tab away: the clipboard holds the echo and the wording lines.
#   noautosave AUTOSAVE=0: Alt+Tab copies nothing; the copy command is enabled.
#   menu      A menu that closes over the window is a paint: Edit > Kopieren
#             enables the load button at once; with AutoLoad checked in the
#             armed state, opening and closing a menu loads, once.
#   bigtext   A clipboard text of 100 MB is loaded whole into the number field,
#             its peak memory growing by at most about three times the text's
#             size and, once loaded, by not much more than the text it keeps;
#             converting it ends with "Kann Zeile nicht einfügen" (the echo line
#             does not fit the text area); the program then closes at once.
#             The log shows the time taken and the program's memory.
#   silent_owner  An owner of the clipboard that never answers: a load waits for
#             it once (5 s), says "Zwischenablage enthält keinen Text" and keeps
#             the number; a return to the window waits once, too.
#   slow_owner    An owner whose every answer comes 3 s late: a return waits once
#             for it, a load once more (for the text) and gets the text.
#   dying_owner   An owner that ends half way through handing over a large text:
#             the load says "Zwischenablage enthält keinen Text" and keeps the number.
#   picture   AUTOLOAD=1, and another program copied a picture: the return
#             says "Zwischenablage enthält keinen Text", the text area keeps its text.
# The owner scenarios measure, with tests/e2e/window_probe (DESKTOP_PROBE), how
# long the window does not answer; tests/e2e/clipboard_owner (CLIPBOARD_OWNER)
# is the owner.
#
# BELVRANO_E2E_KEEP=FOLDER keeps every clipboard text and every text of the
# number field and the text area read back there, as clipboard-SCENARIO-STEP.txt.
#
# DESKTOP_WM=xfwm4 runs a scenario under a compositing window manager, which
# reports no uncovered parts of a window. The program itself runs in the POSIX
# locale, as on a fresh machine, a container or a service.
#
# The number field and the text area are read through the X primary selection
# (selecting text with the keyboard), which leaves the clipboard alone.
#
# BELVRANO_E2E_LOG=FILE adds a line per measured step to FILE (what the
# program did, how long the window did not answer).

set -u
BELVRANO=$1
SCENARIO=$2
source "$(dirname "$0")/../e2e/desktop.sh"
desktop_require xclip xmessage
[[ -x $BELVRANO ]] || desktop_fail "no program at $BELVRANO"

desktop_start
RUN="$DESKTOP_DIR/run"
mkdir "$RUN"
cp "$BELVRANO" "$RUN/belvrano"

# offer TEXT: another program (xclip) offers TEXT on the clipboard until someone else takes it.
offer() {
    printf '%s' "$1" | xclip -quiet -selection clipboard >/dev/null 2>&1 &
    desktop_track $!
    desktop_poll 10 clipboard_is "$1" || desktop_fail "xclip does not offer '$1'"
}
# Bounded: an owner of the clipboard that does not answer would keep xclip waiting for ever.
clipboard_text() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [[ $(clipboard_text) == "$1" ]]; }
primary_text() { timeout 30 xclip -o -selection primary 2>/dev/null; }
primary_is() { [[ $(primary_text) == "$1" ]]; }
clipboard_starts_big() { [[ $(xclip -o -selection clipboard 2>/dev/null | head -c 9) == "1'234'567" ]]; }

# owner_start MODE ARGUMENT...: tests/e2e/clipboard_owner takes the clipboard (xclip, the owner before, ends).
owner_start() {
    [[ -x ${CLIPBOARD_OWNER:-} ]] || desktop_fail "no clipboard owner at '${CLIPBOARD_OWNER:-}' (CLIPBOARD_OWNER)"
    "$CLIPBOARD_OWNER" "$@" >"$DESKTOP_DIR/owner.out" 2>&1 &
    desktop_track $!
    desktop_poll 10 grep -q '^ready$' "$DESKTOP_DIR/owner.out" || desktop_fail "the clipboard owner did not start: $(cat "$DESKTOP_DIR/owner.out")"
}

# measured BOUND_MS WHAT COMMAND...: runs COMMAND while the probe pings the main
# window; fails when the window did not answer for BOUND_MS or longer at a time.
measured() {
    local bound=$1 what=$2
    shift 2
    desktop_probe_start "$W"
    "$@"
    desktop_probe_settle
    desktop_probe_stop
    desktop_log "$what: the window did not answer for at most $DESKTOP_PROBE_LONGEST ms"
    [[ -z ${BELVRANO_E2E_LOG:-} ]] || echo "$SCENARIO | $what | $DESKTOP_PROBE_LONGEST ms" >>"$BELVRANO_E2E_LOG"
    ((DESKTOP_PROBE_LONGEST < bound)) || desktop_fail "$what: the window did not answer for $DESKTOP_PROBE_LONGEST ms (bound $bound ms)"
}

# load_by_menu: Edit > "Aus Zwischenablage einfügen" (with AutoSave checked the last
# enabled item), OK to the question before the number is replaced.
load_by_menu() {
    desktop_pointer_away
    xdotool key alt+b
    desktop_wait_popup "$PID"
    xdotool key Up Return
    local question
    question=$(desktop_wait_window '^Aus Zwischenablage laden$' 20 "$PID")
    desktop_activate "$question"
    xdotool key Return
    desktop_wait_no_window '^Aus Zwischenablage laden$' 20 "$PID"
}

# no_text_reported: the message "Zwischenablage enthält keinen Text" (caption
# "Mitteilung") comes up; OK closes it.
no_text_reported() {
    local box
    box=$(desktop_wait_window '^Mitteilung$' 20 "$PID")
    desktop_activate "$box"
    xdotool key Return
    desktop_wait_no_window '^Mitteilung$' 20 "$PID"
    desktop_wait_active "$W"
}

# load_without_text: a load by the menu ends with the message, the main window active again.
load_without_text() {
    load_by_menu
    no_text_reported
}

# load_gets TEXT: a load by the menu puts TEXT into the number field.
load_gets() {
    load_by_menu
    desktop_wait_active "$W"
    expect_field "$1" 20
}

# away_then_owner MODE ARGUMENT...: convert, Alt+Tab to the other program (which
# copies the text area, so the program has seen itself left), then the owner
# takes the clipboard there, as if the user had copied in the other program.
away_then_owner() {
    convert
    alt_tab_to "$OTHER"
    desktop_poll 10 clipboard_is "12'003'123'011"$'\n'"$WORDING" || desktop_fail "Alt+Tab did not copy: '$(clipboard_text)'"
    owner_start "$@"
}

# back_to TEXT: Alt+Tab back to the program, whose number field still holds TEXT.
back_to() {
    alt_tab_to "$W"
    expect_field "$1" 20
}

# start_with_offer: xclip offers a number while the program starts, so that the
# paint after the About window enables the load controls.
start_with_offer() {
    offer 4711
    start_program
}

# field_is TEXT: select the number field's text with the keyboard; true when it is TEXT.
field_is() {
    xdotool key End shift+Home
    [[ $(primary_text) == "$1" ]]
}
expect_field() {
    desktop_poll "${2:-10}" field_is "$1" || desktop_fail "number field holds '$(primary_text)', not '$1'"
}

# field_stays TEXT: the number field holds TEXT at every look during two seconds.
field_stays() {
    local deadline=$((SECONDS + 2))
    while ((SECONDS < deadline)); do
        expect_field "$1" 2
        sleep 0.1
    done
}

# expect_text_area_empty STEP: type a marker into the text area (focus comes back
# with Shift+Tab thrice: AutoSave, AutoLoad, Memo1), select all; only the marker is there.
expect_text_area_empty() {
    xdotool key shift+Tab shift+Tab shift+Tab
    xdotool type Q
    xdotool key ctrl+a
    desktop_poll 10 primary_has_marker || desktop_fail "the text area holds no marker: '$(primary_text)'"
    [[ $(primary_text) == Q ]] || desktop_fail "the text area was not empty: '$(primary_text)'"
    keep_primary "$1"
    xdotool key BackSpace Tab Tab Tab
}
primary_has_marker() { [[ $(primary_text) == *Q* ]]; }

# keep_clipboard STEP / keep_primary STEP: keep what was just read back (BELVRANO_E2E_KEEP).
keep_clipboard() { desktop_keep "clipboard-$SCENARIO-$1.txt" xclip -o -selection clipboard; }
keep_primary() { desktop_keep "clipboard-$SCENARIO-$1.txt" xclip -o -selection primary; }

# Another program's window, started first, so that Alt+Tab from the program switches to it.
xmessage -name Nachbar -title Nachbar 'Ein anderes Programm' >/dev/null 2>&1 &
desktop_track $!
OTHER=$(desktop_wait_window '^Nachbar$')

# start_program: start the copy in $RUN, close the About window with Enter;
# afterwards the number field has the focus. Sets PID and W.
start_program() {
    (cd "$RUN" && exec env -u LC_ALL -u LANG -u LC_CTYPE -u LANGUAGE ./belvrano) >"$DESKTOP_DIR/belvrano.log" 2>&1 &
    PID=$!
    desktop_track "$PID"
    W=$(desktop_wait_window '^Zahlen in Wortschreibweise$' "$DESKTOP_TIMEOUT" "$PID")
    local about
    about=$(desktop_wait_window '^Info zu Belvrano$' "$DESKTOP_TIMEOUT" "$PID")
    desktop_activate "$about"
    desktop_pointer_away
    xdotool key Return
    desktop_wait_no_window '^Info zu Belvrano$' "$DESKTOP_TIMEOUT" "$PID"
    desktop_wait_active "$W"
}

# alt_tab_to WINDOW: press Alt+Tab as a user does; the window manager switches to WINDOW.
alt_tab_to() {
    xdotool key alt+Tab
    desktop_wait_active "$1"
}

# load_gets_big: a load by the menu puts the big text into the number field.
load_gets_big() {
    load_by_menu
    desktop_wait_active "$W" 60
    desktop_poll 60 field_starts_big || desktop_fail "the number field does not hold the big text: '$(primary_text | head -c 40)'"
}
field_starts_big() {
    xdotool key End shift+Home
    [[ $(primary_text | head -c 19) == "1'234'567 1'234'567" ]]
}

# A build with AddressSanitizer (which keeps freed memory in quarantine) needs wider memory bounds.
SANITIZED=$(grep -l __asan_init "$BELVRANO" 2>/dev/null || true)

# convert: Tab to "Umwandeln", Enter converts the number field's text; the focus returns to the field.
convert() {
    xdotool key Tab Return
}

WORDING="zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf"

case $SCENARIO in
autoload)
    printf 'AUTOLOAD=1\r\n' >"$RUN/ABLAGE.INI"
    offer 'Grüße 4711'
    start_program
    expect_field 'Grüße 4711'
    keep_primary 1-field-loaded-at-start
    desktop_log "loaded after the About window closed"
    offer 4711
    xdotool key ctrl+a
    xdotool type 4711

    convert
    alt_tab_to "$OTHER"
    desktop_poll 10 clipboard_is $'4711\nviertausend siebenhundertelf' ||
        desktop_fail "Alt+Tab did not copy the text area: '$(clipboard_text)'"
    keep_clipboard 2-clipboard-after-alt-tab
    offer 815
    alt_tab_to "$W"
    expect_field 815
    keep_primary 3-field-loaded-on-return
    expect_text_area_empty 4-text-area-on-return
    desktop_log "loaded again after Alt+Tab away and back"

    # Leaving and returning without Alt+Tab repaints the window but loads nothing.
    offer 999
    desktop_activate "$OTHER"
    desktop_activate "$W"
    field_stays 815
    keep_primary 5-field-after-plain-return
    ;;
autosave)
    offer MARKE
    start_program
    expect_field "12'003'123'011"
    keep_primary 1-field-at-start
    convert
    alt_tab_to "$OTHER"
    desktop_poll 10 clipboard_is "12'003'123'011"$'\n'"$WORDING" ||
        desktop_fail "clipboard after Alt+Tab: '$(clipboard_text)'"
    keep_clipboard 2-clipboard-after-alt-tab
    ;;
noautosave)
    printf 'AUTOSAVE=0\r\n' >"$RUN/ABLAGE.INI"
    offer MARKE
    start_program
    convert
    alt_tab_to "$OTHER"
    alt_tab_to "$W"
    # The keys of the look are handled after the switch and the return.
    expect_field "12'003'123'011"
    keep_primary 1-field-after-alt-tab
    clipboard_is MARKE || desktop_fail "Alt+Tab copied with AutoSave unchecked: '$(clipboard_text)'"
    keep_clipboard 2-clipboard-after-alt-tab
    # Edit > "In Zwischenablage kopieren", the last item, is enabled and copies.
    desktop_pointer_away
    xdotool key alt+b
    desktop_wait_popup "$PID"
    xdotool key Up Return
    desktop_poll 10 clipboard_is "12'003'123'011"$'\n'"$WORDING" ||
        desktop_fail "the copy command did not copy: '$(clipboard_text)'"
    keep_clipboard 3-clipboard-after-copy-command
    ;;
menu)
    start_program
    # No text on the clipboard: the first paint after the About window disables the load button.
    convert
    # Select the text area's text: Shift+Tab thrice reaches it, Ctrl+A selects all.
    xdotool key shift+Tab shift+Tab shift+Tab ctrl+a
    desktop_pointer_away
    xdotool key alt+b
    desktop_wait_popup "$PID"
    xdotool key k
    desktop_poll 10 clipboard_is "12'003'123'011"$'\n'"$WORDING" ||
        desktop_fail "Edit > Kopieren did not copy: '$(clipboard_text)'"
    keep_clipboard 1-clipboard-after-kopieren
    # The load item is enabled at once: with the copy item disabled (AutoSave) it is
    # the last enabled one, so Up from the menu's start reaches it; it asks before loading.
    desktop_wait_no_popup "$PID"
    xdotool key alt+b
    desktop_wait_popup "$PID"
    xdotool key Up Return
    question=$(desktop_wait_window '^Aus Zwischenablage laden$' 10 "$PID")
    desktop_activate "$question"
    xdotool key Escape
    desktop_wait_no_window '^Aus Zwischenablage laden$' 10 "$PID"
    desktop_wait_active "$W"
    desktop_pointer_away
    desktop_log "Edit > Kopieren enabled the load controls"

    # AutoLoad checked while armed: the next menu that closes over the window loads.
    offer 4711
    # The focus is in the text area: Tab to AutoLoad, check it, Tab twice to the number field.
    xdotool key Tab space Tab Tab
    xdotool key alt+d
    desktop_wait_popup "$PID"
    xdotool key Escape Escape
    expect_field 4711
    keep_primary 2-field-loaded-by-menu
    desktop_log "closing a menu loaded the offered number"
    offer 815
    xdotool key alt+d
    desktop_wait_popup "$PID"
    xdotool key Escape Escape
    field_stays 4711
    keep_primary 3-field-after-second-menu
    ;;
silent_owner)
    start_with_offer
    owner_start silent
    # Qt waits 5 s for an answer: the window may not answer for that long, once.
    measured 6500 "load, owner never answers" load_without_text
    expect_field "12'003'123'011"
    away_then_owner silent
    measured 6500 "return to the window, owner never answers" back_to "12'003'123'011"
    ;;
slow_owner)
    start_with_offer
    away_then_owner slow 3000 'Langsam 815'
    measured 4500 "return to the window, owner answers after 3 s" back_to "12'003'123'011"
    measured 4500 "load, owner answers after 3 s" load_gets 'Langsam 815'
    ;;
dying_owner)
    start_with_offer
    big="$DESKTOP_DIR/big.txt"
    yes "1'234'567" | head -c 4000000 >"$big"
    owner_start dies "$big"
    measured 6500 "load, owner ends half way through the text" load_without_text
    expect_field "12'003'123'011"
    ;;
picture)
    printf 'AUTOLOAD=1\r\n' >"$RUN/ABLAGE.INI"
    offer 4711
    start_program
    expect_field 4711
    convert
    # Away in the other program (which gets the text area's copy), the user copies a picture there;
    # the return loads nothing and loses nothing.
    alt_tab_to "$OTHER"
    desktop_poll 10 clipboard_is $'4711\nviertausend siebenhundertelf' || desktop_fail "Alt+Tab did not copy: '$(clipboard_text)'"
    printf '\x89PNG\r\n\x1a\n' >"$DESKTOP_DIR/picture.png"
    xclip -quiet -selection clipboard -t image/png -i "$DESKTOP_DIR/picture.png" >/dev/null 2>&1 &
    desktop_track $!
    picture_offered() { [[ $(timeout 2 xclip -o -selection clipboard -t TARGETS 2>/dev/null) == *image/png* ]]; }
    desktop_poll 10 picture_offered || desktop_fail "xclip does not offer the picture"
    # The message may take the activation before the main window is seen active.
    xdotool key alt+Tab
    no_text_reported
    expect_field 4711
    xdotool key shift+Tab shift+Tab shift+Tab ctrl+a
    text_area_has() { [[ $(primary_text) == *viertausend* ]]; }
    desktop_poll 10 text_area_has || desktop_fail "the text area lost its text: '$(primary_text)'"
    keep_primary 1-text-area-after-return
    ;;
bigtext)
    # Offered before the start, so that the paint after the About window enables the load controls.
    big="$DESKTOP_DIR/big.txt"
    yes "1'234'567" | head -c 100000000 >"$big"
    xclip -quiet -selection clipboard -i "$big" >/dev/null 2>&1 &
    desktop_track $!
    desktop_poll 20 clipboard_starts_big || desktop_fail "xclip does not offer the big text"
    start_program
    memory_kb() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$PID/status"; }
    before=$(memory_kb VmHWM)
    started=$SECONDS
    measured 20000 "load of 100 MB" load_gets_big
    peak=$(memory_kb VmHWM)
    kept=$(memory_kb VmRSS)
    echo "loaded 100 MB in $((SECONDS - started)) s; memory $((before / 1024)) MB before, peak $((peak / 1024)) MB, $((kept / 1024)) MB after" >&2
    [[ -z ${BELVRANO_E2E_LOG:-} ]] ||
        echo "bigtext | memory: $((before / 1024)) MB before, peak $((peak / 1024)) MB, $((kept / 1024)) MB after" >>"$BELVRANO_E2E_LOG"
    # The text costs 200 MB as the field holds it (two bytes a character); Qt's transfer
    # takes 100 MB more while it lasts. The sanitizers keep freed memory a while.
    if [[ -n $SANITIZED ]]; then peak_bound=1200; kept_bound=700; else peak_bound=330; kept_bound=230; fi
    (((peak - before) / 1024 < peak_bound)) || desktop_fail "the peak memory grew by $(((peak - before) / 1024)) MB"
    (((kept - before) / 1024 < kept_bound)) || desktop_fail "the load kept $(((kept - before) / 1024)) MB"
    convert
    error=$(desktop_wait_window '^Belvrano$' 60 "$PID")
    desktop_activate "$error"
    xdotool key Return
    desktop_wait_no_window '^Belvrano$' 10 "$PID"
    desktop_wait_active "$W"
    closing=$SECONDS
    xdotool key alt+F4
    desktop_wait_exit "$PID" 5
    echo "closed in $((SECONDS - closing)) s" >&2
    ;;
*)
    desktop_fail "unknown scenario '$SCENARIO'"
    ;;
esac
desktop_log "scenario $SCENARIO passed"
