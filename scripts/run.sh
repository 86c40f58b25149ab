#!/bin/bash
# Installs what the program needs, builds it and starts it. Only what it
# starts is built: the desktop program, or the filter where the desktop
# program is not built (-DBELVRANO_GUI=OFF); no tests and no benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
if grep -qx 'BELVRANO_GUI:BOOL=ON' build/CMakeCache.txt; then
  cmake --build build --target belvrano
  exec build/app/belvrano
fi
cmake --build build --target zahlwort
exec build/cli/zahlwort --help
