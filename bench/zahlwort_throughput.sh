#!/bin/bash
# Whole-process throughput of zahlwort on a file of LINES numbers (default 3 million).
# Usage: bench/zahlwort_throughput.sh path/to/zahlwort [LINES]
set -euo pipefail
zahlwort=${1:?Aufruf: $0 PFAD/ZU/zahlwort [ZEILEN]}
lines=${2:-3000000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v n="$lines" 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "%d%06d\n", int(rand() * 1e6), i }' > "$input"
echo "$(wc -c < "$input") Bytes, $lines Zeilen"
TIMEFORMAT='%R s'
time "$zahlwort" < "$input" > /dev/null
time "$zahlwort" --echo < "$input" > /dev/null
