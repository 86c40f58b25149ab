#!/bin/bash
# Installs the Debian packages that Belvrano needs, only those not yet installed.
#   install-deps.sh build   what building and running the program needs
#   install-deps.sh test    that, plus what the tests need (X server, window
#                           manager, clipboard tool, print server, the checks of
#                           the Debian packages, the Python package with pandas,
#                           Dask and num2words beside it)
set -euo pipefail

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
[ ${#missing[@]} -eq 0 ] && [ ${#missing_lean[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installiere: ${missing[*]} ${missing_lean[*]}"
"${sudo[@]}" apt-get update -q
if [ ${#missing[@]} -gt 0 ]; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
fi
if [ ${#missing_lean[@]} -gt 0 ]; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing_lean[@]}"
fi
