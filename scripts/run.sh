#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts Vorteno.1.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}"
"$here/scripts/build.sh" "$here/build" >/dev/null
exe="$here/build/app/vorteno"
if [ ! -x "$exe" ]; then
  echo "Built; the program itself is not part of this checkout yet." >&2
  exit 0
fi
echo "Starting $exe"
exec "$exe"
