# wayland.sh -- a headless Wayland desktop for end-to-end tests: sway, mutter
# (GNOME's compositor) or KWin (KDE Plasma's), each with an Xwayland of its own,
# in private mount and network namespaces, so that tests run side by side with
# each other and with the X servers of the other tests.
#
# Source it from a bash test script, after desktop.sh (whose helpers it uses):
#     source "$(dirname "$0")/../e2e/desktop.sh"
#     source "$(dirname "$0")/../e2e/wayland.sh"
#     wayland_enter "$0" PROGRAM PROBE -- "$@"   # re-runs the script inside (see below)
#     wayland_start sway                         # or mutter, kwin: compositor, Xwayland, keyboard
#     wayland_keys +Alt_L s:0.1 Tab -Alt_L       # keys through the compositor
#
# wayland_enter: run as root (as CI does), it makes a work folder, copies the
# test scripts, the program and the state probe into it, and runs the script
# again as the unprivileged user nobody (sway refuses root) inside `unshare -mn`
# with a private /tmp: each compositor then takes the display :0 of its own, and
# its abstract X socket lives in a network namespace of its own. Run as another
# user it runs the script as that user, with no namespaces. Inside, the copies
# are $WAYLAND_PROGRAM and $WAYLAND_PROBE (and the key driver kwin_keys, built
# beside the probe, as $WAYLAND_KWIN_KEYS), and DESKTOP_DIR is the work folder.
#
# Keys use the tokens of mutter-keys.py: +NAME press, -NAME release, NAME tap,
# t:TEXT type (US layout), s:SECONDS pause. Under sway they go to wtype, with one
# wtype kept running as the seat's keyboard for the whole test (otherwise each
# wtype run plugs a keyboard in and out, which gives the focused window a
# keyboard leave and enter, closes menus, and loses the first key); under
# mutter to the remote-desktop session held by mutter-keys.py, under KWin to its
# fake input held by kwin_keys (KWin offers it to any program only when started
# with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1, as here). KWin passes those keys to
# Wayland programs only: an X program's keys come from its X server's test input
# (xdotool), and the task switch is then KWin's own command, through D-Bus.

WAYLAND_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WAYLAND_COMPOSITOR=""

# wayland_enter SCRIPT PROGRAM PROBE -- ARGS...: see above. Returns inside.
wayland_enter() {
    if [[ -n ${WAYLAND_E2E_INSIDE:-} ]]; then
        # Scratch space of its own: the script itself lives in the work folder,
        # and desktop.sh ends whatever runs from its scratch folder.
        DESKTOP_DIR=$WAYLAND_E2E_INSIDE/scratch
        mkdir -p "$DESKTOP_DIR"
        WAYLAND_PROGRAM=$WAYLAND_E2E_INSIDE/run/belvrano
        WAYLAND_PROBE=$WAYLAND_E2E_INSIDE/lib/window_state_probe.so
        WAYLAND_KWIN_KEYS=$WAYLAND_E2E_INSIDE/lib/kwin_keys
        export XDG_RUNTIME_DIR=$WAYLAND_E2E_INSIDE/runtime
        return 0
    fi
    local script=$1 program=$2 probe=$3
    shift 3
    [[ ${1:-} == -- ]] && shift
    [[ -x $program ]] || desktop_fail "no program at $program"
    [[ -f $probe ]] || desktop_fail "no state probe at $probe"
    desktop_require setpriv unshare
    local work
    work=$(mktemp -d "${TMPDIR:-/tmp}/belvrano-wayland.XXXXXX")
    DESKTOP_DIR=$work
    mkdir -p "$work/lib/e2e" "$work/lib/tests" "$work/run" "$work/home"
    mkdir -m 700 "$work/runtime"
    cp "$WAYLAND_LIB_DIR"/{desktop.sh,wayland.sh,sway.config,mutter-keys.py,lsan.supp} "$work/lib/e2e/"
    cp "$script" "$work/lib/tests/"
    cp "$program" "$work/run/belvrano"
    cp "$probe" "$work/lib/window_state_probe.so"
    if [[ -x $(dirname "$probe")/kwin_keys ]]; then cp "$(dirname "$probe")/kwin_keys" "$work/lib/kwin_keys"; fi
    local inner=("$work/lib/tests/$(basename "$script")" "$@")
    # What the sanitizer builds and the test's own settings need; nothing else of the caller's.
    local pass=(PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 HOME="$work/home" WAYLAND_E2E_INSIDE="$work")
    local name
    for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS DESKTOP_TIMEOUT WAYLAND_E2E_LOG; do
        [[ -n ${!name:-} ]] && pass+=("$name=${!name}")
    done
    local rc=0
    if (($(id -u) == 0)); then
        chmod 755 "$work"
        chown -R 65534:65534 "$work"
        (cd "$work" && exec unshare -mn --propagation private bash -c '
            mount -t tmpfs -o mode=1777 tmpfs /tmp &&
            mkdir -m 1777 /tmp/.X11-unix &&
            mkdir -p "$1" &&
            mount --no-canonicalize --bind /proc/self/cwd "$1" &&
            cd "$1" && shift &&
            exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"' \
            bash "$work" env -i "${pass[@]}" bash "${inner[@]}") || rc=$?
    else
        env -i "${pass[@]}" bash "${inner[@]}" || rc=$?
    fi
    rm -rf "$work"
    DESKTOP_DIR=""
    exit "$rc"
}

_wayland_socket_up() { [[ -S $XDG_RUNTIME_DIR/$1 ]]; }
_wayland_sway_up() {
    desktop_alive "$WAYLAND_COMPOSITOR_PID" || desktop_fail "sway ended at start: $(tail -5 "$DESKTOP_DIR/sway.log")"
    compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null
}
_wayland_line_in() { grep -q -- "$1" "$2" 2>/dev/null; }
_wayland_kwin_xwayland() { pgrep -P "$WAYLAND_COMPOSITOR_PID" -x Xwayland >/dev/null; }

# _wayland_session_bus: a session bus of the desktop's own, where mutter and KWin offer their interfaces.
_wayland_session_bus() {
    dbus-daemon --session --nofork --address "unix:path=$DESKTOP_DIR/session-bus" >"$DESKTOP_DIR/bus.log" 2>&1 &
    desktop_track $!
    desktop_poll 10 test -S "$DESKTOP_DIR/session-bus" || desktop_fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP_DIR/session-bus"
}

# _wayland_compositor NAME SOCKET COMMAND...: start the compositor and wait for its Wayland socket.
_wayland_compositor() {
    local name=$1 socket=$2
    shift 2
    "$@" >"$DESKTOP_DIR/$name.log" 2>&1 &
    WAYLAND_COMPOSITOR_PID=$!
    desktop_track "$WAYLAND_COMPOSITOR_PID"
    desktop_poll 20 _wayland_socket_up "$socket" ||
        desktop_fail "$name did not start: $(tail -5 "$DESKTOP_DIR/$name.log")"
    export WAYLAND_DISPLAY=$socket
}

# _wayland_key_driver WHAT COMMAND...: start the program that holds the keyboard
# (WHAT) and presses the keys written to the FIFO it is given; see wayland_keys.
_wayland_key_driver() {
    local what=$1
    shift
    mkfifo "$DESKTOP_DIR/keys"
    "$@" "$DESKTOP_DIR/keys" >"$DESKTOP_DIR/keys.log" 2>&1 &
    desktop_track $!
    desktop_poll "$DESKTOP_TIMEOUT" _wayland_line_in '^session' "$DESKTOP_DIR/keys.log" ||
        desktop_fail "no $what: $(cat "$DESKTOP_DIR/keys.log")"
}

# wayland_start sway|mutter [--no-keyboard]: start the compositor and a keyboard;
# exports WAYLAND_DISPLAY and DISPLAY (its Xwayland, started when the first X
# program connects). Under sway --no-keyboard plugs none in: wtype's keyboard
# gives Xwayland a keymap of its few keys, and xdotool's keys for X programs then
# come out wrong; without it Xwayland keeps its full keymap.
wayland_start() {
    WAYLAND_COMPOSITOR=$1
    unset DISPLAY WAYLAND_DISPLAY
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$DESKTOP_DIR/no-session-bus"
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$WAYLAND_LIB_DIR/lsan.supp:print_suppressions=0"
    case $WAYLAND_COMPOSITOR in
    sway)
        desktop_require sway wtype swaymsg
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
            sway -c "$WAYLAND_LIB_DIR/sway.config" >"$DESKTOP_DIR/sway.log" 2>&1 &
        WAYLAND_COMPOSITOR_PID=$!
        desktop_track "$WAYLAND_COMPOSITOR_PID"
        desktop_poll 10 _wayland_sway_up || desktop_fail "sway did not start: $(tail -5 "$DESKTOP_DIR/sway.log")"
        local socket
        socket=$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -1)
        export WAYLAND_DISPLAY=${socket##*/}
        SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" | head -1)
        export SWAYSOCK
        if [[ ${2:-} != --no-keyboard ]]; then
            # The seat's keyboard, plugged in for the whole test.
            wtype -s 2000000000 &
            desktop_track $!
        fi
        # sway opens its IPC socket a few milliseconds before its Xwayland's
        # (measured: 3 ms and 5 ms after start); an X program that connects in
        # between finds no display and ends, the more likely the busier the machine.
        desktop_poll 10 test -S /tmp/.X11-unix/X0 || desktop_fail "sway opened no Xwayland socket :0"
        export DISPLAY=:0
        ;;
    mutter)
        desktop_require mutter dbus-daemon /usr/bin/python3
        export GSETTINGS_BACKEND=memory
        # As in a GNOME session, whose shell is mutter.
        export XDG_CURRENT_DESKTOP=GNOME
        _wayland_session_bus
        _wayland_compositor mutter belvrano-wayland \
            mutter --wayland --headless --virtual-monitor 1280x1024 --wayland-display belvrano-wayland
        _wayland_key_driver "remote-desktop session" /usr/bin/python3 "$WAYLAND_LIB_DIR/mutter-keys.py"
        # The seat has a keyboard from the first key on; that key itself is lost.
        wayland_keys Shift_L
        desktop_poll 10 compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null ||
            desktop_fail "mutter made no Xwayland authority"
        XAUTHORITY=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -1)
        export XAUTHORITY DISPLAY=:0
        ;;
    kwin)
        desktop_require kwin_wayland dbus-daemon dbus-send xdotool
        [[ -x $WAYLAND_KWIN_KEYS ]] || desktop_fail "no key driver at $WAYLAND_KWIN_KEYS"
        # As in a Plasma session.
        export XDG_CURRENT_DESKTOP=KDE
        _wayland_session_bus
        # kwin_wayland carries a file capability that a process in these
        # namespaces may not take; a copy carries none. KWin takes its own Qt
        # platform only when its file is named kwin_wayland.
        mkdir -p "$DESKTOP_DIR/kwin"
        cp "$(command -v kwin_wayland)" "$DESKTOP_DIR/kwin/kwin_wayland"
        _wayland_compositor KWin belvrano-kwin env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
            "$DESKTOP_DIR/kwin/kwin_wayland" --virtual --xwayland --socket belvrano-kwin --width 1280 --height 1024
        _wayland_key_driver "fake input" "$WAYLAND_KWIN_KEYS"
        desktop_poll 20 _wayland_kwin_xwayland || desktop_fail "KWin started no Xwayland"
        DISPLAY=$(tr '\0' '\n' <"/proc/$(pgrep -P "$WAYLAND_COMPOSITOR_PID" -x Xwayland)/cmdline" | grep -m1 '^:')
        export DISPLAY
        desktop_poll 20 xdpyinfo >/dev/null 2>&1 || desktop_fail "KWin's Xwayland $DISPLAY does not answer"
        ;;
    *) desktop_fail "unknown compositor '$WAYLAND_COMPOSITOR'" ;;
    esac
    desktop_log "$WAYLAND_COMPOSITOR ready on $WAYLAND_DISPLAY, Xwayland $DISPLAY"
}

_wayland_keys_done() { (($(grep -c '^done' "$DESKTOP_DIR/keys.log") >= $1)); }

# wayland_keys TOKEN...: press keys through the compositor, as a keyboard does;
# returns when they have been sent.
wayland_keys() {
    case $WAYLAND_COMPOSITOR in
    sway)
        local args=() token name mod
        for token in "$@"; do
            name=${token#[+-]}
            case $name in
            Alt_L) mod=alt ;;
            Shift_L) mod=shift ;;
            Control_L) mod=ctrl ;;
            *) mod="" ;;
            esac
            case $token in
            s:*) args+=(-s "$(awk -v s="${token#s:}" 'BEGIN { printf "%d", s * 1000 }')") ;;
            t:*) args+=("${token#t:}") ;;
            +*) args+=(-P "$name"); [[ -n $mod ]] && args+=(-M "$mod") ;;
            -*) [[ -n $mod ]] && args+=(-m "$mod"); args+=(-p "$name") ;;
            *) args+=(-k "$name") ;;
            esac
        done
        wtype "${args[@]}" || desktop_fail "wtype ${args[*]} failed"
        ;;
    mutter | kwin)
        local before
        before=$(grep -c '^done' "$DESKTOP_DIR/keys.log")
        echo "$*" >"$DESKTOP_DIR/keys"
        desktop_poll 20 _wayland_keys_done $((before + 1)) || desktop_fail "keys '$*' were not sent"
        ;;
    esac
}

# wayland_focus_toggle: what Alt+Tab does (sway: its binding's command; KWin:
# its task switcher's, which switches at once when no key is held).
wayland_focus_toggle() {
    case $WAYLAND_COMPOSITOR in
    sway) swaymsg -q focus mode_toggle || desktop_fail "swaymsg focus mode_toggle failed" ;;
    kwin)
        dbus-send --session --print-reply --dest=org.kde.kglobalaccel /component/kwin \
            org.kde.kglobalaccel.Component.invokeShortcut string:"Walk Through Windows" >/dev/null ||
            desktop_fail "KWin's task switcher does not answer"
        ;;
    *) desktop_fail "no focus command under $WAYLAND_COMPOSITOR" ;;
    esac
}

# wayland_focused_name: the title of the focused window (sway only).
wayland_focused_name() {
    swaymsg -t get_tree 2>/dev/null | /usr/bin/python3 -c '
import json, sys
def walk(n):
    if n.get("focused"):
        print(n.get("name") or ""); sys.exit(0)
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}

# wayland_screenshot FILE: the whole output as PNG (sway only: grim).
wayland_screenshot() {
    grim "$1"
}
