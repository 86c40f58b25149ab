#!/bin/bash
# Copies what the Python package is built from (python/ and number/) and the README from the
# checkout SOURCE to DEST, without what a build in the checkout left there.
#   copy_python.sh SOURCE DEST
set -euo pipefail
source=$1 dest=$2
mkdir -p "$dest"
tar -C "$source" -c --exclude=./python/build --exclude=./python/dist --exclude='*.egg-info' --exclude=__pycache__ \
  --exclude=./python/.pybuild --exclude='./python/src/belvrano/*.so' ./python ./number ./README.md | tar -C "$dest" -x
