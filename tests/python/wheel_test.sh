#!/bin/bash
# The wheel of the Python package (python3 -m build --no-isolation --wheel, nothing fetched): what it
# holds, that its extension exports PyInit__belvrano alone and needs nothing beyond the C and C++
# runtime, and that it installs without an index into a fresh environment and words a number.
#   wheel_test.sh SOURCE
set -euo pipefail
export LC_ALL=C.UTF-8
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEHLER: $*" >&2; exit 1; }
/usr/bin/python3 -c 'import build' 2>/dev/null || { echo "python3-build fehlt: übersprungen"; exit 77; }
bash "$(dirname "$0")/copy_python.sh" "$source" "$work/src"
(cd "$work/src/python" && /usr/bin/python3 -m build --no-isolation --wheel --outdir "$work/dist" >/dev/null) ||
  fail "python3 -m build --no-isolation --wheel"
wheel=$(ls "$work"/dist/belvrano-*-cp311-cp311-linux_x86_64.whl)
files=$(/usr/bin/python3 -m zipfile -l "$wheel" | awk 'NR > 1 {print $1}' | grep -v '\.dist-info/' | sort)
expected=$'belvrano/__init__.py\nbelvrano/_belvrano.cpython-311-x86_64-linux-gnu.so\nbelvrano/py.typed'
[ "$files" = "$expected" ] || fail "das Wheel enthält: $files"
mkdir "$work/x" && (cd "$work/x" && /usr/bin/python3 -m zipfile -e "$wheel" .)
so=$work/x/belvrano/_belvrano.cpython-311-x86_64-linux-gnu.so
exports=$(nm -D --defined-only "$so" | awk '{print $3}')
[ "$exports" = PyInit__belvrano ] || fail "die Erweiterung exportiert: $exports"
needed=$(readelf -d "$so" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | grep -vxE 'libstdc\+\+\.so\.6|libm\.so\.6|libgcc_s\.so\.1|libc\.so\.6|ld-linux-x86-64\.so\.2' || true)
[ -z "$needed" ] || fail "die Erweiterung braucht: $needed"
/usr/bin/python3 -m venv "$work/venv"
"$work/venv/bin/pip" install --no-index --no-cache-dir --quiet "$wheel" || fail "pip install des Wheels"
[ "$(cd / && "$work/venv/bin/python" -c 'import belvrano; print(belvrano.rechtschreibung(12))')" = zwölf ] ||
  fail "das installierte Wheel schreibt nicht zwölf"
echo "$(basename "$wheel"): $(du -k "$wheel" | cut -f1) KB, exportiert PyInit__belvrano, installiert ohne Netz"
