#!/bin/bash
# Builds the Debian packages (packaging/build-deb.sh) and checks them as a user's system
# would take them: control fields, file lists, stripped programs, lintian, and the desktop
# entry and metainfo as installed. An error or a warning of any tool fails.
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
dir=${1:-build-deb}
bash packaging/build-deb.sh "$dir" >/dev/null
main=$(ls "$dir"/belvrano_*_amd64.deb) dev=$(ls "$dir"/belvrano-dev_*_amd64.deb) lib=$(ls "$dir"/libbelvrano1_*_amd64.deb)
py=$(ls "$dir"/python3-belvrano_*_amd64.deb)
fail() { echo "FEHLER: $*" >&2; exit 1; }
field() { dpkg-deb -f "$1" "$2"; }

[ "$(field "$main" Section)" = utils ] || fail "Section von belvrano"
[ "$(field "$dev" Section)" = libdevel ] || fail "Section von belvrano-dev"
[ "$(field "$lib" Section)" = libs ] || fail "Section von libbelvrano1"
field "$dev" Depends | grep -qx "libbelvrano1 (= $(field "$lib" Version))" || fail "belvrano-dev hängt nicht von libbelvrano1 ab"
for dep in libc6 libstdc++6; do
  field "$lib" Depends | grep -q "\b$dep\b" || fail "libbelvrano1 hängt nicht von $dep ab"
done
# The library's control files: the symbols file of the tree, shlibs, the ldconfig trigger, no scripts.
control=$(mktemp -d)
dpkg-deb --control "$lib" "$control"
cmp "$control/symbols" packaging/libbelvrano1.symbols || fail "libbelvrano1 ohne die Symboldatei des Baums"
grep -qx 'libbelvrano 1 libbelvrano1 (>= [0-9.]*)' "$control/shlibs" || fail "shlibs von libbelvrano1: $(cat "$control/shlibs")"
grep -qx 'activate-noawait ldconfig' "$control/triggers" || fail "libbelvrano1 ohne ldconfig-Auslöser"
! ls "$control"/post* "$control"/pre* 2>/dev/null || fail "libbelvrano1 mit Betreuerskripten"
rm -rf "$control"
for dep in fonts-liberation qt6-translations-l10n libqt6svg6 libqt6widgets6 libcups2; do
  field "$main" Depends | grep -q "\b$dep\b" || fail "belvrano hängt nicht von $dep ab"
done
field "$main" Recommends | grep -q '\bqt6-wayland\b' || fail "belvrano empfiehlt qt6-wayland nicht"
[ "$(field "$py" Section)" = python ] || fail "Section von python3-belvrano"
field "$py" Depends | grep -q 'python3 (>= 3.11~)' || fail "python3-belvrano hängt nicht von python3 ab"
for deb in "$main" "$dev" "$lib" "$py"; do
  field "$deb" Maintainer | grep -qv '@localhost' || fail "Kontaktadresse ohne echten Rechner"
  [ "$(field "$deb" Description | wc -l)" -ge 3 ] || fail "$deb ohne ausführliche Beschreibung"
done

contains() {
  local deb=$1; shift
  local files; files=$(dpkg-deb -c "$deb" | awk '{print $6}')
  for path in "$@"; do
    grep -qx "\./$path" <<<"$files" || fail "$(basename "$deb") enthält $path nicht"
  done
}
contains "$main" usr/bin/belvrano usr/bin/zahlwort usr/share/man/man1/belvrano.1.gz usr/share/man/man1/zahlwort.1.gz \
  usr/share/applications/org.belvrano.Belvrano.desktop usr/share/metainfo/org.belvrano.Belvrano.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.belvrano.Belvrano.svg usr/share/icons/hicolor/48x48/apps/org.belvrano.Belvrano.png \
  usr/share/doc/belvrano/copyright usr/share/doc/belvrano/changelog.Debian.gz usr/share/belvrano/web/index.html
contains "$lib" usr/lib/x86_64-linux-gnu/libbelvrano.so.1 usr/lib/x86_64-linux-gnu/libbelvrano.so.1.0.0 \
  usr/share/doc/libbelvrano1/copyright usr/share/doc/libbelvrano1/changelog.Debian.gz
[ "$(dpkg-deb -c "$lib" | awk '{print $6}' | grep -vc -e '/$' -e '^\./usr/share/')" = 2 ] ||
  fail "libbelvrano1 enthält mehr als die Bibliothek: $(dpkg-deb -c "$lib" | awk '{print $6}')"
contains "$dev" usr/include/belvrano/base.h usr/include/belvrano/belvrano.h usr/include/belvrano/lines.h usr/include/belvrano/dictionary.h \
  usr/include/belvrano/ordinal.h usr/include/belvrano/amount.h usr/include/belvrano/words_to_number.h \
  usr/include/belvrano/year.h usr/include/belvrano/digit_words.h usr/include/belvrano/options.h \
  usr/lib/x86_64-linux-gnu/libbelvrano.a usr/lib/x86_64-linux-gnu/libbelvrano.so \
  usr/lib/x86_64-linux-gnu/cmake/Belvrano/BelvranoConfig.cmake \
  usr/lib/x86_64-linux-gnu/pkgconfig/belvrano.pc \
  usr/share/doc/belvrano-dev/copyright usr/share/doc/belvrano-dev/changelog.Debian.gz
if dpkg-deb -c "$dev" | awk '{print $6}' | grep -q '^\./usr/bin/'; then fail "belvrano-dev enthält Programme"; fi
headers=$(dpkg-deb -c "$dev" | awk '{print $6}' | grep -c '^\./usr/include/belvrano/.*\.h$')
[ "$headers" = 10 ] || fail "belvrano-dev enthält $headers Header statt der 10 öffentlichen"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$main" "$root"
for program in belvrano zahlwort; do
  if readelf -S "$root/usr/bin/$program" | grep -qE '\.symtab|\.debug_'; then fail "$program nicht gestrippt"; fi
done
# A program builds against belvrano-dev as unpacked (the .pc file finds its prefix itself) and runs.
dpkg-deb -x "$dev" "$root/dev"
# shellcheck disable=SC2046
g++ -std=c++20 tests/packaging/consumer/main.cpp -o "$root/consumer" \
  $(PKG_CONFIG_PATH=$root/dev/usr/lib/x86_64-linux-gnu/pkgconfig pkg-config --cflags --libs belvrano) ||
  fail "kein Programm lässt sich gegen belvrano-dev bauen"
[ "$("$root/consumer" 12 | head -1)" = zwölf ] || fail "das Programm gegen belvrano-dev schreibt nicht zwölf"
# The C program of ten lines, against libbelvrano1 and belvrano-dev as unpacked, with pkg-config.
dpkg-deb -x "$lib" "$root/dev"
libdir=$root/dev/usr/lib/x86_64-linux-gnu
[ "$(readlink "$libdir/libbelvrano.so")" = libbelvrano.so.1 ] || fail "libbelvrano.so zeigt nicht auf libbelvrano.so.1"
[ "$(readelf -d "$libdir/libbelvrano.so.1" | sed -n 's/.*Library soname: \[\(.*\)\]/\1/p')" = libbelvrano.so.1 ] ||
  fail "SONAME von libbelvrano.so.1"
if readelf -S "$libdir/libbelvrano.so.1" | grep -qE '\.symtab|\.debug_'; then fail "libbelvrano.so.1 nicht gestrippt"; fi
# shellcheck disable=SC2046
gcc -std=c99 -Wall -Wextra -Wpedantic -Werror tests/packaging/consumer/words.c -o "$root/words" \
  $(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags --libs belvrano) ||
  fail "kein C-Programm lässt sich gegen belvrano-dev bauen"
[ "$(LD_LIBRARY_PATH=$libdir "$root/words" 12)" = zwölf ] || fail "das C-Programm gegen libbelvrano1 schreibt nicht zwölf"
# The Python package as unpacked: the module carries the engine, exports PyInit__belvrano alone.
dpkg-deb -x "$py" "$root/py"
site=$root/py/usr/lib/python3/dist-packages
contains "$py" usr/lib/python3/dist-packages/belvrano/__init__.py usr/lib/python3/dist-packages/belvrano/py.typed \
  usr/share/doc/python3-belvrano/copyright usr/share/doc/python3-belvrano/changelog.Debian.gz
extension=$(ls "$site"/belvrano/_belvrano.cpython-311-*.so)
[ "$(nm -D --defined-only "$extension" | awk '{print $3}')" = PyInit__belvrano ] || fail "die Erweiterung exportiert mehr"
if readelf -S "$extension" | grep -qE '\.symtab|\.debug_'; then fail "die Erweiterung nicht gestrippt"; fi
[ "$(cd / && env -i PYTHONPATH="$site" /usr/bin/python3 -c 'import belvrano; print(belvrano.rechtschreibung(12))')" = zwölf ] ||
  fail "python3-belvrano schreibt nicht zwölf"
out=$(desktop-file-validate "$root/usr/share/applications/org.belvrano.Belvrano.desktop" 2>&1)
[ -z "$out" ] || fail "desktop-file-validate: $out"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.belvrano.Belvrano.metainfo.xml" ||
  fail "appstreamcli validate"

# Informational tags are shown; errors and warnings fail.
report=$(lintian --display-info "$main" "$dev" "$lib" "$py" 2>&1 | grep -v '^running with root privileges' || true)
[ -z "$report" ] || echo "$report"
if grep -qE '^[EW]: ' <<<"$report"; then fail "lintian meldet Fehler oder Warnungen"; fi
echo "Pakete geprüft: $(basename "$main") $(basename "$dev") $(basename "$lib") $(basename "$py")"
