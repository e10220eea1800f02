#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh BUILD: the tests of the Windows build in BUILD (scripts/windows.sh dist made it), under
# wine: the cross-built unit and window tests through CTest, then end to end.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bw=$(cd "${1:?BUILD}" && pwd)
jobs=${VORTENO_JOBS:-$(nproc)}
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || wineserver=$(command -v wineserver64 || command -v wineserver)

# What wine, the X server and the programs write for the user (mesa's shader cache, Qt's
# settings) goes to a folder of the run's own, not to $HOME or /tmp.
# The end-to-end test's print filters run as lp, who must reach its folder in TMPDIR.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-wine-test.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir -m 755 "$scratch/tmp"
mkdir -m 700 "$scratch"/{cache,config,data}
export TMPDIR=$scratch/tmp XDG_CACHE_HOME=$scratch/cache XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_HOME=$scratch/data

echo "== tests of the Windows build under wine"
# Even offscreen, Qt on Windows makes a message window, and wine wants a display for any window:
# a private Xvfb for the whole run, since the prefix's wine server stays bound to it.
unita=1
(
  # shellcheck source=tests/x11/lib.sh
  source "$here/../x11/lib.sh"
  x11_start 1280x1024x24 || exit 1
  export VORTENO_WINE_DISPLAY=$DISPLAY
  (cd "$bw" && ctest --output-on-failure -j "$jobs")
  esito=$?
  WINEPREFIX=$bw/wine TMPDIR=$bw/wine-tmp "$wineserver" -k 2>/dev/null
  exit $esito
) && unita=0

echo "== the installed program under wine, end to end"
bash "$here/fine-a-fine.sh" "$bw"
fine=$?

[ $unita -eq 0 ] || echo "The tests of the Windows build failed (see above)." >&2
[ $fine -eq 0 ] || echo "The end-to-end test under wine failed (see above)." >&2
[ $unita -eq 0 ] && [ $fine -eq 0 ]
