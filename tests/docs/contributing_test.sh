#!/bin/bash
# CONTRIBUTING.md says what the tree has: every script its commands run, every
# CMake option and test label they pass, and every folder or file it names in
# backticks exist; every room (a top-level folder whose CMakeLists.txt makes a
# library that offers its headers) has its row in "Where a change goes"; and its naming rule is the
# README's.
# Usage: contributing_test.sh SOURCE_DIR
set -uo pipefail
export LC_ALL=C.UTF-8
source=$1
guide=$source/CONTRIBUTING.md
failures=0
fail() {
    echo "FEHLER: $*" >&2
    failures=$((failures + 1))
}
[ -f "$guide" ] || { echo "FEHLER: CONTRIBUTING.md fehlt" >&2; exit 1; }

# The commands of its sh blocks.
commands=$(awk '/^```/ { inside = !inside; next } inside' "$guide" | sed 's/[[:blank:]]*#.*//')
while read -r word script _; do
    [ "$word" = bash ] || continue
    [ -f "$source/$script" ] || fail "CONTRIBUTING.md: bash $script, das Skript fehlt"
done <<<"$commands"
for option in $(grep -o -- '-D[A-Z_]*=' <<<"$commands" | sed 's/^-D//; s/=$//' | grep '^BELVRANO_'); do
    grep -q "option($option " "$source/CMakeLists.txt" || fail "CONTRIBUTING.md: -D$option ist keine Option"
done
labels=$(grep -rho 'LABELS [^)]*' "$source"/tests --include=CMakeLists.txt "$source/fuzz/CMakeLists.txt" |
         sed 's/^LABELS //; s/ [A-Z_]* .*//; s/"//g' | tr ';' '\n' | sort -u)
for label in $(grep -oE -- '-L?E? [a-z0-9_]+' <<<"$commands" | grep -E '^-(L|LE) ' | sed 's/^-[A-Z]* //'); do
    grep -qx "$label" <<<"$labels" || fail "CONTRIBUTING.md: ctest-Label $label gibt es nicht"
done

# Folders and files named in backticks: `tests/printing/`, `tests/arrows/arrows_test.sh`.
for path in $(grep -oE '`[a-z][a-zA-Z0-9_./-]*/[a-zA-Z0-9_./-]*`' "$guide" | tr -d '`' | sort -u); do
    [[ $path == */include/* ]] && continue
    [ -e "$source/$path" ] || fail "CONTRIBUTING.md nennt $path, das es nicht gibt"
done
grep -q 'function(belvrano_room_headers' "$source"/cmake/*.cmake || fail "belvrano_room_headers fehlt in cmake/"

# Every room (a folder whose library offers its headers) has its row, and so have fuzz/ and bench/.
table=$(sed -n '/^## Where a change goes/,/^## /p' "$guide")
for lists in "$source"/*/CMakeLists.txt "$source"/fuzz/CMakeLists.txt "$source"/bench/CMakeLists.txt; do
    room=$(basename "$(dirname "$lists")")
    [ "$room" = tests ] && continue
    [[ $room == fuzz || $room == bench ]] || grep -q '^belvrano_room_headers(' "$lists" || continue
    grep -qF "| \`$room/\`" <<<"$table" || fail "CONTRIBUTING.md: keine Zeile für $room/"
done

# The naming rule, in the same words as the README's (line breaks aside).
rule='The names of the design (`TForm1`, `Memo1`, `ClipboarChangedLabel`, …) keep their spelling'
for file in "$guide" "$source/README.md"; do
    tr '\n' ' ' <"$file" | sed 's/  */ /g' | grep -qF -- "$rule" || fail "$(basename "$file"): die Namensregel fehlt"
done

((failures == 0)) && echo "CONTRIBUTING.md stimmt mit dem Baum überein."
((failures == 0))
