#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# windows.sh [build|dist|test]: the program for Windows, cross-compiled here with mingw-w64
# against the Windows Qt that scripts/windows-qt.sh builds once per machine (run first).
#   build  the program and its tests (build-win/), warnings failing the build
#   dist   that, then the installer and the portable zip (default)
#   test   that, then the tests under wine
# VORTENO_CACHE chooses the Windows Qt's cache folder, VORTENO_JOBS the parallel jobs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"
# shellcheck source=scripts/windows-comune.sh
source "$here/scripts/windows-comune.sh"

what=${1:-dist}
jobs=${VORTENO_JOBS:-$(nproc)}
bw=$here/build-win

log() { printf '== %s\n' "$*"; }

build_program() {
  log "building the program for Windows in $bw"
  # Configured every time (a second when nothing changed), so that the options hold for a
  # folder made by an older checkout too.
  mkdir -p "$bw"
  "$win_qt/bin/qt-cmake" -S "$here" -B "$bw" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DVORTENO_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$here/tests/windows/wine.sh;$win_qt;$bw/wine" \
    >"$bw/configure.log" 2>&1 || {
    cat "$bw/configure.log" >&2
    return 1
  }
  cmake --build "$bw" --parallel "$jobs"
}

# Copies into $2 the DLLs that the executables and libraries in $1 import, as found in the
# runtime folders, and theirs in turn; system DLLs are Windows' own.
copy_imported_dlls() {
  local from=$1 to=$2 changed=1 f dll dir
  local -a dirs
  mapfile -t dirs < <(win_runtime_dirs)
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

# Besides the programs and the DLLs they import: files of the build and of the Windows Qt, each
# "FROM TO" with TO relative to the program folder. Add a line for a new one.
STAGE_FILES=(
  "$bw/data/vorteno.ico ."
  "$win_qt/plugins/platforms/qwindows.dll platforms"
  "$win_qt/plugins/styles/qwindowsvistastyle.dll styles"
  # Qt's own Italian texts, read from beside the program (the build put Debian's there).
  "$bw/qtbase_it.qm ."
)

# The program folder as it is installed: every program the build installs (programmi.txt), the
# files above and every DLL they import.
stage() {
  local dir=$1 exe entry from to
  rm -rf "$dir"
  mkdir -p "$dir"
  while IFS= read -r exe; do
    cp "$exe" "$dir/" || return 1
  done <"$bw/programmi.txt"
  [ -f "$dir/vorteno.exe" ] || {
    echo "error: $bw/vorteno.exe was not built" >&2
    return 1
  }
  for entry in "${STAGE_FILES[@]}"; do
    read -r from to <<<"$entry"
    mkdir -p "$dir/$to" && cp "$from" "$dir/$to/" || return 1
  done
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
    "$here/scripts/windows-qt.sh"
    ;;
  build | dist | test)
    "$here/scripts/windows-qt.sh"
    ensure_packages "${BUILD_PKGS[@]}" "${WINDOWS_PKGS[@]}"
    if [ "$what" = test ]; then
      ensure_packages "${X11_TEST_PKGS[@]}" "${PRINT_TEST_PKGS[@]}"
    fi
    build_program
    if [ "$what" != build ]; then
      dist
    fi
    if [ "$what" = test ]; then
      "$here/tests/windows/run.sh" "$bw"
    fi
    ;;
  *)
    echo "usage: $0 [build|dist|test]" >&2
    exit 2
    ;;
esac
