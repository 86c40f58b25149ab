# print_server.sh -- a private print server for end-to-end tests: cupsd with
# its own configuration, spool and socket (the machine's own print server is not
# touched) and a cups-pdf printer whose PDFs land in a temporary directory.
#
# Source it from a bash test script that runs as root:
#     source "$(dirname "$0")/print_server.sh"
#     print_server_setup            # sets PRINT_WORK, exports CUPS_SERVER
#     trap/at exit: print_server_cleanup
#     print_server_start; print_server_add_printer
#     pdf=$(print_server_wait_pdf)
#
# cups-pdf takes its settings from the one file /etc/cups/cups-pdf.conf:
# print_server_setup points its Out and Log at the temporary directory, and
# print_server_cleanup writes the saved content back.  Tests using this file
# must therefore run one at a time (RUN_SERIAL).

PRINT_QUEUE=BelvranoPDF
PRINT_PDFCONF=/etc/cups/cups-pdf.conf
PRINT_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
PRINT_WORK=""
PRINT_CUPSPID=""
_print_pdfconf_saved=""
_print_lock_fd=""

# print_server_fail MESSAGE...: report a failure and end the test with 1
# (the calling script may define its own fail function first; this one is used otherwise).
print_server_fail() {
    if declare -F desktop_fail >/dev/null; then desktop_fail "$@"; fi
    echo "FAIL: $*" >&2
    exit 1
}

# print_server_require: fail unless the print server, its tools and cups-pdf are
# installed and the script runs as root (the cups-pdf backend needs that).
print_server_require() {
    local tool
    for tool in /usr/sbin/cupsd lpadmin lpstat pdftotext; do
        command -v "$tool" >/dev/null || print_server_fail "$tool is missing (cups, cups-client, poppler-utils)"
    done
    [[ -x /usr/lib/cups/backend/cups-pdf && -f $PRINT_PPD && -f $PRINT_PDFCONF ]] ||
        print_server_fail "cups-pdf is missing (printer-driver-cups-pdf)"
    [[ $(id -u) -eq 0 ]] || print_server_fail "the cups-pdf backend runs only under a print server started as root"
}

# print_server_lock: wait (bounded) until no other test of this machine uses
# cups-pdf's settings file, then hold it until the script ends.
print_server_lock() {
    command -v flock >/dev/null || print_server_fail "flock is missing (util-linux)"
    exec {_print_lock_fd}>>/tmp/belvrano-cups-pdf.lock
    flock -w 150 "$_print_lock_fd" || print_server_fail "another print server test holds cups-pdf's settings for 150 s"
}

# print_server_setup: create the temporary directory and the configuration;
# exports CUPS_SERVER (the private socket) and forgets any chosen destination.
print_server_setup() {
    print_server_require
    print_server_lock
    PRINT_WORK=$(mktemp -d /tmp/belvrano-print.XXXXXX)
    chmod 755 "$PRINT_WORK"
    mkdir -p "$PRINT_WORK/out" "$PRINT_WORK/log" "$PRINT_WORK/cups-log"
    chmod 1777 "$PRINT_WORK/out"

    cp -p "$PRINT_PDFCONF" "$PRINT_WORK/cups-pdf.conf.saved"
    _print_pdfconf_saved="$PRINT_WORK/cups-pdf.conf.saved"
    {
        grep -v -E '^[[:space:]]*(Out|Log)[[:space:]]' "$_print_pdfconf_saved" || true
        echo "Out $PRINT_WORK/out"
        echo "Log $PRINT_WORK/log"
    } >"$PRINT_PDFCONF"

    cat >"$PRINT_WORK/cupsd.conf" <<CONF
Listen $PRINT_WORK/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$PRINT_WORK/cups-files.conf" <<CONF
ServerRoot $PRINT_WORK
RequestRoot $PRINT_WORK/spool
CacheDir $PRINT_WORK/cache
StateDir $PRINT_WORK/state
ErrorLog $PRINT_WORK/cups-log/error_log
AccessLog $PRINT_WORK/cups-log/access_log
PageLog $PRINT_WORK/cups-log/page_log
SystemGroup root
PeerCred off
CONF
    export CUPS_SERVER=$PRINT_WORK/cups.sock
    unset PRINTER LPDEST
}

# print_server_cleanup: stop the print server, restore cups-pdf's settings and
# remove the temporary directory (KEEP_WORK=1 keeps it, with PDFs and logs).
print_server_cleanup() {
    if [[ -n $PRINT_CUPSPID ]]; then
        # A paused server takes no signal to end until it runs again.
        kill -CONT "$PRINT_CUPSPID" 2>/dev/null || true
        kill "$PRINT_CUPSPID" 2>/dev/null || true
        wait "$PRINT_CUPSPID" 2>/dev/null || true
        PRINT_CUPSPID=""
    fi
    if [[ -n $_print_pdfconf_saved ]]; then
        cat "$_print_pdfconf_saved" >"$PRINT_PDFCONF"
        touch -r "$_print_pdfconf_saved" "$PRINT_PDFCONF"
        _print_pdfconf_saved=""
    fi
    if [[ -n $PRINT_WORK ]]; then
        if [[ -n ${KEEP_WORK:-} ]]; then echo "kept $PRINT_WORK" >&2; else rm -rf "$PRINT_WORK"; fi
        PRINT_WORK=""
    fi
}

# print_server_start: start cupsd and wait (bounded) until it answers.
print_server_start() {
    # The print server does not keep the lock: it must not outlive the test.
    /usr/sbin/cupsd -f -c "$PRINT_WORK/cupsd.conf" -s "$PRINT_WORK/cups-files.conf" </dev/null {_print_lock_fd}>&- &
    PRINT_CUPSPID=$!
    local _
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q 'is running' && return 0
        kill -0 "$PRINT_CUPSPID" 2>/dev/null || break
        sleep 0.1
    done
    print_server_fail "cupsd did not start: $(cat "$PRINT_WORK/cups-log/error_log" 2>/dev/null)"
}

# print_server_stop: stop cupsd and wait until it has ended.
print_server_stop() {
    kill "$PRINT_CUPSPID"
    wait "$PRINT_CUPSPID" 2>/dev/null || true
    PRINT_CUPSPID=""
    ! lpstat -r 2>/dev/null | grep -q 'is running' || print_server_fail "cupsd still answers after it was stopped"
}

# print_server_pause / print_server_resume: the print server stops answering
# (SIGSTOP: its socket still takes connections and requests) and goes on again.
print_server_pause() {
    kill -STOP "$PRINT_CUPSPID"
}
print_server_resume() {
    kill -CONT "$PRINT_CUPSPID"
}

# print_server_add_printer: install the cups-pdf printer as the server's default
# (the pdftocairo renderer keeps the text readable for pdftotext).
print_server_add_printer() {
    lpadmin -p "$PRINT_QUEUE" -E -v cups-pdf:/ -P "$PRINT_PPD" -o pdftops-renderer-default=pdftocairo 2>/dev/null
    lpadmin -d "$PRINT_QUEUE"
    lpstat -d | grep -q "$PRINT_QUEUE" || print_server_fail "printer $PRINT_QUEUE is not the default"
}

# print_server_clear_output: remove the PDFs of earlier jobs.
print_server_clear_output() {
    rm -f "$PRINT_WORK"/out/*
}

# print_server_output_empty: true when no PDF (nor anything else) has been written.
print_server_output_empty() {
    [[ -z $(ls -A "$PRINT_WORK/out") ]]
}

# print_server_wait_pdf [BOUND]: wait until the print server has finished the job
# and its PDF no longer grows; prints the PDF's name.
print_server_wait_pdf() {
    local bound=${1:-30} pdf= size=-1 now _
    for _ in $(seq $((bound * 10))); do
        pdf=$(ls "$PRINT_WORK"/out/*.pdf 2>/dev/null | head -1 || true)
        if [[ -n $pdf && -z $(lpstat -o 2>/dev/null) ]]; then
            now=$(stat -c %s "$pdf")
            [[ $now -gt 0 && $now -eq $size ]] && { echo "$pdf"; return 0; }
            size=$now
        fi
        sleep 0.1
    done
    print_server_fail "no PDF from the print server: $(ls -la "$PRINT_WORK/out"; tail -5 "$PRINT_WORK/cups-log/error_log" 2>/dev/null)"
}

# print_server_pdf_text PDF: the PDF's text laid out as printed, without form
# feeds and trailing blanks.
print_server_pdf_text() {
    pdftotext -layout "$1" - | tr -d '\f' | sed -e 's/[[:space:]]*$//'
}
