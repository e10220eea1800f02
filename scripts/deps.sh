#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, by purpose, and a helper that installs the missing ones.
# Sourced by run.sh and test.sh; this is the one list to extend.

BUILD_PKGS=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev libcups2-dev
  librsvg2-bin
)
RUN_PKGS=(
  fonts-liberation fonts-dejavu-core qt6-qpa-plugins hicolor-icon-theme
)
TEST_PKGS=(
  libbenchmark-dev
  xvfb xauth xdotool x11-utils wmctrl openbox imagemagick
  poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf
  python3-reportlab
  desktop-file-utils appstream dpkg-dev file
)

# ensure_packages PKG...: installs what dpkg does not list as installed; quiet and quick when all is present.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing Debian packages: ${missing[*]}"
  local apt=(apt-get -y -q -o Dpkg::Use-Pty=0 --no-install-recommends)
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get -q update >/dev/null &&
      DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "${missing[@]}" >/dev/null
  elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get -q update >/dev/null &&
      sudo DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "${missing[@]}" >/dev/null
  else
    echo "error: cannot install packages (not root, no password-less sudo). Run as root:" >&2
    echo "  apt-get update && apt-get install ${missing[*]}" >&2
    return 1
  fi || { echo "error: installing ${missing[*]} failed" >&2; return 1; }
}
