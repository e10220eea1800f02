#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds (plain and with ASan+UBSan) and runs every test through CTest.
# Run as root (as CI does), it then runs the print tests once more as an unprivileged user, on a
# copy of the checkout that this user builds. The system's default printer must be the same
# after the run as before it.
# VORTENO_JOBS limits the parallel build and test jobs (default: every processor).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}" "${TEST_PKGS[@]}" || exit 1
jobs=${VORTENO_JOBS:-$(nproc)}
export VORTENO_JOBS=$jobs

# The system's printer set-up, as any user sees it, without the tests' private servers.
stampante_di_sistema() { env -u CUPS_SERVER -u LPDEST -u PRINTER lpstat -d 2>&1; }
prima=$(stampante_di_sistema)

# Qt wants a private runtime directory.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -w "${XDG_RUNTIME_DIR}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/vorteno-runtime.XXXXXX) || exit 1
  export XDG_RUNTIME_DIR
  chmod 700 "$XDG_RUNTIME_DIR"
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

"$here/scripts/build.sh" "$here/build-asan" -DVORTENO_SANITIZE=ON -DVORTENO_BENCHMARKS=OFF || exit 1
"$here/scripts/build.sh" "$here/build" || exit 1

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -LE nosanitize)
asan=$?
echo "== tests"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
plain=$?

utente=0
if [ "$(id -u)" -eq 0 ]; then
  echo "== print tests as an unprivileged user"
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
