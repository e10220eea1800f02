#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian packages the project needs, in named lists by purpose, and a helper that installs the
# missing ones. Sourced by the other scripts; this is the one place to extend (a new purpose gets
# a list NAME_PKGS of its own).
#
#   ./scripts/deps.sh LIST...   installs the lists named (build, run, test, bench, ...)
# shellcheck disable=SC2034  # the lists are read by the scripts that source this file

BUILD_PKGS=(
  cmake g++ ninja-build pkg-config
  qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev libcups2-dev
  librsvg2-bin
)
RUN_PKGS=(
  fonts-liberation fonts-dejavu-core qt6-qpa-plugins hicolor-icon-theme
  qt6-translations-l10n
)
# The window-system tests: a private X server, a window manager, tools that drive and photograph;
# a private session bus on which the program's accessibility bridge starts its bus.
X11_TEST_PKGS=(
  xvfb xauth xdotool x11-utils wmctrl openbox imagemagick
  dbus-daemon at-spi2-core python3-pyatspi
  weston xwayland qt6-wayland
)
# The print tests run a private print server: cupsd (cups-daemon) with the driver lister that
# lpadmin -m asks (cups-driverd, in cups), the client tools and the filters (cups-filters has the
# generic PDF driver the test queue uses). Nothing that sets up a queue of the system's own (as
# printer-driver-cups-pdf does) belongs here.
PRINT_TEST_PKGS=(
  cups cups-daemon cups-client cups-filters poppler-utils
)
# The high-readability pages are checked in a type made for them (the package recommends it).
FONT_TEST_PKGS=(
  fonts-sil-andika
)
# The package tests: CPack's dependency list, and what a distribution checks a package with.
PACKAGE_TEST_PKGS=(
  dpkg-dev file desktop-file-utils appstream lintian devscripts man-db
)
# The style checks: the C++ layout (.clang-format at the root) and the shell scripts' faults.
STYLE_TEST_PKGS=(
  clang-format shellcheck
)
TEST_PKGS=("${X11_TEST_PKGS[@]}" "${PRINT_TEST_PKGS[@]}" "${FONT_TEST_PKGS[@]}"
  "${PACKAGE_TEST_PKGS[@]}" "${STYLE_TEST_PKGS[@]}")
# Only the benchmarks use these; the tests build without them.
BENCH_PKGS=(
  libbenchmark-dev python3-reportlab
)
# The Windows build (scripts/windows.sh): the mingw-w64 cross compiler, apt-get source's unpacker
# for Debian's Qt source, ImageMagick for the icon file, NSIS and zip for the installer and the
# portable folder, wine and python3 for its tests.
WINDOWS_PKGS=(
  g++-mingw-w64-x86-64-posix dpkg-dev ca-certificates imagemagick
  nsis zip wine64 python3 qt6-translations-l10n
)

# may_sudo: sudo would let this user install, without asking or after the password: the user is
# in a group that sudo allows by default, or sudo lists what the user may run. Anyone else gets
# the line to run as root at once, not a password prompt and a logged refusal.
may_sudo() {
  command -v sudo >/dev/null || return 1
  sudo -n true 2>/dev/null && return 0
  local g
  for g in $(id -nG 2>/dev/null); do
    case $g in sudo | admin | wheel) return 0 ;; esac
  done
  sudo -n -l >/dev/null 2>&1
}

# ensure_packages PKG...: installs what dpkg does not list as installed; quiet and quick when all
# is present. As root directly; otherwise through sudo when the user may use it (asking for the
# password on the terminal); else prints the line to run as root. Then it refreshes the system's
# font cache: a font package installed after the cache was written leaves it older than its
# folder, and every user's first program would then build a cache of its own.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local line="apt-get update && apt-get install --no-install-recommends ${missing[*]}"
  local su=()
  if [ "$(id -u)" -ne 0 ]; then
    # sudo reads the password from the controlling terminal, when there is one.
    if may_sudo && { sudo -n true 2>/dev/null || (: </dev/tty) 2>/dev/null; }; then
      su=(sudo)
    else
      echo "Mancano dei pacchetti e servono i permessi di root per installarli. Eseguire come" >&2
      echo "root (o chiedere a chi amministra il computer):" >&2
      echo "  $line" >&2
      return 1
    fi
  fi
  echo "Pacchetti Debian da installare (${#missing[@]}): ${missing[*]}"
  echo "La prima volta si scaricano alcune centinaia di MB: può richiedere qualche minuto."
  [ ${#su[@]} -eq 0 ] || sudo -n true 2>/dev/null || echo "sudo chiede la password di $(id -un):"
  # apt's own progress is shown: downloads, unpacking, set-up.
  if ! { "${su[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q update &&
    "${su[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -o Dpkg::Use-Pty=0 \
      --no-install-recommends install "${missing[@]}"; }; then
    echo "Installazione non riuscita. Eseguire come root:" >&2
    echo "  $line" >&2
    return 1
  fi
  if command -v fc-cache >/dev/null; then
    echo "Aggiornamento della cache dei caratteri (fc-cache)…"
    "${su[@]}" fc-cache -s
  fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  [ $# -gt 0 ] || { echo "uso: $0 build|run|test|bench|... (liste di $0)" >&2; exit 2; }
  pkgs=()
  for name in "$@"; do
    list="${name^^}_PKGS[@]"
    declare -p "${name^^}_PKGS" >/dev/null 2>&1 || { echo "lista sconosciuta: $name" >&2; exit 2; }
    pkgs+=("${!list}")
  done
  ensure_packages "${pkgs[@]}"
fi
