#!/bin/bash
# wayland_e2e.sh BELVRANO PROBE COMPOSITOR PLATFORM SCENARIO: the clipboard
# exchange of the real program on a headless Wayland desktop, beside another
# program's window, with another program on the clipboard.
#   COMPOSITOR  sway, mutter (GNOME's compositor and its clipboard rules), or kwin
#               (KDE Plasma's)
#   PLATFORM    wayland (the program's own Wayland window) or xcb (through Xwayland;
#               under mutter, GNOME's compositor, the program's own choice there)
#   SCENARIO    one of
#     exchange-wl, exchange-x  AutoLoad and AutoSave checked, the other program a
#               Wayland one (weston-flower, wl-copy, wl-paste) or an X one (xmessage,
#               xclip): the offered text is loaded once the About window closes;
#               Alt+Tab away gives the other program the text area's text, with the
#               status label saying so; Alt+Tab back loads its new text.
#     nobox     Neither box checked: Alt+Tab away copies nothing, the return loads nothing.
#     keys      Alt alone, Alt+Shift+Tab and Ctrl+Alt+Tab leave the clipboard as the
#               other program had offered it (a text/html-only offer, every format
#               of it) and the status label as it was.
#     menu      Alt+D opens a menu and leaves the clipboard alone; Edit > "Aus
#               Zwischenablage einfügen", confirmed in "Trotzdem laden?", loads.
#     hung      The other program owns the clipboard and hangs (stopped): Alt alone
#               and Alt+Tab keep the window answering, and Alt alone leaves the
#               clipboard to that program.
# The program's windows, number field, text area and status label are read from
# the file that the preloaded PROBE keeps (tests/e2e/window_state_probe.cpp).

set -u
source "$(dirname "$0")/../e2e/desktop.sh"
source "$(dirname "$0")/../e2e/wayland.sh"
wayland_enter "$0" "$1" "$2" -- "$@"
COMPOSITOR=$3
PLATFORM=$4
SCENARIO=$5
PARTNER=wl
[[ $SCENARIO == *-x ]] && PARTNER=x
# Keys for an X program go through its X server (see keys_in_program), and Alt+Tab is the compositor's command.
X_KEYS=""
[[ $PLATFORM == xcb && $COMPOSITOR != mutter ]] && X_KEYS=1

desktop_require weston-flower wl-copy wl-paste xclip xmessage xdotool
if [[ $COMPOSITOR == sway && $PLATFORM == xcb ]]; then
    wayland_start sway --no-keyboard
else
    wayland_start "$COMPOSITOR"
fi
RUN=$(dirname "$WAYLAND_PROGRAM")
STATE=$DESKTOP_DIR/state
MAIN='Zahlen in Wortschreibweise'

# state KEY: what the probe last wrote for KEY.
state() { sed -n "s/^$1=//p" "$STATE" 2>/dev/null; }
state_is() { [[ -f $STATE && $(state "$1") == "$2" ]]; }
# wait_state KEY VALUE [BOUND]: wait until the probe shows VALUE for KEY.
wait_state() {
    desktop_poll "${3:-$DESKTOP_TIMEOUT}" state_is "$1" "$2" ||
        desktop_fail "$1 is '$(state "$1")', not '$2' after ${3:-$DESKTOP_TIMEOUT}s"
}
# stays KEY VALUE: the probe shows VALUE for KEY at every look during one second.
stays() {
    local deadline=$((SECONDS + 2))
    while ((SECONDS < deadline)); do
        state_is "$1" "$2" || desktop_fail "$1 became '$(state "$1")', not staying '$2'"
        sleep 0.05
    done
}

# The other program's side of the clipboard.
pasted() {
    if [[ $PARTNER == x ]]; then xclip -o -selection clipboard 2>/dev/null; else wl-paste -n 2>/dev/null; fi
}
pasted_is() { [[ $(pasted) == "$1" ]]; }
# quiet_paste TYPE: the clipboard in TYPE, read without taking the keyboard from
# the program (mutter gives wl-paste the focus for a moment; its X bridge does
# not). KWin's bridge passes another program's offer across only while a window
# of that side has the keyboard: there the other program's own side reads.
quiet_x() { [[ $COMPOSITOR == mutter || ($COMPOSITOR == kwin && $PARTNER == x) ]]; }
quiet_paste() {
    if quiet_x; then xclip -o -selection clipboard -t "$1" 2>/dev/null; else wl-paste -n -t "$1" 2>/dev/null; fi
}
quiet_types() {
    if quiet_x; then xclip -o -selection clipboard -t TARGETS 2>/dev/null; else wl-paste -l 2>/dev/null; fi
}
quiet_is() { [[ $(quiet_paste "$1") == "$2" ]]; }
# offer TEXT [TYPE]: the other program offers TEXT until someone else takes the
# clipboard; OFFER_PID is that program.
offer() {
    local type=${2:-text/plain}
    if [[ $PARTNER == x ]]; then
        printf '%s' "$1" | xclip -quiet -selection clipboard -t "$type" >/dev/null 2>&1 &
    else
        wl-copy --foreground --type "$type" -- "$1" >/dev/null 2>&1 &
    fi
    OFFER_PID=$!
    desktop_track $!
    desktop_poll 10 quiet_is "$type" "$1" || desktop_fail "the other program does not offer '$1' as $type"
}

# The other program's window, tiled under sway; the program floats over it.
if [[ $PARTNER == x ]]; then
    xmessage -name Nachbar -title Nachbar 'Ein anderes Programm' >"$DESKTOP_DIR/xmessage.log" 2>&1 &
    desktop_track $!
    partner_shown() { [[ -n $(desktop_find_window '^Nachbar$') ]]; }
    desktop_poll "$DESKTOP_TIMEOUT" partner_shown ||
        desktop_fail "no window named 'Nachbar': $(cat "$DESKTOP_DIR/xmessage.log")"
else
    WAYLAND_DEBUG=1 weston-flower >"$DESKTOP_DIR/flower.log" 2>&1 &
    desktop_track $!
    desktop_poll 10 _wayland_line_in 'xdg_surface@[0-9]*\.configure' "$DESKTOP_DIR/flower.log" ||
        desktop_fail "weston-flower shows no window"
fi

# start_program: start the copy in $RUN and close the About window with Enter.
start_program() {
    local platform=(QT_QPA_PLATFORM="$PLATFORM")
    # On GNOME the program picks Xwayland by itself.
    [[ $COMPOSITOR == mutter && $PLATFORM == xcb ]] && platform=(-u QT_QPA_PLATFORM)
    (cd "$RUN" && exec env -u LC_ALL "${platform[@]}" LD_PRELOAD="$WAYLAND_PROBE" \
        BELVRANO_STATE_FILE="$STATE" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
        ./belvrano) >"$DESKTOP_DIR/belvrano.log" 2>&1 &
    PID=$!
    desktop_track "$PID"
    wait_state active 'Info zu Belvrano'
    wait_state platform "$PLATFORM" 1
    keys_in_program Return
    wait_state active "$MAIN"
    desktop_log "the program is up, its About window closed"
}

# alt_tab ACTIVE: Alt+Tab as a user presses it: Alt reaches the focused program,
# the compositor takes Tab and switches; then the program's active window is
# ACTIVE (empty: none).
alt_tab() {
    if [[ -n $X_KEYS ]]; then
        # What the compositor's Alt+Tab does, with Alt held through the X server
        # (see keys_in_program) until the switch is done: the release then goes to
        # the window switched to, as a user's does.
        xdotool keydown Alt_L
        wayland_focus_toggle
        wait_state active "$1"
        xdotool keyup Alt_L
    else
        wayland_keys +Alt_L s:0.1 Tab -Alt_L
        wait_state active "$1"
    fi
}
away() {
    alt_tab ''
}
back() {
    alt_tab "$MAIN"
}
# keys_in_program TOKEN...: keys for the program itself. Under sway an X program
# gets wtype's keys without their modifiers, and KWin takes none: an X program's
# keys come from the X server's own test input (xdotool), and under sway no
# Wayland keyboard is plugged in.
keys_in_program() {
    if [[ -z $X_KEYS ]]; then
        wayland_keys "$@"
        return
    fi
    local token args=()
    for token in "$@"; do
        case $token in
        +*) args+=(keydown "${token#+}") ;;
        -*) args+=(keyup "${token#-}") ;;
        t:*) args+=(type "${token#t:}") ;;
        s:*) args+=(sleep "${token#s:}") ;;
        *) args+=(key "$token") ;;
        esac
    done
    xdotool "${args[@]}"
}
# convert: Tab to "Umwandeln", Enter converts the number field's text.
convert() {
    keys_in_program Tab Return
}

WORDING="zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend elf"

# answering N COMMAND...: the command's keys reach the program (N key events of
# them at least), which does not stop answering for more than a moment meanwhile
# (the probe's longest gap between its looks).
answering() {
    local before events=$1
    shift
    before=$(state keys)
    touch "$STATE.reset"
    desktop_poll 5 eval '[[ ! -e $STATE.reset ]]' || desktop_fail "the probe does not look"
    "$@"
    desktop_poll "$DESKTOP_TIMEOUT" eval '(($(state keys) >= before + events))' ||
        desktop_fail "the keys of '$*' did not reach the program"
    local stall
    stall=$(state stall)
    ((stall < 300)) || desktop_fail "the window did not answer for $stall ms at '$*'"
    desktop_log "$* in $stall ms at most"
}

case $SCENARIO in
exchange-wl | exchange-x)
    printf 'AUTOLOAD=1\r\n' >"$RUN/ABLAGE.INI"
    offer 'Grüße 4711'
    start_program
    wait_state field 'Grüße 4711'
    wait_state memo ''
    keys_in_program End +Shift_L Home -Shift_L t:4711
    wait_state field 4711
    convert
    wait_state memo '4711\nviertausend siebenhundertelf\n'
    away
    desktop_poll 10 pasted_is $'4711\nviertausend siebenhundertelf' ||
        desktop_fail "the other program pastes '$(pasted)', not the text area"
    wait_state label '[Text in Zwischenablage kopiert]' 2
    desktop_log "Alt+Tab away: the other program pastes the text area"
    offer 815
    back
    wait_state field 815
    wait_state memo ''
    wait_state label '[   ]' 2
    desktop_log "Alt+Tab back: the other program's text loaded"
    ;;
nobox)
    printf 'AUTOLOAD=0\r\nAUTOSAVE=0\r\n' >"$RUN/ABLAGE.INI"
    offer MARKE
    start_program
    convert
    wait_state memo "12'003'123'011\\n$WORDING\\n"
    away
    pasted_is MARKE || desktop_fail "Alt+Tab copied with AutoSave unchecked: '$(pasted)'"
    offer 815
    back
    stays field "12'003'123'011"
    wait_state label '[    ]' 1
    ;;
keys)
    start_program
    convert
    wait_state memo "12'003'123'011\\n$WORDING\\n"
    offer '<b>MARKE</b>' text/html
    # The offer may have taken the keyboard for a moment (mutter).
    wait_state active "$MAIN"
    for keys in '+Alt_L s:0.1 -Alt_L' '+Alt_L +Shift_L Tab -Shift_L -Alt_L' '+Control_L +Alt_L Tab -Alt_L -Control_L'; do
        # shellcheck disable=SC2086
        keys_in_program $keys
        desktop_poll 2 quiet_is text/html '<b>MARKE</b>' ||
            desktop_fail "after $keys the clipboard offers '$(quiet_types | tr '\n' ' ')', html '$(quiet_paste text/html)'"
        wait_state label '[    ]' 1
        if ! state_is active "$MAIN"; then
            # Alt+Shift+Tab switched away: back with the compositor's own command.
            if [[ $COMPOSITOR != mutter ]]; then wayland_focus_toggle; else wayland_keys +Alt_L s:0.1 Tab -Alt_L; fi
            wait_state active "$MAIN"
        fi
        desktop_log "$keys left the clipboard as it was"
    done
    ;;
menu)
    offer 4711
    start_program
    keys_in_program +Alt_L d -Alt_L
    wait_state popup Datei2
    keys_in_program Escape Escape
    wait_state popup ''
    quiet_is text/plain 4711 || desktop_fail "Alt+D changed the clipboard: '$(quiet_paste text/plain)'"
    wait_state label '[    ]' 1
    # Edit > "Aus Zwischenablage einfügen": with AutoSave checked the last enabled item.
    keys_in_program +Alt_L b -Alt_L
    wait_state popup Bearbeiten
    # The offer of another program reaches the load controls while the window
    # is active, whenever it comes (on KWin after the window was drawn).
    wait_state load on
    keys_in_program Up
    wait_state item 'Aus Zwischenablage einfügen'
    keys_in_program Return
    wait_state active 'Aus Zwischenablage laden'
    keys_in_program Return
    wait_state active "$MAIN"
    wait_state field 4711 5
    wait_state label '[   ]' 1
    ;;
hung)
    offer MARKE
    kill -STOP "$OFFER_PID"
    start_program
    convert
    wait_state memo "12'003'123'011\\n$WORDING\\n"
    answering 2 keys_in_program +Alt_L s:0.1 -Alt_L
    wait_state label '[    ]' 1
    answering 2 keys_in_program +Alt_L s:0.1 -Alt_L
    wait_state clipboard other 1
    answering 1 alt_tab ''
    kill -CONT "$OFFER_PID"
    ;;
*)
    desktop_fail "unknown scenario '$SCENARIO'"
    ;;
esac
desktop_log "scenario $COMPOSITOR $PLATFORM $SCENARIO passed"
