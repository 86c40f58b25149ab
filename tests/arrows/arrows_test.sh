#!/bin/bash
# arrows_test.sh CXX SOURCE_ROOT FLAGS_DIR ROOM...
# For each pair of rooms, a file of the first includes the first header (by
# name) of the second, compiled with the first room's own flags (FLAGS_DIR/ROOM:
# its include path and definitions). The pair must compile where the house has
# the arrow and fail with the header not found where it has none; anything else
# (a forbidden header found, an allowed one that does not compile) fails the test.
set -uo pipefail
cxx=$1 root=$2 flags=$3
shift 3
rooms=("$@")

# The arrows of the house: the rooms each room may include. clipboard/ and
# documents/ need nothing of the engine, so they do not link it either.
declare -A arrows=(
    [number]=""
    [cli]="number"
    [toolkit]=""
    [printing]=""
    [clipboard]="toolkit"
    [documents]="toolkit printing"
    [app]="number clipboard documents toolkit"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for from in "${rooms[@]}"; do
    mapfile -t room_flags < <(grep -v '^-[ID]$' "$flags/$from")
    for to in "${rooms[@]}"; do
        [ "$from" = "$to" ] && continue
        header=$(cd "$root" && ls "$to"/*.h | head -n 1)
        printf '#include "%s"\n' "$header" >"$work/probe.cpp"
        if "$cxx" -std=c++20 -fPIC -fsyntax-only "${room_flags[@]}" "$work/probe.cpp" 2>"$work/errors"; then
            outcome=compiles
        elif grep -q "$header: No such file or directory" "$work/errors"; then
            outcome="not found"
        else
            outcome="does not compile"
        fi
        expected="not found"
        case " ${arrows[$from]} " in *" $to "*) expected=compiles ;; esac
        if [ "$outcome" = "$expected" ]; then
            echo "ok    $from -> $header: $outcome"
        else
            echo "FAIL  $from -> $header: $outcome, expected: $expected"
            head -n 5 "$work/errors" | sed 's/^/      /'
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ]
