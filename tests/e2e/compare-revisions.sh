#!/bin/bash
# compare-revisions.sh OLD NEW: what a user gets from the program in the
# end-to-end tests, compared byte for byte between two git revisions.
#
# Both revisions are built in temporary folders (git archive; the program
# belvrano and the print_job helper of the print server test; the window probe
# and the clipboard owners the scripts drive come from this tree).  The end-to-end
# scripts of THIS tree then run against each build with BELVRANO_E2E_KEEP set,
# so that each keeps the files the program saved, the clipboard and selection
# texts read back with xclip and the text of every PDF (pdftotext); the two
# folders are then compared with diff -r.
#
# A test that ends with 77 (no print server: no root) counts as skipped, not as
# a difference; a test that fails on one side is tried once more
# (COMPARE_RETRIES, default 1), and if it still fails, that is reported and
# ends with status 1.  Status 0: every test that ran on both sides kept the same
# bytes.
#
# Environment: DESKTOP_DISPLAYS (default 161-169) are the Xvfb displays the
# tests may take; COMPARE_OUT is the folder for the kept outputs and logs
# (default: a new folder under /tmp, named at the end); COMPARE_TESTS limits the
# run to some tests (names as listed below, separated by blanks).
set -uo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
old_rev=${1:?usage: compare-revisions.sh OLD NEW}
new_rev=${2:?usage: compare-revisions.sh OLD NEW}
export DESKTOP_DISPLAYS=${DESKTOP_DISPLAYS:-161-169}
retries=${COMPARE_RETRIES:-1}
out=${COMPARE_OUT:-$(mktemp -d /tmp/belvrano-e2e-compare.XXXXXX)}
mkdir -p "$out/logs"
work=$(mktemp -d /tmp/belvrano-e2e-builds.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The tests, as CTest runs them: NAME|SCRIPT|PROGRAM|ARGUMENTS|WINDOW MANAGER.
tests=(
    "belvrano|tests/app/belvrano_e2e.sh|belvrano||"
    "clipboard-autoload|tests/clipboard/clipboard_e2e.sh|belvrano|autoload|"
    "clipboard-autosave|tests/clipboard/clipboard_e2e.sh|belvrano|autosave|"
    "clipboard-noautosave|tests/clipboard/clipboard_e2e.sh|belvrano|noautosave|"
    "clipboard-menu|tests/clipboard/clipboard_e2e.sh|belvrano|menu|"
    "clipboard-bigtext|tests/clipboard/clipboard_e2e.sh|belvrano|bigtext|"
    "clipboard-silent-owner|tests/clipboard/clipboard_e2e.sh|belvrano|silent_owner|"
    "clipboard-slow-owner|tests/clipboard/clipboard_e2e.sh|belvrano|slow_owner|"
    "clipboard-dying-owner|tests/clipboard/clipboard_e2e.sh|belvrano|dying_owner|"
    "clipboard-picture|tests/clipboard/clipboard_e2e.sh|belvrano|picture|"
    "clipboard-menu-xfwm4|tests/clipboard/clipboard_e2e.sh|belvrano|menu|xfwm4"
    "print-server|tests/documents/print_server_e2e.sh|print_job||"
    "print-program|tests/documents/print_program_e2e.sh|belvrano|@probe|"
)

# The tools the scripts drive (the window probe, the clipboard owners) are
# those of this tree, built once in $work/tools, the same for both sides.
tools() {
    cmake -S "$root" -B "$work/tools" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$out/logs/build-tools.log" 2>&1 &&
        cmake --build "$work/tools" -j 6 --target window_probe clipboard_owner >>"$out/logs/build-tools.log" 2>&1 ||
        { tail -30 "$out/logs/build-tools.log" >&2; echo "cannot build the test tools" >&2; exit 2; }
    export DESKTOP_PROBE=$work/tools/tests/e2e/window_probe CLIPBOARD_OWNER=$work/tools/tests/e2e/clipboard_owner
}

# build REV SIDE: the program and print_job of the git revision REV, in $work/SIDE.
build() {
    local rev=$1 side=$2 src="$work/$2"
    mkdir -p "$src"
    git -C "$root" archive "$rev" | tar -x -C "$src" || { echo "cannot unpack revision $rev" >&2; exit 2; }
    cmake -S "$src" -B "$src/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$out/logs/build-$side.log" 2>&1 &&
        cmake --build "$src/build" -j 6 --target belvrano print_job >>"$out/logs/build-$side.log" 2>&1 ||
        { tail -30 "$out/logs/build-$side.log" >&2; echo "cannot build revision $rev" >&2; exit 2; }
}

# program SIDE NAME: the built executable NAME of SIDE.
program() {
    case $2 in
    belvrano) echo "$work/$1/build/app/belvrano" ;;
    print_job) echo "$work/$1/build/tests/documents/print_job" ;;
    esac
}

old_id=$(git -C "$root" rev-parse --short "$old_rev") || exit 2
new_id=$(git -C "$root" rev-parse --short "$new_rev") || exit 2
tree_id=$(git -C "$root" rev-parse --short HEAD)
echo "old: $old_rev ($old_id), new: $new_rev ($new_id); scripts of $tree_id$(git -C "$root" diff --quiet HEAD -- tests || echo ' with changes')"
echo "displays: $DESKTOP_DISPLAYS; kept outputs and logs: $out"
echo "building ..."
tools
build "$old_rev" old
build "$new_rev" new

# run SIDE NAME SCRIPT PROGRAM ARGS WM: one test against one build; prints its status.
run() {
    local side=$1 name=$2 script=$3 prog=$4 args=${5//@probe/$DESKTOP_PROBE} wm=$6 rc attempt
    for ((attempt = 0; attempt <= retries; attempt++)); do
        rm -rf "${out:?}/$side/$name"
        mkdir -p "$out/$side/$name"
        # shellcheck disable=SC2086 # ARGS is a word list
        BELVRANO_E2E_KEEP="$out/$side/$name" DESKTOP_WM=${wm:-openbox} \
            timeout 300 bash "$root/$script" "$(program "$side" "$prog")" $args \
            >"$out/logs/$side-$name.log" 2>&1 </dev/null
        rc=$?
        [[ $rc == 0 || $rc == 77 ]] && break
        cp "$out/logs/$side-$name.log" "$out/logs/$side-$name.attempt$((attempt + 1)).log"
    done
    ((attempt > 0 && rc == 0)) && echo "  ($side $name passed at attempt $((attempt + 1)))" >&2
    echo "$rc"
}

status=0
compared=()
for entry in "${tests[@]}"; do
    IFS='|' read -r name script prog args wm <<<"$entry"
    if [[ -n ${COMPARE_TESTS:-} && " $COMPARE_TESTS " != *" $name "* ]]; then continue; fi
    if [[ -n $wm ]] && ! command -v "$wm" >/dev/null; then
        printf '%-22s skipped (%s is not installed)\n' "$name" "$wm"
        continue
    fi
    rc_old=$(run old "$name" "$script" "$prog" "$args" "$wm")
    rc_new=$(run new "$name" "$script" "$prog" "$args" "$wm")
    if [[ $rc_old == 77 || $rc_new == 77 ]]; then
        printf '%-22s skipped (status 77: old %s, new %s)\n' "$name" "$rc_old" "$rc_new"
    elif [[ $rc_old != 0 || $rc_new != 0 ]]; then
        printf '%-22s FAILED (status: old %s, new %s; logs in %s/logs)\n' "$name" "$rc_old" "$rc_new" "$out"
        status=1
    elif diff -r "$out/old/$name" "$out/new/$name" >"$out/logs/diff-$name.txt" 2>&1; then
        printf '%-22s identical (%d files)\n' "$name" "$(find "$out/new/$name" -type f | wc -l)"
        compared+=("$name")
    else
        printf '%-22s DIFFERENT:\n' "$name"
        sed 's/^/    /' "$out/logs/diff-$name.txt"
        compared+=("$name")
        status=1
    fi
done

echo
echo "files compared (bytes, sha256 of the new side; = when old and new are the same bytes):"
for name in "${compared[@]}"; do
    while IFS= read -r -d '' f; do
        rel=${f#"$out/new/"}
        same='='
        cmp -s "$out/old/$rel" "$f" || same='!'
        printf '  %s %8d %.16s  %s\n' "$same" "$(stat -c %s "$f")" "$(sha256sum <"$f")" "$rel"
    done < <(find "$out/new/$name" -type f -print0 | sort -z)
    # Files only the old side kept.
    while IFS= read -r -d '' f; do
        rel=${f#"$out/old/"}
        [[ -e $out/new/$rel ]] || printf '  ! %8d %16s  %s (only old)\n' "$(stat -c %s "$f")" "" "$rel"
    done < <(find "$out/old/$name" -type f -print0 | sort -z)
done
echo
if ((status == 0)); then
    echo "result: identical (diff -r $out/old $out/new over the tests that ran on both sides)"
else
    echo "result: NOT identical or not complete (see above)"
fi
exit $status
