#!/usr/bin/env bash
# Printing through a real print server: a private cupsd (own configuration,
# spool and socket, so the machine's own print server is not touched) with a
# cups-pdf printer whose PDFs land in a temporary directory; the print routine
# runs in the print_job helper, and pdftotext reads the result back.
# Usage: print_server_e2e.sh PATH/TO/print_job   (KEEP_WORK=1 keeps the temporary
# directory with the PDFs and the print server logs for a look afterwards)
set -euo pipefail

JOB=${1:?usage: print_server_e2e.sh PATH/TO/print_job}
QUEUE=BelvranoPDF
PDFCONF=/etc/cups/cups-pdf.conf
PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in /usr/sbin/cupsd lpadmin lpstat pdftotext; do
    command -v "$tool" >/dev/null || fail "$tool is missing (cups, cups-client, poppler-utils)"
done
[[ -x /usr/lib/cups/backend/cups-pdf && -f $PPD && -f $PDFCONF ]] || fail "cups-pdf is missing (printer-driver-cups-pdf)"
[[ $(id -u) -eq 0 ]] || fail "the cups-pdf backend runs only under a print server started as root"

WORK=$(mktemp -d /tmp/belvrano-print.XXXXXX)
chmod 755 "$WORK"
mkdir -p "$WORK/out" "$WORK/log" "$WORK/cups-log"
chmod 1777 "$WORK/out"
CUPSPID=
PDFCONF_SAVED=

cleanup() {
    local rc=$?
    if [[ -n $CUPSPID ]]; then
        lpadmin -x "$QUEUE" 2>/dev/null || true
        kill "$CUPSPID" 2>/dev/null || true
        wait "$CUPSPID" 2>/dev/null || true
    fi
    if [[ -n $PDFCONF_SAVED ]]; then
        cat "$PDFCONF_SAVED" >"$PDFCONF"
        touch -r "$PDFCONF_SAVED" "$PDFCONF"
    fi
    [[ -n ${KEEP_WORK:-} ]] && echo "kept $WORK" >&2 || rm -rf "$WORK"
    exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# cups-pdf takes its settings from this one file: point Out and Log at the
# temporary directory for the run; cleanup writes the saved content back.
cp -p "$PDFCONF" "$WORK/cups-pdf.conf.saved"
PDFCONF_SAVED="$WORK/cups-pdf.conf.saved"
{
    grep -v -E '^[[:space:]]*(Out|Log)[[:space:]]' "$PDFCONF_SAVED" || true
    echo "Out $WORK/out"
    echo "Log $WORK/log"
} >"$PDFCONF"

cat >"$WORK/cupsd.conf" <<CONF
Listen $WORK/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$WORK/cups-files.conf" <<CONF
ServerRoot $WORK
RequestRoot $WORK/spool
CacheDir $WORK/cache
StateDir $WORK/state
ErrorLog $WORK/cups-log/error_log
AccessLog $WORK/cups-log/access_log
PageLog $WORK/cups-log/page_log
SystemGroup root
PeerCred off
CONF

export CUPS_SERVER=$WORK/cups.sock
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PRINTER LPDEST

start_cupsd() {
    /usr/sbin/cupsd -f -c "$WORK/cupsd.conf" -s "$WORK/cups-files.conf" &
    CUPSPID=$!
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && return 0
        kill -0 "$CUPSPID" 2>/dev/null || break
        sleep 0.1
    done
    fail "cupsd did not start: $(cat "$WORK/cups-log/error_log" 2>/dev/null)"
}

stop_cupsd() {
    kill "$CUPSPID"
    wait "$CUPSPID" 2>/dev/null || true
    CUPSPID=
}

# Waits until the print server has finished the job and its PDF no longer grows; prints the PDF's name.
wait_for_pdf() {
    local pdf= size=-1 now
    for _ in $(seq 300); do
        pdf=$(ls "$WORK"/out/*.pdf 2>/dev/null | head -1 || true)
        if [[ -n $pdf && -z $(lpstat -o 2>/dev/null) ]]; then
            now=$(stat -c %s "$pdf")
            [[ $now -gt 0 && $now -eq $size ]] && { echo "$pdf"; return 0; }
            size=$now
        fi
        sleep 0.1
    done
    fail "no PDF from the print server: $(ls -la "$WORK/out"; tail -5 "$WORK/cups-log/error_log" 2>/dev/null)"
}

# Runs one print job; checks the question, the printed text and, if given, the page orientation.
print_and_check() {
    local question=$1 expected=$2 orientation=$3
    shift 3
    rm -f "$WORK"/out/*
    local output
    output=$("$JOB" "$@") || fail "print_job $*: $output"
    grep -qxF "Frage: Bestätigung | $question" <<<"$output" || fail "question was: $output"
    local pdf text
    pdf=$(wait_for_pdf)
    text=$(pdftotext -layout "$pdf" - | tr -d '\f' | sed -e 's/[[:space:]]*$//')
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
    echo "ok: $question -> $(tr '\n' '/' <<<"$text")"
}

expect_invalid() {
    local output
    rm -f "$WORK"/out/*
    if output=$("$JOB" 'Text'); then fail "printed without a printer: $output"; fi
    grep -qxF 'Fehler: Ausgewählter Drucker ist ungültig' <<<"$output" || fail "without a printer: $output"
    [[ -z $(ls "$WORK/out") ]] || fail "something was printed without a printer"
    echo "ok: $1 -> Ausgewählter Drucker ist ungültig"
}

start_cupsd
expect_invalid "print server without printers"

lpadmin -p "$QUEUE" -E -v cups-pdf:/ -P "$PPD" -o pdftops-renderer-default=pdftocairo 2>/dev/null
lpadmin -d "$QUEUE"
lpstat -d | grep -q "$QUEUE" || fail "printer $QUEUE is not the default"

TEXT=$'Zahlen in Wortschreibweise\nzwölf Milliarden drei Millionen\n\nGrüße: ÄÖÜ ß €'
print_and_check 'soll der gesamte Text gedruckt werden?' \
    $'Zahlen in Wortschreibweise\nzwölf Milliarden drei Millionen\n\nGrüße: ÄÖÜ ß €' portrait "$TEXT"
# Characters 28..41: "zwölf Milliarden" cut to "zwölf Millia" plus nothing of the next line.
print_and_check 'soll der markierte Text gedruckt werden?' 'zwölf Millia' "" "$TEXT" 28 12
print_and_check 'soll der markierte Text gedruckt werden?' $'Wortschreibweise\nzwölf' "" "$TEXT" 10 23
print_and_check 'soll der gesamte Text gedruckt werden?' 'Querformat' landscape --querformat 'Querformat'

stop_cupsd
expect_invalid "print server stopped"
echo "print server test passed"
