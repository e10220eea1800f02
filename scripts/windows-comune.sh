# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What the Windows build's scripts share (windows-qt.sh, windows.sh, tests/windows/wine.sh):
# where the Windows Qt is kept, and where the DLLs that every program needs come from.
# VORTENO_CACHE chooses the cache folder.
# shellcheck disable=SC2034  # read by the scripts that source this file

if [ -n "${VORTENO_CACHE:-}" ]; then
  win_cache=$VORTENO_CACHE
elif [ "$(id -u)" -eq 0 ]; then
  win_cache=/var/cache/vorteno
else
  win_cache=${XDG_CACHE_HOME:-$HOME/.cache}/vorteno
fi
# The Windows Qt must be the same release as the host tools (moc, rcc, uic) it is built with.
win_qt_version=6.4.2
win_qt=$win_cache/qt6-win-$win_qt_version
win_cxx=x86_64-w64-mingw32-g++-posix

# The compiler's runtime DLLs that the programs import (besides Qt's own, in $win_qt/bin).
WIN_RUNTIME_DLLS=(libstdc++-6.dll libwinpthread-1.dll libgcc_s_seh-1.dll)

# win_runtime_dirs: the folders the DLLs come from, Qt's first, one a line.
win_runtime_dirs() {
  local dll f
  echo "$win_qt/bin"
  for dll in "${WIN_RUNTIME_DLLS[@]}"; do
    f=$("$win_cxx" -print-file-name="$dll")
    [ -f "$f" ] && dirname "$f"
  done | sort -u
}

# win_path UNIX_PATH: the path as a Windows program under wine sees it.
win_path() { printf 'Z:%s' "${1//\//\\}"; }
