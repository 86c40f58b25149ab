#!/bin/bash
# Builds the Debian packages belvrano, libbelvrano1 and belvrano-dev in build-deb/ (or the
# folder given), with Debian's hardening flags, a Release build without tests; and beside them
# python3-belvrano (dh-python, pybuild) from a copy of python/ and number/. belvrano carries
# the offline page (web/, built with emscripten) in /usr/share/belvrano/web/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-deb}
export LC_ALL=C.UTF-8
# The PNG icons are rendered from the SVG; a package without them would be incomplete.
command -v rsvg-convert >/dev/null || { echo "rsvg-convert fehlt: apt-get install librsvg2-bin" >&2; exit 1; }
# CMake takes CXXFLAGS and LDFLAGS from the environment at its first run; CPPFLAGS
# (the fortified functions) it does not read, so they go in with the compiler flags.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
rm -rf "$dir"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DBELVRANO_WASM=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
(cd "$dir" && cpack -G DEB >/dev/null)

# python3-belvrano: its debian/ takes the project's changelog and copyright; the build's leftovers
# (.pybuild, debian/files, …) stay in the copy, and the packages are written beside it.
python=$dir/python-deb
bash tests/python/copy_python.sh . "$python"
cp packaging/changelog packaging/copyright "$python/python/debian/"
(cd "$python/python" && env -u CXXFLAGS -u CFLAGS -u LDFLAGS -u CPPFLAGS DEB_BUILD_OPTIONS=noautodbgsym \
  dpkg-buildpackage -us -uc -b >../python-deb.log 2>&1) || { tail -30 "$python/python-deb.log" >&2; exit 1; }
mv "$python"/python3-belvrano_*.deb "$dir/"
ls "$dir"/*.deb
