#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds (plain and with ASan+UBSan) and runs every test through CTest.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}" "${TEST_PKGS[@]}" || exit 1

# Qt wants a private runtime directory.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -w "${XDG_RUNTIME_DIR}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/vorteno-runtime.XXXXXX) || exit 1
  export XDG_RUNTIME_DIR
  chmod 700 "$XDG_RUNTIME_DIR"
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

jobs=$(nproc)
"$here/scripts/build.sh" "$here/build-asan" -DVORTENO_SANITIZE=ON -DVORTENO_BENCHMARKS=OFF || exit 1
"$here/scripts/build.sh" "$here/build" || exit 1

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
(cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" -LE nosanitize)
asan=$?
echo "== tests"
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
plain=$?
[ $asan -eq 0 ] || echo "The sanitizer run failed (see above)." >&2
[ $asan -eq 0 ] && [ $plain -eq 0 ]
