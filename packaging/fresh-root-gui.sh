set -u
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR=$(mktemp -d)
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp -noreset >/tmp/xvfb.log 2>&1 & XPID=$!
for i in $(seq 50); do xdpyinfo -display :77 >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=:77
openbox --config-file /etc/xdg/openbox/rc.xml >/tmp/openbox.log 2>&1 & OBPID=$!
for i in $(seq 100); do
  xdotool set_num_desktops 2 2>/dev/null
  xprop -root _NET_NUMBER_OF_DESKTOPS 2>/dev/null | grep -q '= 2' && break; sleep 0.1
done
xdotool set_num_desktops 1
# Started the way a desktop starts it: from its desktop entry.
dex /usr/share/applications/org.belvrano.Belvrano.desktop >/tmp/belvrano.log 2>&1 &
W=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zahlen in Wortschreibweise$' | head -1)
BPID=$(xdotool getwindowpid "$W")
echo "window $W of pid $BPID: $(ps -o args= -p "$BPID")"
# The About window opens at the first activation; OK closes it.
A=$(timeout 20 xdotool search --sync --onlyvisible --name '^Info zu Belvrano$' | head -1)
echo "about window $A"
xdotool windowactivate "$A"; for i in $(seq 50); do [ "$(xdotool getactivewindow)" = "$A" ] && break; sleep 0.1; done
xdotool key Return
for i in $(seq 50); do xdotool search --onlyvisible --name '^Info zu Belvrano$' >/dev/null || break; sleep 0.1; done
# Convert the number in the field with a click on "Umwandeln", then move the pointer off the window.
xdotool mousemove --window "$W" 512 396 click 1 mousemove 1270 1010
sleep 1.5
import -window "$W" /tmp/hauptfenster.png
import -window root /tmp/root.png
identify /tmp/hauptfenster.png
kill "$BPID"; kill "$OBPID"; kill "$XPID"; wait
