#!/bin/bash
# The installed program's window belongs to the installed desktop entry: its
# WM_CLASS class is the entry's StartupWMClass, by which GNOME, KDE and others
# on X11 show the running program under its launcher, also when it is started
# under another name. Under Xvfb and openbox.
# Usage: desktop_entry_e2e.sh BUILD_DIR
BUILD=$1
source "$(dirname "$0")/../e2e/desktop.sh"

desktop_require xprop
prefix=$(mktemp -d)
desktop_on_exit "rm -rf '$prefix'"
cmake --install "$BUILD" --prefix "$prefix" >/dev/null || desktop_fail "cmake --install failed"
entry=$prefix/share/applications/org.belvrano.Belvrano.desktop
[[ -f $entry ]] || desktop_fail "no desktop entry at $entry"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ -n $wm_class ]] || desktop_fail "the desktop entry names no StartupWMClass"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[[ -x $prefix/bin/$exec_name ]] || desktop_fail "Exec=$exec_name is not the installed program"

desktop_start
# As the launcher starts it, and under another name (a link, a renamed copy).
ln -s "$prefix/bin/$exec_name" "$DESKTOP_DIR/zahlen"
for program in "$prefix/bin/$exec_name" "$DESKTOP_DIR/zahlen"; do
    (cd "$DESKTOP_DIR" && exec "$program") >"$DESKTOP_DIR/log" 2>&1 &
    PID=$!
    desktop_track "$PID"
    for title in '^Info zu Belvrano$' '^Zahlen in Wortschreibweise$'; do
        W=$(desktop_wait_window "$title" 20 "$PID")
        class=$(xprop -id "$W" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
        [[ $class == "$wm_class" ]] ||
            desktop_fail "$(basename "$program"): window '$title' has WM_CLASS class '$class', the entry StartupWMClass=$wm_class"
        desktop_log "$(basename "$program"): '$title' has class $class"
    done
    kill "$PID"
    desktop_wait_exit "$PID" 10
done
echo "PASS"
