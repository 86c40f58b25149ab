#!/bin/bash
# Installs what the tests need, builds the program and its tests twice and runs
# every test in both builds:
#   build-test      warnings as errors, with the WebAssembly module, the npm
#                   package and the offline page (web/) and their tests
#   build-sanitize  warnings as errors, AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."
# The tools that the tests drive (xdotool, xclip, pdftotext) read and match
# umlauts only in a UTF-8 locale; a fresh machine may have no locale at all.
export LC_ALL=C.UTF-8

# Builds and tests run as the caller. Only the print server tests need root:
# as another user they start their cupsd through `sudo -n`, or are skipped
# with a message when there is no passwordless sudo.

bash scripts/install-deps.sh test

jobs=$(nproc)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
unset DISPLAY  # every test that needs an X server starts its own

run_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DBELVRANO_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 300
}

run_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBELVRANO_WASM=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DBELVRANO_SANITIZE=ON
# The Debian packages, as a Release build without tests: control fields, file lists,
# lintian, desktop-file-validate and appstreamcli; an error or a warning fails.
bash packaging/check-deb.sh build-deb
# A short fuzz pass: each target for 30 seconds on its committed corpus; any finding fails.
bash fuzz/run 30
echo "Alle Tests bestanden."
