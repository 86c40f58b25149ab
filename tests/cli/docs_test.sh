#!/bin/bash
# zahlwort --help, man zahlwort and the README say the same: every option that
# --help lists appears in the man page and in the README, and every example
# command of the README (a "$ " line in a sh block, or "`zahlwort ...` prints
# *...*") and of the man page's BEISPIELE prints what they show, run with the
# built zahlwort. The man page as man shows it, where a trailing blank cannot
# be seen: there trailing blanks do not count.
# Usage: docs_test.sh ZAHLWORT SOURCE_DIR
set -uo pipefail
export LC_ALL=C.UTF-8
zahlwort=$(realpath "$1") source=$2
command -v groff >/dev/null || { echo "groff fehlt (bash scripts/install-deps.sh test): übersprungen"; exit 77; }
readme=$source/README.md
manpage=$source/packaging/man/zahlwort.1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/run"
ln -s "$zahlwort" "$work/bin/zahlwort"
printf '12\n1000\n' >"$work/run/zahlen.txt"  # for "zahlwort --echo < zahlen.txt > woerter.txt"
failures=0
fail() {
    echo "FEHLER: $*" >&2
    failures=$((failures + 1))
}

man=$(groff -K utf8 -man -Tutf8 -P-cbou "$manpage" 2>&1) || fail "groff: $man"

# The first column of each option line of --help: "  -e, --echo", "      --waehrung=EUR|CHF", "  --".
options=$("$zahlwort" --help | sed -n 's/^ \{2,6\}\(-[^ ].*\)$/\1/p' | sed 's/  .*//' | tr ',' '\n' |
          sed 's/^ *//; s/=.*//')
[[ $(wc -l <<<"$options") -ge 10 ]] || fail "--help lists only these options: $options"
for option in $options; do
    token="(^|[^[:alnum:]-])$option([^[:alnum:]-]|$)"
    grep -qE -e "$token" <<<"$man" || fail "man zahlwort nennt $option nicht"
    grep -qE -e "$token" "$readme" || fail "README.md nennt $option nicht"
done

# without_trailing_blanks: each line without blanks at its end, and no empty lines at the end.
without_trailing_blanks() {
    sed 's/[[:blank:]]*$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}'
}

# check WHERE TRIM COMMAND EXPECTED: run the command as a shell would, in a
# folder of its own with the built zahlwort first on the PATH.
checked=0
check() {
    local where=$1 trim=$2 command=$3 expected=$4 actual
    actual=$(cd "$work/run" && PATH="$work/bin:/usr/bin:/bin" bash -c "$command" 2>&1; printf x)
    actual=${actual%x}
    if ((trim)); then
        actual=$(without_trailing_blanks <<<"$actual")
        expected=$(without_trailing_blanks <<<"$expected")
    fi
    [[ $actual == "$expected" ]] ||
        fail "$where: \$ $command"$'\n'"  zeigt:"$'\n'"$expected"$'\n'"  gibt aus:"$'\n'"$actual"
    checked=$((checked + 1))
}

# examples WHERE TRIM: reads example lines ("$ command", then its output) with
# "@@" after each block, and checks each command.
examples() {
    local where=$1 trim=$2 line command="" expected="" open=0
    while IFS= read -r line; do
        if [[ $line == '$ '* || $line == @@ ]]; then
            ((open)) && check "$where" "$trim" "$command" "$expected"
            open=0
            if [[ $line == '$ '* ]]; then
                command=${line#'$ '} expected="" open=1
            fi
        elif ((open)); then
            expected+=$line$'\n'
        fi
    done
}

# The README's sh blocks, each ended by "@@".
examples README.md 0 < <(awk '/^```/ { if (inside) print "@@"; inside = !inside; next } inside' "$readme")
# The README's "`zahlwort ...` prints *...*", also across a line break.
while IFS=$'\t' read -r command output; do
    check README.md 0 "$command" "$output"$'\n'
done < <(tr '\n' ' ' <"$readme" | grep -oE '`zahlwort [^`]*` prints \*[^*]*\*' |
         sed -E 's/^`([^`]*)` prints \*([^*]*)\*$/\1\t\2/')
# The man page's BEISPIELE as man shows them, indented by seven blanks.
examples "man zahlwort" 1 < <(sed -n '/^BEISPIELE$/,/^[^[:space:]]/{/^ /p; /^$/p}' <<<"$man" | sed 's/^       //'
                               echo @@)

((checked >= 10)) || fail "only $checked example commands found"
((failures == 0)) || exit 1
echo "Alle Optionen in README und Handbuchseite, $checked Beispiele geben aus, was dort steht"
