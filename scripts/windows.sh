#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows.sh [qt|build|dist|test]: the Windows build, cross-compiled here with mingw-w64.
#   qt     builds Qt for Windows from Debian's own qt6-base source, once, into a cache folder
#   build  that, then the program and its tests (build-win/)
#   dist   that, then the installer and the portable zip (default)
#   test   that, then the tests under wine
# VORTENO_CACHE chooses the cache folder, VORTENO_JOBS the parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"

what=${1:-dist}
jobs=${VORTENO_JOBS:-$(nproc)}
if [ -n "${VORTENO_CACHE:-}" ]; then
  cache=$VORTENO_CACHE
elif [ "$(id -u)" -eq 0 ]; then
  cache=/var/cache/vorteno
else
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/vorteno
fi
# The Windows Qt must be the same release as the host tools (moc, rcc, uic) it is built with.
qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null || true)
qt_version=6.4.2
qt=$cache/qt6-win-$qt_version
bw=$here/build-win

log() { printf '== %s\n' "$*"; }

# Writes a CMake toolchain file for Debian's mingw-w64 with POSIX threads.
write_toolchain() {
  cat >"$1" <<'EOF'
# SPDX-License-Identifier: GPL-3.0-or-later
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF
}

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
  [ -f "$qt/.built" ] && return 0
  mkdir -p "$cache"
  exec 9>"$cache/qt6-win.lock"
  flock 9
  [ -f "$qt/.built" ] && return 0
  case $qt_source_version in
    "$qt_version"+*) ;;
    *)
      echo "error: the Windows Qt needs Debian's qt6-base-dev $qt_version, found '${qt_source_version}'" >&2
      return 1
      ;;
  esac
  local start work
  start=$(date +%s)
  work=$cache/qt6-win-$qt_version.work
  rm -rf "$work" "$qt"
  mkdir -p "$work" "$qt"
  fetch_qt_source "$work"
  local src
  src=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
  [ -n "$src" ] || {
    echo "error: no qt6-base source was unpacked" >&2
    return 1
  }
  # Inside the prefix: the installed qt.toolchain.cmake loads it for every program built.
  write_toolchain "$qt/mingw-w64.cmake"
  log "configuring Qt $qt_version for Windows"
  cmake -S "$src" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DINPUT_opengl=no -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_tabletevent=OFF \
    >"$work/configure.log" 2>&1 || {
    tail -n 60 "$work/configure.log" >&2
    return 1
  }
  log "building Qt $qt_version for Windows with $jobs jobs"
  cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 || {
    tail -n 60 "$work/build.log" >&2
    return 1
  }
  cmake --install "$work/build" >"$work/install.log" 2>&1 || {
    tail -n 30 "$work/install.log" >&2
    return 1
  }
  rm -rf "$work"
  local took=$(($(date +%s) - start))
  echo "$took" >"$qt/.built"
  log "Qt for Windows built in $((took / 60)) min $((took % 60)) s into $qt"
}

# Folders the Windows DLLs come from: Qt's and the compiler's runtime.
runtime_dirs() {
  local f
  echo "$qt/bin"
  for f in libstdc++-6.dll libwinpthread-1.dll; do
    f=$(x86_64-w64-mingw32-g++-posix -print-file-name="$f")
    [ -f "$f" ] && dirname "$f"
  done
}

build_program() {
  log "building the program for Windows in $bw"
  if [ ! -f "$bw/build.ninja" ]; then
    "$qt/bin/qt-cmake" -S "$here" -B "$bw" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
      -DVORTENO_BENCHMARKS=OFF \
      "-DCMAKE_CROSSCOMPILING_EMULATOR=$here/tests/windows/wine.sh;$qt;$bw/wine" \
      >"$bw.configure.log" 2>&1 || {
      cat "$bw.configure.log" >&2
      return 1
    }
    rm -f "$bw.configure.log"
  fi
  cmake --build "$bw" --parallel "$jobs"
}

# Copies into $2 the DLLs that the executables and libraries in $1 import, as found in the
# runtime folders, and theirs in turn; system DLLs are Windows' own.
copy_imported_dlls() {
  local from=$1 to=$2 changed=1 f dll dir
  local -a dirs
  mapfile -t dirs < <(runtime_dirs)
  while [ $changed -eq 1 ]; do
    changed=0
    while IFS= read -r -d '' f; do
      while read -r dll; do
        [ -e "$to/$dll" ] && continue
        for dir in "${dirs[@]}"; do
          if [ -f "$dir/$dll" ]; then
            cp "$dir/$dll" "$to/"
            changed=1
            break
          fi
        done
      done < <(x86_64-w64-mingw32-objdump -p "$f" | sed -n 's/^[[:space:]]*DLL Name: //p')
    done < <(find "$from" -type f \( -name '*.exe' -o -name '*.dll' \) -print0)
  done
}

# The program folder as it is installed: the executables, the icon, the Qt plugins they need
# and every DLL they import.
stage() {
  local dir=$1 exe
  rm -rf "$dir"
  mkdir -p "$dir/platforms" "$dir/styles"
  for exe in vorteno.exe vorteno-classe.exe; do
    [ -f "$bw/$exe" ] && cp "$bw/$exe" "$dir/"
  done
  [ -f "$dir/vorteno.exe" ] || {
    echo "error: $bw/vorteno.exe was not built" >&2
    return 1
  }
  cp "$bw/data/vorteno.ico" "$dir/"
  cp "$qt/plugins/platforms/qwindows.dll" "$dir/platforms/"
  cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dir/styles/"
  # Qt's own Italian texts, read from beside the program (Debian's catalogue serves any system).
  cp /usr/share/qt6/translations/qtbase_it.qm "$dir/"
  copy_imported_dlls "$dir" "$dir"
  # The compiler's runtime comes with its debugging symbols.
  find "$dir" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
}

# The NSIS macros that install and remove exactly the staged files.
write_file_list() {
  local dir=$1 out=$2 f sub
  {
    echo '!macro INSTALLA_FILE'
    while IFS= read -r sub; do
      echo "  SetOutPath \"\$INSTDIR${sub:+\\$sub}\""
      find "$dir${sub:+/$sub}" -maxdepth 1 -type f -printf '%f\n' | sort | while IFS= read -r f; do
        echo "  File \"$dir${sub:+/$sub}/$f\""
      done
    done < <(cd "$dir" && find . -type d -printf '%P\n' | sort)
    echo "  SetOutPath \"\$INSTDIR\""
    echo '!macroend'
    echo '!macro DISINSTALLA_FILE'
    (cd "$dir" && find . -type f -printf '%P\n' | sort) | while IFS= read -r f; do
      echo "  Delete \"\$INSTDIR\\${f//\//\\}\""
    done
    (cd "$dir" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) | while IFS= read -r f; do
      echo "  RMDir \"\$INSTDIR\\${f//\//\\}\""
    done
    echo '!macroend'
  } >"$out"
}

version() {
  sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bw/CMakeCache.txt"
}

dist() {
  local v dir
  v=$(version)
  dir=$bw/Vorteno.1
  stage "$dir"
  write_file_list "$dir" "$bw/file-installati.nsh"
  log "installer $bw/Vorteno1-Installazione-$v.exe"
  makensis -V2 -DVERSIONE="$v" -DCARTELLA="$dir" -DELENCO="$bw/file-installati.nsh" \
    -DUSCITA="$bw/Vorteno1-Installazione-$v.exe" "$here/data/windows/Installazione.nsi"
  log "portable zip $bw/Vorteno1-$v-portatile.zip"
  rm -f "$bw/Vorteno1-$v-portatile.zip"
  (cd "$bw" && zip -q -r -X "Vorteno1-$v-portatile.zip" Vorteno.1)
}

case $what in
  qt)
    ensure_packages "${BUILD_PKGS[@]}" "${WINDOWS_PKGS[@]}"
    build_qt
    ;;
  build | dist | test)
    ensure_packages "${BUILD_PKGS[@]}" "${WINDOWS_PKGS[@]}"
    if [ "$what" = test ]; then
      ensure_packages "${X11_TEST_PKGS[@]}" "${PRINT_TEST_PKGS[@]}"
    fi
    build_qt
    build_program
    if [ "$what" != build ]; then
      dist
    fi
    if [ "$what" = test ]; then
      "$here/tests/windows/run.sh" "$bw"
    fi
    ;;
  *)
    echo "usage: $0 [qt|build|dist|test]" >&2
    exit 2
    ;;
esac
