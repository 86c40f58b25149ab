#!/bin/bash
# `bash scripts/run.sh`, the README's first command, builds only what it starts:
# the desktop program, not the tests, fuzz targets or benchmarks. Runs the
# script on a copy of the tree with a cmake that makes each build a dry run
# (ninja -n) and notes what it would build; the program is then not there to
# start, which ends the script.
# Usage: run_script_test.sh SOURCE_DIR
set -uo pipefail
export LC_ALL=C.UTF-8
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEHLER: $*" >&2; exit 1; }

mkdir "$work/tree" "$work/bin"
tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/tree" -xf - ||
  fail "cannot copy the tree"
real_cmake=$(command -v cmake) || fail "no cmake"
cat >"$work/bin/cmake" <<WRAPPER
#!/bin/bash
if [[ \${1:-} == --build ]]; then
  echo "cmake \$*" >>"$work/builds"
  exec "$real_cmake" "\$@" -- -n >>"$work/builds"
fi
exec "$real_cmake" "\$@"
WRAPPER
chmod +x "$work/bin/cmake"

PATH="$work/bin:$PATH" bash "$work/tree/scripts/run.sh" >"$work/log" 2>&1
[[ -s $work/builds ]] || fail "run.sh built nothing: $(cat "$work/log")"
grep -q 'Linking CXX executable app/belvrano$' "$work/builds" || fail "run.sh does not build the program: $(cat "$work/builds")"
others=$(grep -E '^\[[0-9]+/[0-9]+\] ' "$work/builds" | grep -E ' (bench|tests|fuzz)/' || true)
[[ -z $others ]] || fail "run.sh also builds what it does not start:"$'\n'"$others"
grep -q 'app/belvrano' "$work/log" || fail "run.sh does not start build/app/belvrano: $(cat "$work/log")"
echo "run.sh baut $(grep -cE '^\[[0-9]+/[0-9]+\] ' "$work/builds") Schritte, nur für das Programm"
