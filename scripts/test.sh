#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds (plain and with ASan+UBSan) and runs every test through CTest.
# Run as root (as CI does), it then runs the print tests once more as an unprivileged account
# (nobody), on a copy of the checkout that this account builds in a folder of its own. The
# system's default printer must be the same after the run as before it; the tests' caches,
# settings and runtime files go to one folder under /tmp that goes at the end.
# VORTENO_JOBS limits the parallel build and test jobs (default: every processor).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}" "${TEST_PKGS[@]}" || exit 1
jobs=${VORTENO_JOBS:-$(nproc)}
export VORTENO_JOBS=$jobs

# The system's printer set-up, as any user sees it, without the tests' private servers.
stampante_di_sistema() { env -u CUPS_SERVER -u LPDEST -u PRINTER lpstat -d 2>&1; }
prima=$(stampante_di_sistema)

# What the tests and the programs they start write for the user (fontconfig's cache when the
# system's is stale, Qt's settings, a runtime folder when there is none) stays out of $HOME.
scratch=$(mktemp -d /tmp/vorteno-test.XXXXXX) || exit 1
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/cache" "$scratch/config" "$scratch/data" "$scratch/state"
export XDG_CACHE_HOME=$scratch/cache XDG_CONFIG_HOME=$scratch/config
export XDG_DATA_HOME=$scratch/data XDG_STATE_HOME=$scratch/state
# Qt wants a private runtime directory.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -w "${XDG_RUNTIME_DIR}" ]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime
fi

# Ninja's own progress, as a percentage: on a terminal one line that updates itself.
echo "== building with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ (the first time a few minutes)"
NINJA_STATUS="Compilazione (build-asan): %p (%f/%t) " \
  "$here/scripts/build.sh" "$here/build-asan" -DVORTENO_SANITIZE=ON -DVORTENO_BENCHMARKS=OFF || exit 1
echo "== building in build/ (the first time about two minutes)"
NINJA_STATUS="Compilazione (build): %p (%f/%t) " "$here/scripts/build.sh" "$here/build" || exit 1

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer (about a minute)"
(cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -LE nosanitize)
asan=$?
echo "== tests (about a minute)"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
plain=$?

utente=0
if [ "$(id -u)" -eq 0 ]; then
  echo "== print tests as an unprivileged account"
  "$here/scripts/prove-utente.sh" -L print
  utente=$?
fi

dopo=$(stampante_di_sistema)
printer=0
if [ "$prima" != "$dopo" ]; then
  echo "The run changed the system's default printer: before \"$prima\", after \"$dopo\"." >&2
  printer=1
fi
[ $asan -eq 0 ] || echo "The sanitizer run failed (see above)." >&2
[ $utente -eq 0 ] || echo "The print tests failed as an unprivileged user (see above)." >&2
[ $asan -eq 0 ] && [ $plain -eq 0 ] && [ $utente -eq 0 ] && [ $printer -eq 0 ]
