#!/bin/bash
# libbelvrano.so.1 exports the functions that belvrano.map lists, in version BELVRANO_1, and nothing
# else; the map lists every function that belvrano.h declares, and the symbols file of the Debian
# package libbelvrano1 every one of the map; the SONAME is libbelvrano.so.1.
#   exports_test.sh LIBRARY NUMBER_DIR SYMBOLS_FILE
set -euo pipefail
export LC_ALL=C
library=$1 number=$2 symbols=$3
fail() { echo "FEHLER: $*" >&2; exit 1; }
listed=$(sed -n 's/^ *\(belvrano_[a-z_]*\);$/\1/p' "$number/belvrano.map" | sort)
declared=$(grep -o 'BELVRANO_API belvrano_status belvrano_[a-z_]*' "$number/belvrano.h" | awk '{print $3}' | sort)
[ -n "$listed" ] || fail "belvrano.map nennt keine Funktion"
[ "$listed" = "$declared" ] || fail "belvrano.map und belvrano.h nennen verschiedene Funktionen: $(diff <(echo "$listed") <(echo "$declared") || true)"
expected=$( (echo "A BELVRANO_1"; sed 's/^\(.*\)$/T \1@@BELVRANO_1/' <<<"$listed") | sort)
actual=$(nm -D --defined-only "$library" | awk '{print $2, $3}' | sort)
[ "$actual" = "$expected" ] || fail "exportiert anders als belvrano.map: $(diff <(echo "$expected") <(echo "$actual") || true)"
in_symbols=$(sed -n 's/^ \(belvrano_[a-z_]*\)@BELVRANO_1 .*$/\1/p' "$symbols" | sort)
[ "$in_symbols" = "$listed" ] || fail "$symbols und belvrano.map nennen verschiedene Funktionen"
readelf -d "$library" | grep -q 'Library soname: \[libbelvrano.so.1\]' || fail "SONAME ist nicht libbelvrano.so.1"
echo "libbelvrano.so.1 exportiert genau: $(echo $listed)"
