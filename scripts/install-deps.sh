#!/bin/bash
# Installs the Debian packages that Belvrano needs, only those not yet installed.
#   install-deps.sh build   what building and running the program needs
#   install-deps.sh test    that, plus what the tests need (X server, window
#                           manager, clipboard tool, print server, the checks of
#                           the Debian packages, the Python package with pandas,
#                           Dask and num2words beside it, emscripten, Node and
#                           Chromium for web/, and the npm packages of web/test
#                           and bench/web)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

build_packages=(
  build-essential cmake ninja-build git
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev qt6-translations-l10n libcups2-dev
  fonts-liberation
)
test_packages=(
  libgtest-dev libbenchmark-dev libicu-dev time
  libnumbertext-dev libnumbertext-data libnumbertext-tools pkg-config libxcb1-dev libwayland-dev
  xvfb xauth openbox xfwm4 xfconf dbus xdotool xclip x11-utils x11-apps x11-xkb-utils imagemagick poppler-utils
  cups cups-client printer-driver-cups-pdf
  clang-14 libclang-rt-14-dev
  lintian desktop-file-utils appstream librsvg2-bin mandoc groff-base pkgconf
  emscripten nodejs chromium
  python3-dev python3-setuptools python3-venv python3-build python3-pytest python3-numpy python3-pandas
  python3-dask python3-distributed python3-num2words debhelper dh-python python3-all-dev
)

# The headless Wayland desktops of the end-to-end tests, without what a desktop
# session would bring besides (their recommended packages).
wayland_packages=(
  sway wtype grim wl-clipboard xwayland mutter weston qt6-wayland python3-dbus kwin-wayland
)

case "${1:-build}" in
  build) wanted=("${build_packages[@]}"); lean=() ;;
  test) wanted=("${build_packages[@]}" "${test_packages[@]}"); lean=("${wayland_packages[@]}") ;;
  *) echo "Aufruf: $0 [build|test]" >&2; exit 2 ;;
esac

not_installed() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
      echo "$package"
    fi
  done
}
mapfile -t missing < <(not_installed "${wanted[@]}")
mapfile -t missing_lean < <(not_installed "${lean[@]}")
# Debian's nodejs comes without npm, which is a package of its own; a Node that
# carries its own npm conflicts with that package.
if [ "${1:-build}" = test ] && ! command -v npm >/dev/null; then
  missing+=(npm)
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ] || [ ${#missing_lean[@]} -gt 0 ]; then
  echo "Installiere: ${missing[*]} ${missing_lean[*]}"
  "${sudo[@]}" apt-get update -q
  if [ ${#missing[@]} -gt 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
  fi
  if [ ${#missing_lean[@]} -gt 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing_lean[@]}"
  fi
fi

# The npm packages of the web tests and of the JavaScript benchmark, as their
# committed lockfiles pin them, from the npm registry alone, as the caller. The
# cache lies in the tree (.npm-cache), so that a second install needs no network
# and nothing goes to the caller's home; puppeteer-core downloads no browser (the
# tests drive Debian's chromium). A folder whose lockfile has not changed since
# its last install is left as it is.
if [ "${1:-build}" = test ]; then
  for folder in web/test bench/web; do
    dir=$repo/$folder
    stamp=$(sha256sum "$dir/package-lock.json" | cut -d' ' -f1)
    [ "$(cat "$dir/node_modules/.belvrano-lock" 2>/dev/null)" = "$stamp" ] && continue
    echo "npm ci in $folder"
    (cd "$dir" && env PUPPETEER_SKIP_DOWNLOAD=1 npm_config_update_notifier=false \
       npm ci --userconfig=/dev/null --cache="$repo/.npm-cache" --prefer-offline --no-audit --no-fund \
       --registry=https://registry.npmjs.org/ --loglevel=warn)
    echo "$stamp" > "$dir/node_modules/.belvrano-lock"
  done
fi
