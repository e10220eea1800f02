#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows-qt.sh: builds Qt for Windows from Debian's own qt6-base source with mingw-w64, once per
# machine, into a cache folder (scripts/windows-comune.sh says where; VORTENO_CACHE chooses
# another). Quick when it is there. scripts/windows.sh runs it first.
# VORTENO_JOBS limits the parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"
# shellcheck source=scripts/windows-comune.sh
source "$here/scripts/windows-comune.sh"
# shellcheck source=scripts/progress.sh
source "$here/scripts/progress.sh"

jobs=${VORTENO_JOBS:-$(nproc)}
log() { printf '== %s\n' "$*"; }

[ -f "$win_qt/.built" ] && exit 0
ensure_packages "${BUILD_PKGS[@]}" "${WINDOWS_PKGS[@]}"
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)

# Fetches Debian's qt6-base source into $1 through a private copy of the apt sources with deb-src
# entries; the machine's own apt configuration is left untouched.
fetch_qt_source() {
  local work=$1 apt_dir=$1/apt f
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' /etc/apt/sources.list \
      >"$apt_dir/sources.list.d/main.list"
  fi
  for f in /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  local opts=(
    -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
    -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)" -o "Acquire::Languages=none"
  )
  log "fetching the qt6-base $qt_source_version source"
  # A third-party archive without sources fails its part of the update; Debian's is what counts,
  # and apt-get source says so when it is missing.
  apt-get -q "${opts[@]}" update >"$work/apt-update.log" 2>&1 ||
    log "some apt sources had no source packages (see $work/apt-update.log)"
  (cd "$work" && apt-get -q "${opts[@]}" source "qt6-base=$qt_source_version") >"$work/apt-source.log" 2>&1 || {
    cat "$work/apt-update.log" "$work/apt-source.log" >&2
    return 1
  }
}

build_qt() {
  [ -f "$win_qt/.built" ] && return 0
  mkdir -p "$win_cache"
  exec 9>"$win_cache/qt6-win.lock"
  flock 9
  [ -f "$win_qt/.built" ] && return 0
  case $qt_source_version in
    "$win_qt_version"+*) ;;
    *)
      echo "error: the Windows Qt needs Debian's qt6-base-dev $win_qt_version, found '${qt_source_version}'" >&2
      return 1
      ;;
  esac
  local start work
  start=$(date +%s)
  work=$win_cache/qt6-win-$win_qt_version.work
  rm -rf "$work" "$win_qt"
  mkdir -p "$work" "$win_qt"
  fetch_qt_source "$work"
  local src
  src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || {
    echo "error: no qt6-base source was unpacked" >&2
    return 1
  }
  # A copy inside the prefix: the installed qt.toolchain.cmake loads it for every program built,
  # whichever checkout builds it.
  cp "$here/cmake/mingw-w64.cmake" "$win_qt/mingw-w64.cmake"
  log "configuring Qt $win_qt_version for Windows (about a minute)"
  cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$win_qt/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$win_qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_tabletevent=OFF \
    >"$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    return 1
  }
  log "building Qt $win_qt_version for Windows with $jobs jobs (about six minutes on 15 cores, more on fewer)"
  if ! NINJA_STATUS=$NINJA_PROGRESS_STATUS cmake --build "$work/build" --parallel "$jobs" 2>&1 |
    progress_lines "   Qt" "$work/build.log"; then
    tail -n 60 "$work/build.log" >&2
    return 1
  fi
  cmake --install "$work/build" >"$work/install.log" 2>&1 || {
    tail -n 30 "$work/install.log" >&2
    return 1
  }
  rm -rf "$work"
  local took=$(($(date +%s) - start))
  echo "$took" >"$win_qt/.built"
  log "Qt for Windows built in $((took / 60)) min $((took % 60)) s into $win_qt"
}


build_qt
