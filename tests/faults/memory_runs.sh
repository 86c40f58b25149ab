#!/bin/bash
# memory_runs.sh BUILD_DIR: the long fault runs, with the figures they print.
# Not a test (they take a while and measure): run by hand after a build.
#   zahlwort on 1 GB of input          peak memory stays small
#   10,000 conversions in the window   peak memory grows by about a megabyte
set -euo pipefail
export LC_ALL=C.UTF-8
build=${1:-build}

# peak_of PID: the peak resident memory of a running process, in kB, until it ends.
peak_of() {
    local peak=0 now
    while now=$(awk '/^VmHWM:/ { print $2 }' "/proc/$1/status" 2>/dev/null); do
        [[ -n $now ]] && peak=$now
        sleep 0.05
    done
    echo "$peak"
}

lines=$((1024 * 1024 * 1024 / 41))
fifo=$(mktemp -u)
mkfifo "$fifo"
"$build/cli/zahlwort" --echo <"$fifo" >/dev/null &
pid=$!
start=$SECONDS
yes "12'345'678'901'234'567'890'123'456'789" | head -n "$lines" >"$fifo" &
peak=$(peak_of "$pid")
wait "$pid"
rm -f "$fifo"
echo "zahlwort --echo, 1 GB of input: $((SECONDS - start)) s, peak memory $((peak / 1024)) MB"

"$build/tests/faults/conversions" 10000
