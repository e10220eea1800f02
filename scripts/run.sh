#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the programs (every one that is installed: no tests, no
# benchmarks), says where they are and starts Vorteno.1.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}"

echo "Compilazione… (la prima volta circa un minuto, poi pochi secondi)"
# Ninja's own progress, as a percentage: on a terminal one line that updates itself.
export NINJA_STATUS="Compilazione: %p (%f/%t) "
"$here/scripts/build.sh" "$here/build" --target vorteno_da_installare
echo "Programmi compilati:"
sed 's/^/  /' "$here/build/programmi.txt"
# Qt wants a private runtime folder; root outside a desktop session has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -w "${XDG_RUNTIME_DIR}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/vorteno-runtime.XXXXXX)
  export XDG_RUNTIME_DIR
  chmod 700 "$XDG_RUNTIME_DIR"
  # The folder goes when the program ends: it runs as a child, not in this shell's place.
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  echo "Avvio di Vorteno.1 ($here/build/app/vorteno)"
  "$here/build/app/vorteno" "$@"
  exit
fi
echo "Avvio di Vorteno.1 ($here/build/app/vorteno)"
exec "$here/build/app/vorteno" "$@"
