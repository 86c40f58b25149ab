#!/bin/bash
# The packages on a brand-new Debian 12, as root (not part of CI: it downloads about 300 MB):
#   packaging/fresh-root-test.sh ROOT [DEB_DIR]
# makes a minimal Debian 12 in ROOT (debootstrap, unless one is there), installs
# belvrano_*.deb and belvrano-dev_*.deb from DEB_DIR (default build-deb) with apt-get,
# and checks: `zahlwort 12` prints zwölf, `man zahlwort` renders, belvrano started from
# its desktop entry under Xvfb shows its window (screenshot ROOT/tmp/belvrano-window.png,
# after a conversion), a small program builds against belvrano-dev with CMake and
# with pkg-config, a C program against libbelvrano1 with pkg-config; python3-belvrano
# words a number and a pandas Series, and the package installs from the checkout into a
# virtual environment with nothing fetched. The mounts it makes in ROOT are undone however it ends.
set -euo pipefail
root=$(realpath "$1") debs=$(realpath "${2:-build-deb}")
here=$(cd "$(dirname "$0")/.." && pwd)
[ -f "$root/etc/debian_version" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
mounted=()
undo_mounts() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        # Lazily: a process of the root still running as the script is killed keeps none of them.
        umount -R -l "${mounted[i]}" || echo "fresh-root-test: ${mounted[i]} bleibt eingehängt" >&2
    done
}
inside=""
trap undo_mounts EXIT
# Killed, it ends every process of the root first (the session of its own they run in), then undoes the mounts.
trap '[ -z "$inside" ] || kill -- -"$inside" 2>/dev/null; wait; exit 130' INT TERM
if ! mountpoint -q "$root/proc"; then
    mount -t proc proc "$root/proc"
    mounted+=("$root/proc")
fi
if ! mountpoint -q "$root/dev"; then
    mount --rbind /dev "$root/dev"
    mounted+=("$root/dev")
    mount --make-rslave "$root/dev"
fi
mkdir -p "$root/tmp/belvrano"
cp "$debs"/belvrano_*.deb "$debs"/belvrano-dev_*.deb "$debs"/libbelvrano1_*.deb "$debs"/python3-belvrano_*.deb \
  "$root/tmp/belvrano/"
cp -r "$here/tests/packaging/consumer" "$root/tmp/belvrano/"
rm -rf "$root/tmp/belvrano/checkout"
bash "$here/tests/python/copy_python.sh" "$here" "$root/tmp/belvrano/checkout"

# In a session of its own and in the background, so that a signal to this script is handled at once.
setsid chroot "$root" /bin/bash -euo pipefail <<'IN_ROOT' &
export LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive PATH=/usr/sbin:/usr/bin:/sbin:/bin
cd /tmp/belvrano
apt-get update -q >/dev/null
apt-get install -y -q --reinstall ./belvrano_*.deb >/dev/null
[ "$(zahlwort 12)" = zwölf ] && echo "zahlwort 12: $(zahlwort 12)"
# A minimal root has no man reader; a user's desktop has one.
apt-get install -y -q --no-install-recommends man-db >/dev/null
warnings=$(MANWIDTH=80 man zahlwort 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man zahlwort: $warnings" >&2; exit 1; }
MANWIDTH=80 man zahlwort | head -12
MANWIDTH=80 man belvrano >/dev/null
echo "man zahlwort, man belvrano: ohne Warnung"

# Test tools only, not needed by the package.
apt-get install -y -q --no-install-recommends xvfb xauth x11-utils xdotool imagemagick dex openbox >/dev/null
export XDG_RUNTIME_DIR=$(mktemp -d)
started=()
trap 'kill "${started[@]}" 2>/dev/null || true' EXIT
# Xvfb takes the first free display and names it on the descriptor given.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayfile" >/dev/null 2>&1 & started+=($!)
for i in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$displayfile")
xdpyinfo >/dev/null
openbox --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 & started+=($!)
for i in $(seq 100); do
  xdotool set_num_desktops 2 2>/dev/null || true
  xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= 2' && break; sleep 0.1
done
xdotool set_num_desktops 1
dex /usr/share/applications/org.belvrano.Belvrano.desktop >/dev/null 2>&1 &
W=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zahlen in Wortschreibweise$' | head -1)
BPID=$(xdotool getwindowpid "$W")
started+=("$BPID")
echo "Fenster $W von $(ps -o args= -p "$BPID") (aus dem Desktop-Eintrag gestartet)"
# The About window opens at the first activation; Return on its OK button closes it.
A=$(timeout 20 xdotool search --sync --onlyvisible --name '^Info zu Belvrano$' | head -1)
xdotool windowactivate "$A"
for i in $(seq 50); do [ "$(xdotool getactivewindow)" = "$A" ] && break; sleep 0.1; done
xdotool key Return
for i in $(seq 50); do xdotool search --onlyvisible --name '^Info zu Belvrano$' >/dev/null || break; sleep 0.1; done
# "Umwandeln" converts the number in the field; the pointer then leaves, so no hint covers the window.
# The screenshot is taken once the window has changed and then holds still (two equal shots in a row).
import -window "$W" /tmp/before.png
xdotool mousemove --window "$W" 512 396 click 1 mousemove 1270 1010
changed() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" != 0 ]; }
import -window "$W" /tmp/shot.png
for i in $(seq 100); do
  sleep 0.1
  import -window "$W" /tmp/belvrano-window.png
  if changed /tmp/before.png /tmp/belvrano-window.png && ! changed /tmp/shot.png /tmp/belvrano-window.png; then
    break
  fi
  cp /tmp/belvrano-window.png /tmp/shot.png
done
changed /tmp/before.png /tmp/belvrano-window.png || { echo "Umwandeln hat das Fenster nicht verändert" >&2; exit 1; }
identify /tmp/belvrano-window.png
kill "${started[@]}"; wait "${started[@]}" 2>/dev/null || true
started=()

apt-get install -y -q --reinstall ./libbelvrano1_*.deb ./belvrano-dev_*.deb g++ cmake ninja-build pkgconf >/dev/null
cmake -S consumer -B consumer-build -G Ninja >/dev/null && cmake --build consumer-build >/dev/null
g++ -std=c++20 consumer/main.cpp -o consumer-pc $(pkg-config --cflags --libs belvrano)
echo "CMake: $(consumer-build/consumer 12 | head -1), pkg-config: $(./consumer-pc 12 | head -1)"
gcc -std=c99 consumer/words.c -o words-c $(pkg-config --cflags --libs belvrano)
echo "C gegen libbelvrano1: $(./words-c 12) ($(ldd words-c | grep -o 'libbelvrano.so.1 => [^ ]*'))"

apt-get install -y -q ./python3-belvrano_*.deb python3-pandas >/dev/null
python3 -c 'import belvrano, pandas; print("python3-belvrano:", belvrano.betrag("1,50"), "|",
  belvrano.zahlwort(pandas.Series([12, 7], index=["a", "b"])).to_dict())'
apt-get install -y -q --no-install-recommends python3-venv python3-dev python3-setuptools >/dev/null
apt-get remove -y -q python3-belvrano >/dev/null
python3 -m venv --system-site-packages venv
venv/bin/pip install --no-build-isolation --no-index --quiet ./checkout/python
echo "venv: $(venv/bin/python -c 'import belvrano; print(belvrano.rechtschreibung(12), belvrano.__file__)')"
IN_ROOT
inside=$!
wait "$inside"
