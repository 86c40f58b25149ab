#!/bin/bash
# The installation from a build folder into a temporary prefix:
#   install_test.sh files    BUILD SOURCE   every file in its place; desktop entry, metainfo
#                                           and man pages validate
#   install_test.sh consumer BUILD SOURCE CXX [FLAGS]
#                                           a small program builds against the installed engine,
#                                           once with CMake and once with pkg-config, and runs
set -euo pipefail
export LC_ALL=C.UTF-8
mode=$1 build=$2 source=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FEHLER: $*" >&2; exit 1; }
need() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool fehlt (bash scripts/install-deps.sh test): übersprungen"; exit 77; }
  done
}

cmake --install "$build" --prefix "$prefix" >/dev/null

case $mode in
files)
  need desktop-file-validate appstreamcli groff mandoc identify rsvg-convert
  libdir=$(cd "$prefix" && dirname "$(find . -name libbelvrano.a)" | sed 's|^\./||')
  expected=$(sed "s|@LIBDIR@|$libdir|" <<'LIST' | sort
bin/belvrano
bin/zahlwort
include/belvrano/amount.h
include/belvrano/base.h
include/belvrano/belvrano.h
include/belvrano/dictionary.h
include/belvrano/digit_words.h
include/belvrano/lines.h
include/belvrano/options.h
include/belvrano/ordinal.h
include/belvrano/words_to_number.h
include/belvrano/year.h
@LIBDIR@/cmake/Belvrano/BelvranoConfig.cmake
@LIBDIR@/cmake/Belvrano/BelvranoConfigVersion.cmake
@LIBDIR@/cmake/Belvrano/BelvranoTargets.cmake
@LIBDIR@/libbelvrano.a
@LIBDIR@/libbelvrano.so
@LIBDIR@/libbelvrano.so.1
@LIBDIR@/libbelvrano.so.1.0.0
@LIBDIR@/pkgconfig/belvrano.pc
share/applications/org.belvrano.Belvrano.desktop
share/doc/belvrano-dev/changelog.Debian.gz
share/doc/belvrano-dev/copyright
share/doc/belvrano/changelog.Debian.gz
share/doc/belvrano/copyright
share/doc/libbelvrano1/changelog.Debian.gz
share/doc/libbelvrano1/copyright
share/icons/hicolor/128x128/apps/org.belvrano.Belvrano.png
share/icons/hicolor/16x16/apps/org.belvrano.Belvrano.png
share/icons/hicolor/256x256/apps/org.belvrano.Belvrano.png
share/icons/hicolor/32x32/apps/org.belvrano.Belvrano.png
share/icons/hicolor/48x48/apps/org.belvrano.Belvrano.png
share/icons/hicolor/64x64/apps/org.belvrano.Belvrano.png
share/icons/hicolor/scalable/apps/org.belvrano.Belvrano.svg
share/lintian/overrides/belvrano
share/lintian/overrides/belvrano-dev
share/lintian/overrides/libbelvrano1
share/man/man1/belvrano.1.gz
share/man/man1/zahlwort.1.gz
share/metainfo/org.belvrano.Belvrano.metainfo.xml
LIST
)
  # The offline page, in a build with -DBELVRANO_WASM=ON.
  if [ -f "$build/web/site/index.html" ]; then
    expected=$(printf '%s\nshare/belvrano/web/index.html\n' "$expected" | sort)
  fi
  # The targets file for the build type (BelvranoTargets-relwithdebinfo.cmake and the like) may come
  # on top; nothing listed may be missing, and no header beyond the public ones is installed.
  actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
  missing=$(comm -23 <(echo "$expected") <(echo "$actual"))
  [ -z "$missing" ] || fail "nicht installiert: $missing"
  extra=$(comm -13 <(echo "$expected") <(echo "$actual") |
          grep -v -e "^$libdir/cmake/Belvrano/BelvranoTargets-[a-z]*\.cmake$" || true)
  [ -z "$extra" ] || fail "unerwartet installiert: $extra"

  for size in 16 32 48 64 128 256; do
    identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x$size/apps/org.belvrano.Belvrano.png" |
      grep -qx "${size}x$size" || fail "Symbol $size px hat nicht diese Größe"
  done
  out=$(desktop-file-validate "$prefix/share/applications/org.belvrano.Belvrano.desktop" 2>&1)
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  grep -qx 'Icon=org.belvrano.Belvrano' "$prefix/share/applications/org.belvrano.Belvrano.desktop" ||
    fail "Icon= nennt nicht das installierte Symbol"
  appstreamcli validate --no-net "$prefix/share/metainfo/org.belvrano.Belvrano.metainfo.xml" ||
    fail "appstreamcli validate"
  for page in belvrano zahlwort; do
    gunzip -c "$prefix/share/man/man1/$page.1.gz" > "$work/$page.1"
    out=$(groff -ww -z -man -K utf8 "$work/$page.1" 2>&1; mandoc -T lint "$work/$page.1" 2>&1)
    [ -z "$out" ] || fail "$page.1: $out"
  done
  # Reproducible: the same source gives the same gzip bytes (no name, no time stamp inside).
  cmp <(gzip -9n -c "$source/packaging/man/zahlwort.1") "$prefix/share/man/man1/zahlwort.1.gz" ||
    fail "zahlwort.1.gz nicht mit gzip -9n gemacht"
  echo "Installation vollständig, Desktop-Eintrag, Metainfo und Handbuchseiten gültig"
  ;;
consumer)
  cxx=$4 flags=${5:-}
  cmake -S "$source/tests/packaging/consumer" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$work/cmake" >/dev/null
  pc=$(dirname "$(find "$prefix" -name belvrano.pc)")
  # shellcheck disable=SC2046,SC2086
  "$cxx" -std=c++20 $flags "$source/tests/packaging/consumer/main.cpp" -o "$work/consumer-pc" \
    $(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs belvrano)
  # Only the installed headers: a copy of the source tree is not on the include path.
  ! grep -Eq -e "(-I|-isystem ?)$source" "$work/cmake/build.ninja" || fail "der Quellbaum steht im Suchpfad"
  x='!ungültige Zahl: unerwartetes Zeichen „x“'
  expected=$'zwölf\nzwölfte\nzwölf Euro\nzwölf\n12\nzwölf\neins zwei\nzwölf\n'
  expected+=$'eine Million eins\neinemillionerste\neine Million ein Euro\neine Million eins\n1000001\n'
  expected+=$'eine Million eins\neins null null null null null eins\neine Million ein\n'
  expected+=$'!ungültige Zahl\n'"$x"$'\n!ungültiger Betrag: keine Ziffer\n'"$x"$'\n!ungültige Zahl in Worten: leere Zeile\n'
  expected+="$x"$'\n'"$x"$'\n'"$x"
  for program in "$work/cmake/consumer" "$work/consumer-pc"; do
    got=$("$program" 12 "1'000'001" x)
    [ "$got" = "$expected" ] || fail "$program schreibt: $got"
  done
  # The C program: libbelvrano.so.1 through pkg-config and through CMake; the C++ program needs no
  # shared library.
  # shellcheck disable=SC2046,SC2086
  cc -std=c99 -Wall -Wextra -Wpedantic -Werror $flags "$source/tests/packaging/consumer/words.c" -o "$work/words-pc" \
    $(PKG_CONFIG_PATH=$pc pkg-config --cflags --libs belvrano)
  libdir=$(dirname "$(find "$prefix" -name libbelvrano.so.1)")
  for program in "$work/words-pc" "$work/cmake/words"; do
    readelf -d "$program" | grep -q 'NEEDED.*\[libbelvrano.so.1\]' || fail "$program ohne libbelvrano.so.1"
    got=$(LD_LIBRARY_PATH=$libdir "$program" 12 "1'000'001" x)
    [ "$got" = $'zwölf\neine Million eins\n'"$x" ] || fail "$program schreibt: $got"
  done
  if readelf -d "$work/consumer-pc" | grep -q 'libbelvrano.so'; then fail "das C++-Programm braucht libbelvrano.so.1"; fi
  # The README shows this very program.
  /usr/bin/python3 - "$source/README.md" "$source/tests/packaging/consumer/words.c" <<'PY' || fail "README zeigt nicht words.c"
import sys
readme, program = (open(name, encoding="utf-8").read() for name in sys.argv[1:])
sys.exit(0 if "```c\n" + program + "```" in readme else 1)
PY
  echo "Mit CMake und mit pkg-config gebaut, beide schreiben: zwölf, zwölfte, zwölf Euro, …; das C-Programm: zwölf"
  ;;
*) fail "Aufruf: $0 files|consumer BUILD SOURCE ..." ;;
esac
