# desktop.sh -- a small desktop for end-to-end tests: Xvfb + openbox
# (or, with DESKTOP_WM=xfwm4, XFCE's window manager with its compositor on).
#
# Source it from a bash test script:
#     source "$(dirname "$0")/../e2e/desktop.sh"
#     desktop_require xdotool xprop          # missing tools FAIL the test
#     desktop_start                          # sets DISPLAY, starts Xvfb + openbox
#     ./belvrano & desktop_track $!          # stopped at exit if still running
#     W=$(desktop_wait_window '^Zahlen in Wortschreibweise$')
#
# Everything started here (and everything handed to desktop_track) is stopped
# when the script exits, in reverse order of start.  No helper sleeps blindly:
# each polls with a bound and fails the test when the bound is reached.
# Bounds are in seconds; DESKTOP_TIMEOUT (default 20) is the default bound.
# DESKTOP_DISPLAYS=FIRST-LAST (e.g. 161-169) keeps Xvfb to those display
# numbers (the first free one); unset, Xvfb takes the first free display itself.
# BELVRANO_E2E_KEEP=FOLDER: desktop_keep_* copy what the program gave the user
# (saved files, clipboard texts, printed text) there under stable names.
# A failing helper ends the whole test with exit code 1, also when it runs in
# a command substitution such as W=$(desktop_wait_window ...).

set -u

# The tools read and match umlauts ("Bestätigung") only in a UTF-8 locale, and a
# fresh machine may have none set; Debian always has C.UTF-8.
export LC_ALL=C.UTF-8
DESKTOP_WM=${DESKTOP_WM:-openbox}
DESKTOP_TIMEOUT=${DESKTOP_TIMEOUT:-20}
DESKTOP_DIR=""          # scratch directory, removed at exit
DESKTOP_XVFB_PID=""
DESKTOP_WM_PID=""
DESKTOP_BUS_PID=""      # xfwm4's session bus: leader of a process group of its own
_desktop_pids=()        # processes to stop at exit (in start order)
_desktop_cleanups=()    # commands to run at exit (in registration order)
DESKTOP_MAIN_PID=$$     # the test script itself (helpers may run in subshells)
DESKTOP_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# desktop_fail MESSAGE...: report a failure on stderr and end the test with 1.
desktop_fail() {
    echo "FAIL: $*" >&2
    # Called inside $(...) the exit would end only the subshell: end the test itself.
    if [[ $BASHPID != "$DESKTOP_MAIN_PID" ]]; then
        kill -USR1 "$DESKTOP_MAIN_PID"
    fi
    exit 1
}

# desktop_log MESSAGE...: progress note on stderr (shown by ctest --output-on-failure).
desktop_log() {
    echo "[$(date +%H:%M:%S.%N | cut -c1-12)] $*" >&2
}

# desktop_require TOOL...: fail unless every named program is installed.
desktop_require() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || desktop_fail "required tool '$tool' is not installed"
    done
}

# desktop_poll BOUND COMMAND...: run COMMAND every 50 ms until it succeeds;
# returns 1 if it still fails after BOUND seconds.
desktop_poll() {
    local bound=$1; shift
    local deadline=$((SECONDS + bound))
    while true; do
        if "$@"; then return 0; fi
        if ((SECONDS >= deadline)); then return 1; fi
        sleep 0.05
    done
}

# desktop_track PID: stop this process (TERM, then KILL) when the script exits.
desktop_track() {
    _desktop_pids+=("$1")
}

# desktop_on_exit COMMAND: run the command string (eval) when the script exits,
# before the tracked processes are stopped.
desktop_on_exit() {
    _desktop_cleanups+=("$1")
}

# desktop_alive PID: true while PID runs (a zombie counts as ended).
desktop_alive() {
    local stat
    stat=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ -n $stat && $stat != Z* ]]
}

# _desktop_stop_pid PID: TERM, wait up to 3 s, then KILL; reap if it is our child.
_desktop_stop_pid() {
    local pid=$1
    if desktop_alive "$pid"; then
        kill -TERM "$pid" 2>/dev/null
        desktop_poll 3 _desktop_dead "$pid" || kill -KILL "$pid" 2>/dev/null
    fi
    wait "$pid" 2>/dev/null || true
}
_desktop_dead() { ! desktop_alive "$1"; }

# desktop_stop: stop everything started or tracked (runs by itself at exit).
desktop_stop() {
    local rc=$?
    local i
    trap - EXIT
    for ((i = 0; i < ${#_desktop_cleanups[@]}; i++)); do
        eval "${_desktop_cleanups[i]}" || true
    done
    _desktop_cleanups=()
    for ((i = ${#_desktop_pids[@]} - 1; i >= 0; i--)); do
        _desktop_stop_pid "${_desktop_pids[i]}"
    done
    _desktop_pids=()
    _desktop_stop_bus
    if [[ -n $DESKTOP_DIR && -d $DESKTOP_DIR ]]; then
        # Whatever a program left behind there (a session's accessibility bus comes late).
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            pkill -f -- "$DESKTOP_DIR/" 2>/dev/null || break
            sleep 0.1
        done
        rm -rf "$DESKTOP_DIR"
    fi
    exit "$rc"
}
trap desktop_stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 1' USR1      # a helper failed inside a subshell

# _desktop_start_xvfb: start Xvfb on a free display (the first one without a
# lock file, within DESKTOP_DISPLAYS if set) and wait until it answers.
_desktop_start_xvfb() {
    local numfile="$DESKTOP_DIR/display"
    if [[ -n ${DESKTOP_DISPLAYS:-} ]]; then
        _desktop_start_xvfb_in_range
    else
        : >"$numfile"
        Xvfb -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            9>"$numfile" >"$DESKTOP_DIR/xvfb.log" 2>&1 &
        DESKTOP_XVFB_PID=$!
        desktop_track "$DESKTOP_XVFB_PID"
        desktop_poll 10 _desktop_display_known "$numfile" ||
            { cat "$DESKTOP_DIR/xvfb.log" >&2; desktop_fail "Xvfb did not report a display"; }
        export DISPLAY=":$(tr -dc 0-9 <"$numfile")"
    fi
    desktop_poll 10 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 </dev/null ||
        desktop_fail "Xvfb on $DISPLAY does not answer"
}

# _desktop_start_xvfb_in_range: try each display of DESKTOP_DISPLAYS without a
# lock file; another server may take one in between, so a start that ends at
# once moves on to the next.  Xvfb reports the display on -displayfd only once
# it listens there.
_desktop_start_xvfb_in_range() {
    [[ $DESKTOP_DISPLAYS =~ ^([0-9]+)-([0-9]+)$ ]] ||
        desktop_fail "DESKTOP_DISPLAYS is '$DESKTOP_DISPLAYS', not FIRST-LAST"
    local numfile="$DESKTOP_DIR/display" n deadline
    for ((n = BASH_REMATCH[1]; n <= BASH_REMATCH[2]; n++)); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        : >"$numfile"
        Xvfb ":$n" -displayfd 9 -screen 0 1280x1024x24 -nolisten tcp -noreset \
            9>"$numfile" >"$DESKTOP_DIR/xvfb.log" 2>&1 &
        DESKTOP_XVFB_PID=$!
        deadline=$((SECONDS + 10))
        while desktop_alive "$DESKTOP_XVFB_PID" && ! _desktop_number_written "$numfile" && ((SECONDS < deadline)); do
            sleep 0.05
        done
        if desktop_alive "$DESKTOP_XVFB_PID" && [[ $(tr -dc 0-9 <"$numfile") == "$n" ]]; then
            desktop_track "$DESKTOP_XVFB_PID"
            export DISPLAY=":$n"
            return 0
        fi
        _desktop_stop_pid "$DESKTOP_XVFB_PID"
    done
    desktop_fail "no free display in $DESKTOP_DISPLAYS: $(cat "$DESKTOP_DIR/xvfb.log")"
}

_desktop_display_known() {
    desktop_alive "$DESKTOP_XVFB_PID" || desktop_fail "Xvfb ended at start: $(cat "$DESKTOP_DIR/xvfb.log")"
    _desktop_number_written "$1"
}
_desktop_number_written() {
    [[ -s $1 ]] && grep -q '[0-9]' "$1" && [[ $(tail -c1 "$1" | od -An -c | tr -d ' ') == '\n' ]]
}

# _desktop_number_of_desktops: print _NET_NUMBER_OF_DESKTOPS of the root window.
_desktop_number_of_desktops() {
    xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | sed -n 's/.*= *//p'
}
_desktop_desktops_are() {
    desktop_alive "$DESKTOP_WM_PID" || return 2
    [[ $(_desktop_number_of_desktops) == "$1" ]]
}
_desktop_wm_check() {
    desktop_alive "$DESKTOP_WM_PID" || return 2
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# _desktop_start_wm_once: start openbox and wait until its event loop answers
# requests (a changed number of desktops), not merely until it announced itself.
_desktop_start_wm_once() {
    case $DESKTOP_WM in
    openbox)
        openbox --config-file /etc/xdg/openbox/rc.xml >"$DESKTOP_DIR/wm.log" 2>&1 &
        ;;
    xfwm4)
        # Its settings live in a session bus and a home of its own, not the caller's.
        mkdir -p "$DESKTOP_DIR/home"
        [[ -n $DESKTOP_BUS_PID ]] || _desktop_start_session_bus
        HOME="$DESKTOP_DIR/home" XDG_CONFIG_HOME="$DESKTOP_DIR/home/.config" \
            DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP_DIR/session-bus" \
            xfwm4 --compositor=on >"$DESKTOP_DIR/wm.log" 2>&1 &
        ;;
    *) desktop_fail "unknown window manager '$DESKTOP_WM'" ;;
    esac
    DESKTOP_WM_PID=$!
    desktop_poll 10 _desktop_wm_check || return 1
    local deadline=$((SECONDS + 10))
    while ! _desktop_desktops_are 2; do
        desktop_alive "$DESKTOP_WM_PID" || return 1
        ((SECONDS < deadline)) || return 1
        xdotool set_num_desktops 2 2>/dev/null
        sleep 0.05
    done
    deadline=$((SECONDS + 10))
    while ! _desktop_desktops_are 1; do
        desktop_alive "$DESKTOP_WM_PID" || return 1
        ((SECONDS < deadline)) || return 1
        xdotool set_num_desktops 1 2>/dev/null
        sleep 0.05
    done
    return 0
}

# _desktop_start_session_bus: a session bus for xfwm4, in a process group of its
# own.  The settings daemon it starts for xfwm4 (xfconfd) leaves it and would
# outlive the test (dbus-run-session leaves both behind when it is stopped), but
# stays in that group: desktop_stop ends the whole group.
_desktop_start_session_bus() {
    HOME="$DESKTOP_DIR/home" XDG_CONFIG_HOME="$DESKTOP_DIR/home/.config" \
        setsid dbus-daemon --session --nofork --address "unix:path=$DESKTOP_DIR/session-bus" \
        --print-pid >"$DESKTOP_DIR/bus.pid" 2>"$DESKTOP_DIR/bus.log" &
    desktop_track $!
    desktop_poll 10 _desktop_number_written "$DESKTOP_DIR/bus.pid" ||
        desktop_fail "the session bus did not start: $(cat "$DESKTOP_DIR/bus.log")"
    # The bus's own number, not setsid's: setsid forks when it leads a process group already.
    DESKTOP_BUS_PID=$(tr -dc 0-9 <"$DESKTOP_DIR/bus.pid")
}

# _desktop_stop_bus: end the session bus and everything in its process group.
_desktop_stop_bus() {
    [[ -n $DESKTOP_BUS_PID ]] || return 0
    kill -TERM -- "-$DESKTOP_BUS_PID" 2>/dev/null
    desktop_poll 3 _desktop_group_gone "$DESKTOP_BUS_PID" || kill -KILL -- "-$DESKTOP_BUS_PID" 2>/dev/null
    DESKTOP_BUS_PID=""
}
_desktop_group_gone() { ! ps -eo pgid=,stat= | awk -v g="$1" '$1 == g && $2 !~ /^Z/ { found = 1 } END { exit !found }'; }

# _desktop_start_wm: start openbox; under heavy load it sometimes dies at start,
# so try up to three times.
_desktop_start_wm() {
    local attempt
    for attempt in 1 2 3; do
        if _desktop_start_wm_once; then
            desktop_track "$DESKTOP_WM_PID"
            return 0
        fi
        desktop_log "$DESKTOP_WM not ready (attempt $attempt): $(cat "$DESKTOP_DIR/wm.log")"
        _desktop_stop_pid "$DESKTOP_WM_PID"
    done
    desktop_fail "$DESKTOP_WM did not start"
}

# desktop_start: start Xvfb (1280x1024x24, free display, -noreset) and openbox;
# exports DISPLAY and a private XDG_RUNTIME_DIR.
desktop_start() {
    case $DESKTOP_WM in
    xfwm4) desktop_require Xvfb xfwm4 dbus-daemon setsid xdotool xprop xdpyinfo xwininfo ;;
    *) desktop_require Xvfb openbox xdotool xprop xdpyinfo xwininfo ;;
    esac
    DESKTOP_DIR=$(mktemp -d "${TMPDIR:-/tmp}/belvrano-desktop.XXXXXX")
    mkdir -m 700 "$DESKTOP_DIR/runtime"
    export XDG_RUNTIME_DIR="$DESKTOP_DIR/runtime"
    unset SESSION_MANAGER
    # An X desktop: the program must not take the caller's Wayland session for its own.
    unset WAYLAND_DISPLAY
    # No session bus: with dbus-x11 installed a program would start one of its
    # own (and an accessibility bus) that outlives the test.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP_DIR/no-session-bus"
    # Sanitizer builds: leaks of the desktop's system libraries are not the program's.
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$DESKTOP_LIB_DIR/lsan.supp:print_suppressions=0"
    _desktop_start_xvfb
    _desktop_start_wm
    desktop_log "desktop ready on $DISPLAY"
}

# desktop_keyboard_de: switch the keyboard to the German layout, so xdotool
# types umlauts, capital umlauts and the euro sign exactly.
desktop_keyboard_de() {
    desktop_require setxkbmap
    setxkbmap de || desktop_fail "setxkbmap de failed"
}

# _desktop_find_window NAME [PID]: print the first visible window whose name
# matches the regular expression NAME (of process PID, if given).
_desktop_find_window() {
    if [[ -n ${2:-} ]]; then
        xdotool search --all --onlyvisible --pid "$2" --name "$1" 2>/dev/null | head -1
    else
        xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
    fi
}
# desktop_find_window NAME [PID]: print the first visible window matching NAME
# (empty if there is none); does not wait.
desktop_find_window() { _desktop_find_window "$@"; }

_desktop_window_found() {
    _desktop_found=$(_desktop_find_window "$@")
    [[ -n $_desktop_found ]]
}

# desktop_wait_window NAME [BOUND] [PID]: wait until a visible window whose name
# matches the regular expression NAME exists; prints its id.
desktop_wait_window() {
    local name=$1 bound=${2:-$DESKTOP_TIMEOUT} pid=${3:-}
    _desktop_found=""
    desktop_poll "$bound" _desktop_window_found "$name" "$pid" ||
        desktop_fail "no window named '$name' after ${bound}s"
    echo "$_desktop_found"
}

# desktop_wait_no_window NAME [BOUND] [PID]: wait until no visible window matches NAME.
desktop_wait_no_window() {
    local name=$1 bound=${2:-$DESKTOP_TIMEOUT} pid=${3:-}
    desktop_poll "$bound" _desktop_no_window "$name" "$pid" ||
        desktop_fail "window named '$name' still there after ${bound}s"
}
_desktop_no_window() { [[ -z $(_desktop_find_window "$@") ]]; }

# desktop_active_window: print the id of the active window (empty if none).
desktop_active_window() {
    xdotool getactivewindow 2>/dev/null || true
}
_desktop_is_active() { [[ $(desktop_active_window) == "$1" ]]; }

# desktop_wait_active WINDOW [BOUND]: wait until WINDOW is the active window.
desktop_wait_active() {
    local bound=${2:-$DESKTOP_TIMEOUT}
    desktop_poll "$bound" _desktop_is_active "$1" ||
        desktop_fail "window $1 not active after ${bound}s (active: $(desktop_active_window))"
}

# desktop_activate WINDOW [BOUND]: ask the window manager to activate WINDOW and
# wait until it is active (without xdotool's unbounded --sync).
desktop_activate() {
    local bound=${2:-$DESKTOP_TIMEOUT}
    local deadline=$((SECONDS + bound))
    while ! _desktop_is_active "$1"; do
        ((SECONDS < deadline)) || desktop_fail "window $1 could not be activated in ${bound}s"
        xdotool windowactivate "$1" 2>/dev/null
        desktop_poll 1 _desktop_is_active "$1" && break
    done
}

# desktop_window_name WINDOW: print the title of WINDOW.
desktop_window_name() {
    xdotool getwindowname "$1" 2>/dev/null
}

# desktop_wait_name WINDOW REGEX [BOUND]: wait until the title of WINDOW matches REGEX.
desktop_wait_name() {
    local bound=${3:-$DESKTOP_TIMEOUT}
    desktop_poll "$bound" _desktop_name_matches "$1" "$2" ||
        desktop_fail "title of window $1 is '$(desktop_window_name "$1")', not matching '$2' after ${bound}s"
}
_desktop_name_matches() { [[ $(desktop_window_name "$1") =~ $2 ]]; }

# desktop_pointer_away: move the mouse pointer to the bottom right corner of the
# screen, so no tool tip opens over a window and is taken for a menu.
desktop_pointer_away() {
    xdotool mousemove 1279 1023
}

# desktop_popups PID: print the ids of visible override-redirect windows of PID
# (menus, tool tips).
desktop_popups() {
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$1" --name '' 2>/dev/null); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$w"
    done
}
_desktop_has_popup() { [[ -n $(desktop_popups "$1") ]]; }
_desktop_has_no_popup() { [[ -z $(desktop_popups "$1") ]]; }

# desktop_wait_popup PID [BOUND]: wait until the process shows a popup (a menu opened).
desktop_wait_popup() {
    local bound=${2:-$DESKTOP_TIMEOUT}
    desktop_poll "$bound" _desktop_has_popup "$1" ||
        desktop_fail "no popup window of process $1 after ${bound}s"
}

# desktop_wait_no_popup PID [BOUND]: wait until the process shows no popup.
desktop_wait_no_popup() {
    local bound=${2:-$DESKTOP_TIMEOUT}
    desktop_poll "$bound" _desktop_has_no_popup "$1" ||
        desktop_fail "popup window of process $1 still open after ${bound}s"
}

# desktop_menu KEY ITEM PID: open a menu with Alt+KEY, wait for its popup, then
# press the item's letter ITEM (the pointer is moved away first).
desktop_menu() {
    desktop_pointer_away
    xdotool key "alt+$1"
    desktop_wait_popup "$3"
    xdotool key "$2"
}

# desktop_wait_exit PID [BOUND]: wait until our child PID ends and set
# DESKTOP_EXIT_CODE to its exit code.  Call it directly, not inside $(...):
# only the process that started PID can collect its exit code.
DESKTOP_EXIT_CODE=""
desktop_wait_exit() {
    local bound=${2:-$DESKTOP_TIMEOUT}
    DESKTOP_EXIT_CODE=0
    desktop_poll "$bound" _desktop_dead "$1" || desktop_fail "process $1 still running after ${bound}s"
    wait "$1" || DESKTOP_EXIT_CODE=$?
}

# desktop_keep NAME COMMAND...: with BELVRANO_E2E_KEEP set, save what COMMAND
# prints (a clipboard text read back, a PDF's text) as NAME in that folder, byte
# for byte; a failing COMMAND is kept as NAME.failed with its status.  Unset:
# does nothing.  Call it after the check of that output has passed.
desktop_keep() {
    [[ -n ${BELVRANO_E2E_KEEP:-} ]] || return 0
    local name=$1 rc=0
    shift
    mkdir -p "$BELVRANO_E2E_KEEP" || desktop_fail "cannot create $BELVRANO_E2E_KEEP"
    "$@" >"$BELVRANO_E2E_KEEP/$name" 2>/dev/null </dev/null || rc=$?
    if ((rc != 0)); then
        mv "$BELVRANO_E2E_KEEP/$name" "$BELVRANO_E2E_KEEP/$name.failed"
        echo "status $rc: $*" >>"$BELVRANO_E2E_KEEP/$name.failed"
    fi
}

# desktop_keep_file NAME FILE: with BELVRANO_E2E_KEEP set, copy FILE (a file the
# program saved) as NAME into that folder.
desktop_keep_file() {
    [[ -n ${BELVRANO_E2E_KEEP:-} ]] || return 0
    mkdir -p "$BELVRANO_E2E_KEEP" && cp -- "$2" "$BELVRANO_E2E_KEEP/$1" ||
        desktop_fail "cannot keep $2 as $1 in $BELVRANO_E2E_KEEP"
}

# desktop_probe_start WINDOW: start pinging WINDOW in the background with the
# probe whose path is in DESKTOP_PROBE (tests/e2e/window_probe.cpp), to measure
# how long the window's program does not answer from now on.
# desktop_probe_stop: stop the probe and set DESKTOP_PROBE_LONGEST to the
# longest time in milliseconds that the window did not answer since
# desktop_probe_start.  Call it directly, not inside $(...).
_desktop_probe_pid=""
DESKTOP_PROBE_LONGEST=""
desktop_probe_start() {
    [[ -x ${DESKTOP_PROBE:-} ]] || desktop_fail "no window probe at '${DESKTOP_PROBE:-}' (DESKTOP_PROBE)"
    [[ -z $_desktop_probe_pid ]] || desktop_fail "a probe is already running"
    "$DESKTOP_PROBE" "$1" >"$DESKTOP_DIR/probe.out" 2>&1 &
    _desktop_probe_pid=$!
    desktop_track "$_desktop_probe_pid"
}
# desktop_probe_settle [BOUND]: wait (at most BOUND seconds, default 60) until the
# window has answered promptly for 2 s from now on, so that what the program
# did after the step (a queued paint, a box closing) is in the measurement.
desktop_probe_settle() {
    [[ -n $_desktop_probe_pid ]] || desktop_fail "no probe is running"
    local before
    before=$(grep -c '^settled$' "$DESKTOP_DIR/probe.out")
    kill -USR1 "$_desktop_probe_pid"
    _desktop_probe_settled() { (($(grep -c '^settled$' "$DESKTOP_DIR/probe.out") > before)); }
    desktop_poll "${1:-60}" _desktop_probe_settled || desktop_fail "the window did not settle in ${1:-60} s"
}
desktop_probe_stop() {
    [[ -n $_desktop_probe_pid ]] || desktop_fail "no probe is running"
    kill -TERM "$_desktop_probe_pid" 2>/dev/null
    wait "$_desktop_probe_pid" 2>/dev/null || desktop_fail "the probe failed: $(cat "$DESKTOP_DIR/probe.out")"
    _desktop_probe_pid=""
    DESKTOP_PROBE_LONGEST=$(sed -n 's/^longest \([0-9]*\) ms$/\1/p' "$DESKTOP_DIR/probe.out")
    [[ -n $DESKTOP_PROBE_LONGEST ]] || desktop_fail "the probe said nothing: $(cat "$DESKTOP_DIR/probe.out")"
}

# desktop_screenshot FILE [WINDOW]: save a PNG of the screen (or of WINDOW).
desktop_screenshot() {
    desktop_require import
    import -window "${2:-root}" "$1"
}
