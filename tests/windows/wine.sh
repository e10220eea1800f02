#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine.sh QT PREFIX PROGRAM.exe [ARGS...]: runs a cross-built program under wine in the wine
# prefix PREFIX (made on first use), with the DLLs of the Windows Qt in QT and of the compiler's
# runtime on its path. The tests of the Windows build run through it.
set -euo pipefail
qt=$1 prefix=$2
shift 2
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)

export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
# Neither the .NET nor the HTML engine is needed; without this wine offers to download them. Its
# menu builder would copy the prefix's Start menu into the user's desktop menus.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# wine's server keeps its socket in a folder that it makes in TMPDIR and leaves: beside the
# prefix, in the build folder, rather than in /tmp.
mkdir -p "$prefix-tmp"
export TMPDIR=$prefix-tmp
# shellcheck source=tests/windows/fonts-wine.sh
source "$(dirname "${BASH_SOURCE[0]}")/fonts-wine.sh"
if [ ! -f "$prefix/.vorteno" ]; then
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    if [ ! -f "$prefix/.vorteno" ]; then
      "$wine" wineboot -i >/dev/null 2>&1 && fonts_wine "$wine" 2>/dev/null &&
        "$(dirname "$wine")/wineserver" -w && touch "$prefix/.vorteno"
    fi
  ) 9>"$prefix.lock"
fi

# shellcheck source=scripts/windows-comune.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/windows-comune.sh"
win_qt=$qt
path=""
while IFS= read -r dir; do
  path+="${path:+;}$(win_path "$dir")"
done < <(win_runtime_dirs)
export WINEPATH=$path${WINEPATH:+;$WINEPATH}
QT_PLUGIN_PATH=$(win_path "$qt/plugins")
export QT_PLUGIN_PATH
# Qt's own messages to stderr, not to the debugger channel that wine has nowhere to show.
export QT_FORCE_STDERR_LOGGING=1
# Programs under test talk to no X server unless the test gives them one.
# wine hands no QT_ variable of the Unix side to Windows programs, only its WINEQT_ form.
for nome in $(compgen -e | grep '^QT_'); do
  export "WINE$nome=${!nome}"
done
if [ -n "${VORTENO_WINE_DISPLAY:-}" ]; then
  export DISPLAY=$VORTENO_WINE_DISPLAY
else
  unset DISPLAY
fi
exec "$wine" "$@"
