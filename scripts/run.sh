#!/bin/bash
# Installs what the program needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build
if [ -x build/app/belvrano ]; then
  exec build/app/belvrano
fi
exec build/cli/zahlwort --help
