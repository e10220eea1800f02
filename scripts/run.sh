#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program (only it: no tests, no benchmarks) and starts it.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}"

echo "Compilazione… (la prima volta circa un minuto, poi pochi secondi)"
# Ninja's own progress, as a percentage: on a terminal one line that updates itself.
export NINJA_STATUS="Compilazione: %p (%f/%t) "
"$here/scripts/build.sh" "$here/build" --target vorteno
exe="$here/build/app/vorteno"
echo "Avvio di Vorteno.1 ($exe)"
exec "$exe"
