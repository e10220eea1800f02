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
  libbenchmark-dev python3-reportlab libcairo2-dev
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

# The system's services that are enabled, and those that run, one unit a line (nothing where
# systemd is absent or not running).
units_enabled() {
  command -v systemctl >/dev/null || return 0
  systemctl list-unit-files --no-legend --state=enabled 2>/dev/null | awk '{print $1}' | sort
}
units_running() {
  command -v systemctl >/dev/null || return 0
  case $(systemctl is-system-running 2>/dev/null) in "" | offline) return 0 ;; esac
  systemctl list-units --no-legend --plain --state=active 2>/dev/null | awk '{print $1}' | sort
}

# restore_units ENABLED_BEFORE RUNNING_BEFORE [sudo]: a service that the install enabled or
# started (cups-daemon's enables and starts cups.service, .socket and .path) is stopped and
# disabled again, so that the machine runs the same services after the install as before.
restore_units() {
  local enabled=$1 running=$2 su=("${@:3}") unit
  while IFS= read -r unit; do
    [ -n "$unit" ] || continue
    echo "Servizio abilitato dall'installazione, di nuovo disabilitato: $unit"
    "${su[@]}" systemctl disable --quiet "$unit" 2>/dev/null
  done < <(comm -13 <(printf '%s\n' "$enabled") <(units_enabled))
  while IFS= read -r unit; do
    [ -n "$unit" ] || continue
    echo "Servizio avviato dall'installazione, di nuovo fermato: $unit"
    "${su[@]}" systemctl stop "$unit" 2>/dev/null
  done < <(comm -13 <(printf '%s\n' "$running") <(units_running) | grep -E '\.(path|socket|service)$')
  return 0
}

# font_cache_stale: fontconfig finds the system's font cache out of date, and would build one of
# its own for every user (seconds at each program's first start): a run with a fresh cache folder
# and no user fonts writes a cache file only for a system font folder whose cache is stale (as
# root it rewrites the system's own in passing).
font_cache_stale() {
  command -v fc-list >/dev/null || return 1
  local probe stale=1
  probe=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-fc.XXXXXX") || return 1
  HOME=$probe XDG_CACHE_HOME=$probe/cache XDG_DATA_HOME=$probe/data XDG_CONFIG_HOME=$probe/config \
    fc-list >/dev/null 2>&1
  [ -n "$(find "$probe" -name '*.cache-*' -print -quit)" ] && stale=0
  rm -rf "$probe"
  return $stale
}

# refresh_font_cache [sudo]: rebuilds the system's font cache when fontconfig finds it stale (a
# font package installed without its trigger, or fonts copied by hand), as root or through sudo;
# anyone else is told the command.
refresh_font_cache() {
  font_cache_stale || return 0
  if [ "$(id -u)" -eq 0 ] || [ $# -gt 0 ] || { may_sudo && sudo -n true 2>/dev/null && set -- sudo; }; then
    echo "Aggiornamento della cache dei caratteri (fc-cache)…"
    "$@" fc-cache -s
  else
    echo "La cache dei caratteri del sistema non è aggiornata: i programmi partono più lenti." >&2
    echo "Per aggiornarla, come root: fc-cache -s" >&2
  fi
  return 0
}

# ensure_packages PKG...: installs what dpkg does not list as installed; quiet and quick when all
# is present. As root directly; otherwise through sudo when the user may use it (asking for the
# password on the terminal); else prints the line to run as root. Services that the install
# enables or starts are put back as they were. Then it refreshes the system's font cache when
# fontconfig finds it stale: a font package installed after the cache was written leaves it
# older than its folder, and every user's first program would then build a cache of its own.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    refresh_font_cache
    return 0
  fi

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
  local enabled running
  enabled=$(units_enabled)
  running=$(units_running)
  # apt's own progress is shown: downloads, unpacking, set-up.
  if ! { "${su[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q update &&
    "${su[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -o Dpkg::Use-Pty=0 \
      --no-install-recommends install "${missing[@]}"; }; then
    restore_units "$enabled" "$running" "${su[@]}"
    echo "Installazione non riuscita. Eseguire come root:" >&2
    echo "  $line" >&2
    return 1
  fi
  restore_units "$enabled" "$running" "${su[@]}"
  refresh_font_cache "${su[@]}"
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
