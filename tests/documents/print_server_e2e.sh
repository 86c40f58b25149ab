#!/usr/bin/env bash
# Printing through a real print server (print_server.sh: a private cupsd with a
# cups-pdf printer whose PDFs land in a temporary directory); the print routine
# runs in the print_job helper, and pdftotext reads the result back.
# Usage: print_server_e2e.sh PATH/TO/print_job   (KEEP_WORK=1 keeps the temporary
# directory with the PDFs and the print server logs for a look afterwards;
# BELVRANO_E2E_KEEP=FOLDER keeps each job's messages and the text of each PDF
# there, as print-server-NN-STEP.txt)
set -euo pipefail

JOB=${1:?usage: print_server_e2e.sh PATH/TO/print_job}
source "$(cd "$(dirname "$0")" && pwd)/print_server.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# keep WHAT COMMAND...: with BELVRANO_E2E_KEEP set, save what COMMAND prints as
# print-server-NN-WHAT.txt, NN counting the jobs; a failing COMMAND is kept as .failed.
keep_step=0
keep() {
    [[ -n ${BELVRANO_E2E_KEEP:-} ]] || return 0
    local name
    name=$(printf '%s/print-server-%02d-%s.txt' "$BELVRANO_E2E_KEEP" "$keep_step" "$1")
    shift
    mkdir -p "$BELVRANO_E2E_KEEP"
    "$@" >"$name" 2>/dev/null </dev/null || { echo "status $?: $*" >>"$name" && mv "$name" "$name.failed"; }
}
# messages OUTPUT: print_job's lines but for the time the command took.
messages() { grep -v '^Dauer: ' <<<"$1"; }
pdf_words() { pdftotext -bbox "$1" - | grep -E '<(page|word)'; }

cleanup() {
    local rc=$?
    print_server_cleanup
    exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

print_server_setup
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$PRINT_WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
WORK=$PRINT_WORK

# Runs one print job; checks the question, the printed text and, if given, the page orientation.
print_and_check() {
    local question=$1 expected=$2 orientation=$3
    shift 3
    rm -f "$WORK"/out/*
    local output
    output=$(timeout 60 "$JOB" "$@") || fail "print_job $*: $output"
    grep -qxF "Frage: Bestätigung | $question" <<<"$output" || fail "question was: $output"
    local pdf text
    pdf=$(print_server_wait_pdf 30)
    text=$(print_server_pdf_text "$pdf")
    [[ $text == "$expected" ]] || fail "printed text: [$text], expected [$expected]"
    if [[ -n $orientation ]]; then
        # The print server turns a landscape page onto the portrait sheet: the
        # text then runs upwards, its first word's box taller than wide.
        local w h
        read -r w h < <(pdftotext -bbox "$pdf" - | grep -m1 '<word' |
            sed -E 's/.*xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)".*/\1 \2 \3 \4/' |
            awk '{print int($3 - $1), int($4 - $2)}')
        if [[ $orientation == landscape ]]; then (( h > w )) || fail "text box $w x $h: not landscape"; fi
        if [[ $orientation == portrait ]]; then (( w > h )) || fail "text box $w x $h: not portrait"; fi
    fi
    keep_step=$((keep_step + 1))
    keep messages messages "$output"
    keep pdf pdftotext -layout "$pdf" -
    keep pdf-words pdf_words "$pdf"
    echo "ok: $question -> $(tr '\n' '/' <<<"$text")"
}

# duration OUTPUT: the milliseconds print_job's command took.
duration() { sed -n 's/^Dauer: \([0-9]*\) ms$/\1/p' <<<"$1"; }

# expect_invalid WHAT: the printer cannot be used (no server, no printer): the error at once.
expect_invalid() {
    expect_refused "$1" "Ausgewählter Drucker ist ungültig" 'Text' 500
}

# A print server that stops answering: before the program asks it anything
# (WHEN=before: print_job starts with it stopped), once the question of Print
# is answered (question), or before printer setup asks it (setup). The window
# repaints and takes commands all the while: Print and a confirmed printer
# setup fail with "Das Drucken ist im Gang"; after the shortened limit the step
# ends with "Drucker antwortet nicht", the cursor restored.
expect_no_answer() {
    local when=$1 limit=1500 output args=()
    rm -f "$WORK"/out/*
    case $when in
    before) print_server_root kill -STOP "$PRINT_CUPSPID" ;;
    question) args=(--after-answer "$(print_server_pause_command)") ;;
    setup) args=(--querformat --after-answer "$(print_server_pause_command)") ;;
    esac
    # Bounded: a step that waits for the server on the window's thread would wait for minutes.
    if output=$(timeout 60 "$JOB" "${args[@]}" --limit $limit --during check 'Text'); then
        fail "$when: a step with a stopped print server ended well: $output"
    fi
    print_server_resume
    local line
    for line in 'Während: neu gezeichnet' 'Während: Zeiger Sanduhr' 'Während Drucken: Das Drucken ist im Gang' \
        'Während Einrichtung: Das Drucken ist im Gang' 'Fehler: Drucker antwortet nicht' 'Zeiger: normal'; do
        grep -qxF "$line" <<<"$output" || fail "$when: no line '$line' with a stopped print server: $output"
    done
    local took
    took=$(duration "$output")
    (( took >= limit && took < limit + 2000 )) || fail "$when: a stopped print server ended the step after $took ms (limit $limit ms)"
    [[ -z $(ls "$WORK/out") ]] || fail "$when: something was printed"
    keep_step=$((keep_step + 1))
    keep messages messages "$output"
    echo "ok: print server stopped $when -> Drucker antwortet nicht after $took ms, window answered meanwhile"
}

# A print server that stops answering for less than the limit is slow, not gone: the job prints.
expect_slow_server_prints() {
    local output
    rm -f "$WORK"/out/*
    output=$(timeout 60 "$JOB" --limit 1500 --after-answer "$(print_server_pause_for_command 1)" 'langsam') ||
        fail "a slow print server cut off: $output"
    [[ $(print_server_pdf_text "$(print_server_wait_pdf 30)") == langsam ]] || fail "a slow print server printed something else"
    (( $(duration "$output") >= 1000 )) || fail "the print server was not paused: $output"
    echo "ok: print server slow for 1 s -> printed after $(duration "$output") ms"
}

# expect_refused WHAT MESSAGE TEXT [BOUND_MS]: printing TEXT fails with the error
# MESSAGE (the server's own reason, where it gives one), within BOUND_MS if given.
expect_refused() {
    local output
    rm -f "$WORK"/out/*
    if output=$(timeout 60 "$JOB" "$3"); then fail "$1: printed: $output"; fi
    grep -qxF "Fehler: $2" <<<"$output" || fail "$1: $output"
    grep -qxF 'Zeiger: normal' <<<"$output" || fail "$1: busy cursor left after the error: $output"
    [[ -z ${4:-} ]] || (( $(duration "$output") < $4 )) || fail "$1: the error took $(duration "$output") ms"
    [[ -z $(ls "$WORK/out") ]] || fail "$1: something was printed"
    keep_step=$((keep_step + 1))
    keep messages messages "$output"
    echo "ok: $1 -> $2 ($(duration "$output") ms)"
}

# Closing the window while the job waits for a stopped print server ends the
# command at once, long before the limit.
expect_close_ends_at_once() {
    local output
    output=$("$JOB" --limit 60000 --after-answer "$(print_server_pause_command)" --during close 'Text') ||
        fail "closing the window during a job: $output"
    print_server_resume
    grep -q '^Fehler' <<<"$output" && fail "closing the window during a job gave an error: $output"
    (( $(duration "$output") < 2000 )) || fail "closing the window during a job took $(duration "$output") ms"
    keep_step=$((keep_step + 1))
    keep messages messages "$output"
    echo "ok: window closed during a job -> ended after $(duration "$output") ms"
}

print_server_start
expect_invalid "print server without printers"
print_server_add_printer

TEXT=$'Zahlen in Wortschreibweise\nzwölf Milliarden drei Millionen\n\nGrüße: ÄÖÜ ß €'
print_and_check 'soll der gesamte Text gedruckt werden?' \
    $'Zahlen in Wortschreibweise\nzwölf Milliarden drei Millionen\n\nGrüße: ÄÖÜ ß €' portrait "$TEXT"
# Characters 28..41: "zwölf Milliarden" cut to "zwölf Millia" plus nothing of the next line.
print_and_check 'soll der markierte Text gedruckt werden?' 'zwölf Millia' "" "$TEXT" 28 12
print_and_check 'soll der markierte Text gedruckt werden?' $'Wortschreibweise\nzwölf' "" "$TEXT" 10 23
print_and_check 'soll der gesamte Text gedruckt werden?' 'Querformat' landscape --querformat 'Querformat'

expect_no_answer before
expect_no_answer setup
expect_no_answer question
# The server is back: the next job prints.
print_and_check 'soll der gesamte Text gedruckt werden?' 'wieder da' "" 'wieder da'
expect_close_ends_at_once
print_and_check 'soll der gesamte Text gedruckt werden?' 'noch einmal' "" 'noch einmal'

expect_slow_server_prints

print_server_reject
expect_refused "printer rejecting jobs" "Drucker meldet: nimmt keine Aufträge an" 'abgelehnt'
print_server_accept

# A spool with room for the job's control file but not for its document.
print_server_stop
print_server_start 24k
BIG=$(for i in $(seq 400); do echo "Zeile $i: zwölf Milliarden drei Millionen einhundertdreiundzwanzigtausend"; done)
expect_refused "print server's spool full" "Drucker meldet: kein Platz mehr auf dem Datenträger" "$BIG"
print_server_stop

print_server_start
print_server_kill
expect_invalid "print server killed"
print_server_start
print_and_check 'soll der gesamte Text gedruckt werden?' 'nach dem Absturz' "" 'nach dem Absturz'
print_server_stop
expect_invalid "print server stopped"
echo "print server test passed"
