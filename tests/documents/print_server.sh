# print_server.sh -- a private print server for end-to-end tests: cupsd with
# its own configuration, spool, socket and programs (the machine's own print
# server is not touched) and a cups-pdf printer whose PDFs land in a temporary
# directory.  Nothing of the machine is changed: cups-pdf, which reads its
# settings only from /etc/cups/cups-pdf.conf, runs through a wrapper that lays
# this test's settings over that file in a mount namespace of its own.
#
# The print server and the cups-pdf backend need root.  Run as root, or as a
# user with passwordless sudo (cupsd, lpadmin, kill and the cleanup then go
# through `sudo -n`); otherwise the test ends with PRINT_SKIP (77), which CTest
# reports as skipped.
#
# Source it from a bash test script:
#     source "$(dirname "$0")/print_server.sh"
#     print_server_setup            # sets PRINT_WORK, exports CUPS_SERVER
#     trap/at exit: print_server_cleanup
#     print_server_start; print_server_add_printer
#     pdf=$(print_server_wait_pdf)

PRINT_QUEUE=BelvranoPDF
PRINT_PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
PRINT_BACKENDS=/usr/lib/cups
PRINT_SKIP=77
PRINT_WORK=""
PRINT_SERVER=""     # the print server's own tree, owned by root
PRINT_CUPSPID=""    # cupsd itself, for signals
_print_startpid=""  # what the script started (cupsd, or sudo running it), to wait for
PRINT_SUDO=()

# print_server_fail MESSAGE...: report a failure and end the test with 1
# (the calling script may define its own fail function first; this one is used otherwise).
print_server_fail() {
    if declare -F desktop_fail >/dev/null; then desktop_fail "$@"; fi
    echo "FAIL: $*" >&2
    exit 1
}

# print_server_root COMMAND...: run a command as root (directly, or through sudo -n).
print_server_root() {
    "${PRINT_SUDO[@]}" "$@"
}

# print_server_require: fail unless the print server, its tools and cups-pdf are
# installed; skip (exit PRINT_SKIP) when neither root nor passwordless sudo is there.
print_server_require() {
    local tool
    for tool in /usr/sbin/cupsd lpadmin lpstat pdftotext unshare; do
        command -v "$tool" >/dev/null || print_server_fail "$tool is missing (cups, cups-client, poppler-utils, util-linux)"
    done
    [[ -e $PRINT_BACKENDS/backend/cups-pdf && -f $PRINT_PPD && -f /etc/cups/cups-pdf.conf ]] ||
        print_server_fail "cups-pdf is missing (printer-driver-cups-pdf)"
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            PRINT_SUDO=(sudo -n)
        else
            echo "SKIP: the print server and its cups-pdf printer need root: run as root or with passwordless sudo" >&2
            exit "$PRINT_SKIP"
        fi
    fi
}

# print_server_setup: create the temporary directory and the configuration;
# exports CUPS_SERVER (the private socket) and forgets any chosen destination.
print_server_setup() {
    print_server_require
    PRINT_WORK=$(mktemp -d /tmp/belvrano-print.XXXXXX)
    chmod 755 "$PRINT_WORK"
    PRINT_SERVER=$PRINT_WORK/server
    mkdir -p "$PRINT_WORK/out" "$PRINT_SERVER"/{log,cups-log,spool,cache,state,bin/backend}
    chmod 1777 "$PRINT_WORK/out"

    # cups-pdf's settings for this test: the machine's, with Out and Log here.
    {
        grep -v -E '^[[:space:]]*(Out|Log)[[:space:]]' /etc/cups/cups-pdf.conf || true
        echo "Out $PRINT_WORK/out"
        echo "Log $PRINT_SERVER/log"
    } >"$PRINT_SERVER/cups-pdf.conf"

    # The server's programs are the machine's, but for the cups-pdf backend: a
    # wrapper runs it with the settings above bound over its settings file, in a
    # mount namespace that ends with it (root only: mode 0700 makes cupsd run it as root).
    local entry
    for entry in "$PRINT_BACKENDS"/*; do
        [[ $(basename "$entry") == backend ]] || ln -s "$entry" "$PRINT_SERVER/bin/"
    done
    for entry in "$PRINT_BACKENDS"/backend/*; do
        [[ $(basename "$entry") == cups-pdf ]] || ln -s "$entry" "$PRINT_SERVER/bin/backend/"
    done
    cat >"$PRINT_SERVER/bin/backend/cups-pdf" <<WRAPPER
#!/bin/bash
exec unshare -m bash -c 'mount --bind "\$1" /etc/cups/cups-pdf.conf && shift && exec -a "\$0" "\$@"' \\
    "\$0" "$PRINT_SERVER/cups-pdf.conf" "$PRINT_BACKENDS/backend/cups-pdf" "\$@"
WRAPPER
    chmod 700 "$PRINT_SERVER/bin/backend/cups-pdf"

    cat >"$PRINT_SERVER/cupsd.conf" <<CONF
Listen $PRINT_SERVER/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    cat >"$PRINT_SERVER/cups-files.conf" <<CONF
ServerRoot $PRINT_SERVER
ServerBin $PRINT_SERVER/bin
RequestRoot $PRINT_SERVER/spool
CacheDir $PRINT_SERVER/cache
StateDir $PRINT_SERVER/state
ErrorLog $PRINT_SERVER/cups-log/error_log
AccessLog $PRINT_SERVER/cups-log/access_log
PageLog $PRINT_SERVER/cups-log/page_log
SystemGroup root
PeerCred off
CONF
    # cupsd runs only programs and settings that root owns.
    [[ ${#PRINT_SUDO[@]} -eq 0 ]] || print_server_root chown -R -h 0:0 "$PRINT_SERVER"
    export CUPS_SERVER=$PRINT_SERVER/cups.sock
    unset PRINTER LPDEST
}

# print_server_cleanup: stop the print server and remove the temporary
# directory (KEEP_WORK=1 keeps it, with PDFs and logs).
print_server_cleanup() {
    if [[ -n $PRINT_CUPSPID ]]; then
        # A paused server takes no signal to end until it runs again.
        print_server_root kill -CONT "$PRINT_CUPSPID" 2>/dev/null || true
        print_server_root kill "$PRINT_CUPSPID" 2>/dev/null || true
        wait "$_print_startpid" 2>/dev/null || true
        PRINT_CUPSPID=""
    fi
    if [[ -n $PRINT_WORK ]]; then
        if [[ -n ${KEEP_WORK:-} ]]; then echo "kept $PRINT_WORK" >&2; else print_server_root rm -rf "$PRINT_WORK"; fi
        PRINT_WORK=""
    fi
}

# print_server_start [SPOOL_SIZE]: start cupsd and wait (bounded) until it
# answers.  With SPOOL_SIZE (such as 24k) its spool is a file system of that
# size of its own (tmpfs, in a mount namespace that ends with the server), so
# that a job soon finds no room there.
print_server_start() {
    rm -f "$PRINT_WORK/cupsd.pid"
    local spool=()
    [[ -z ${1:-} ]] || spool=(unshare -m bash -c 'mount -t tmpfs -o "size=$1" tmpfs "$2" && shift 2 && exec "$@"' \
        bash "$1" "$PRINT_SERVER/spool")
    print_server_root "${spool[@]}" bash -c 'echo $$ >"$1" && shift && exec "$@"' bash "$PRINT_WORK/cupsd.pid" \
        /usr/sbin/cupsd -f -c "$PRINT_SERVER/cupsd.conf" -s "$PRINT_SERVER/cups-files.conf" \
        </dev/null 2>>"$PRINT_WORK/cupsd.stderr" &
    _print_startpid=$!
    local _
    for _ in $(seq 100); do
        [[ -z $PRINT_CUPSPID && -s $PRINT_WORK/cupsd.pid ]] && PRINT_CUPSPID=$(cat "$PRINT_WORK/cupsd.pid")
        [[ -n $PRINT_CUPSPID ]] && lpstat -r 2>/dev/null | grep -q 'is running' && return 0
        kill -0 "$_print_startpid" 2>/dev/null || break
        sleep 0.1
    done
    print_server_fail "cupsd did not start: $(cat "$PRINT_WORK/cupsd.stderr"; print_server_root cat "$PRINT_SERVER/cups-log/error_log" 2>/dev/null)"
}

# print_server_stop: stop cupsd and wait until it has ended.
print_server_stop() {
    print_server_root kill "$PRINT_CUPSPID"
    wait "$_print_startpid" 2>/dev/null || true
    PRINT_CUPSPID=""
    ! lpstat -r 2>/dev/null | grep -q 'is running' || print_server_fail "cupsd still answers after it was stopped"
}

# print_server_kill: kill cupsd (SIGKILL) as a crash would: its socket file
# stays behind, and nobody listens there any more.
print_server_kill() {
    print_server_root kill -KILL "$PRINT_CUPSPID"
    wait "$_print_startpid" 2>/dev/null || true
    PRINT_CUPSPID=""
    ! lpstat -r 2>/dev/null | grep -q 'is running' || print_server_fail "cupsd still answers after it was killed"
}

# print_server_pause_command: the command that makes the print server stop
# answering (SIGSTOP: its socket still takes connections and requests).
print_server_pause_command() {
    echo "${PRINT_SUDO[*]} kill -STOP $PRINT_CUPSPID"
}

# print_server_pause_for_command SECONDS: the command that makes the print
# server stop answering for SECONDS and then go on (it returns at once), as a
# server that is slow but works.
print_server_pause_for_command() {
    echo "${PRINT_SUDO[*]} kill -STOP $PRINT_CUPSPID && (sleep $1; ${PRINT_SUDO[*]} kill -CONT $PRINT_CUPSPID) >/dev/null 2>&1 &"
}

# print_server_resume: the paused print server goes on again.
print_server_resume() {
    print_server_root kill -CONT "$PRINT_CUPSPID"
}

# print_server_add_printer: install the cups-pdf printer as the server's default
# (the pdftocairo renderer keeps the text readable for pdftotext).
print_server_add_printer() {
    print_server_root env CUPS_SERVER="$CUPS_SERVER" lpadmin -p "$PRINT_QUEUE" -E -v cups-pdf:/ -P "$PRINT_PPD" \
        -o pdftops-renderer-default=pdftocairo 2>/dev/null
    print_server_root env CUPS_SERVER="$CUPS_SERVER" lpadmin -d "$PRINT_QUEUE"
    lpstat -d | grep -q "$PRINT_QUEUE" || print_server_fail "printer $PRINT_QUEUE is not the default"
}

# print_server_reject / print_server_accept: the printer takes no jobs, or takes them again.
print_server_reject() {
    print_server_root env CUPS_SERVER="$CUPS_SERVER" cupsreject "$PRINT_QUEUE"
}
print_server_accept() {
    print_server_root env CUPS_SERVER="$CUPS_SERVER" cupsaccept "$PRINT_QUEUE"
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
    print_server_fail "no PDF from the print server: $(ls -la "$PRINT_WORK/out"; print_server_root tail -5 "$PRINT_SERVER/cups-log/error_log" 2>/dev/null)"
}

# print_server_pdf_text PDF: the PDF's text laid out as printed, without form
# feeds and trailing blanks.
print_server_pdf_text() {
    pdftotext -layout "$1" - | tr -d '\f' | sed -e 's/[[:space:]]*$//'
}
