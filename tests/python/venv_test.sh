#!/bin/bash
# The Python package as the README installs it: into a virtual environment beside Debian's
# Python, from a copy of the checkout, with nothing fetched; then its tests (pytest) with that
# environment, the agreement with the command zahlwort of this build among them.
#   venv_test.sh SOURCE ZAHLWORT [PYTEST ARGS...]
set -euo pipefail
export LC_ALL=C.UTF-8
source=$1 zahlwort=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEHLER: $*" >&2; exit 1; }
for module in pytest numpy pandas; do
  /usr/bin/python3 -c "import $module" 2>/dev/null ||
    { echo "python3-$module fehlt (bash scripts/install-deps.sh test): übersprungen"; exit 77; }
done
# The checkout's parts that the package is built from, and its tests and README.
bash "$(dirname "$0")/copy_python.sh" "$source" "$work/src"
cd "$work"
/usr/bin/python3 -m venv --system-site-packages .venv
# No index and no proxy: an attempt to fetch anything fails the installation.
env https_proxy=http://127.0.0.1:9 http_proxy=http://127.0.0.1:9 \
  .venv/bin/pip install --no-build-isolation --no-index --no-cache-dir --quiet ./src/python ||
  fail "pip install ohne Netz"
.venv/bin/python -c 'import belvrano, sys; assert belvrano.__file__.startswith(sys.prefix), belvrano.__file__'
echo "installiert: $(.venv/bin/pip list 2>/dev/null | grep -i '^belvrano ')"
BELVRANO_ZAHLWORT=$zahlwort BELVRANO_README=$work/src/README.md \
  .venv/bin/python -m pytest -p no:cacheprovider -q "$work/src/python/tests" "$@"
