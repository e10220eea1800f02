#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# prove-utente.sh [ctest options...]: run as root, runs tests (e.g. -L print) as the unprivileged
# user vorteno-prove, made with useradd when missing. The user builds a copy of the checkout
# (without build folders) under /tmp with the PATH a normal user has, without /usr/sbin, so that
# what root alone can find or do does not hide a fault.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
utente=vorteno-prove
[ "$(id -u)" -eq 0 ] || { echo "prove-utente.sh: run it as root" >&2; exit 2; }

if ! id "$utente" >/dev/null 2>&1; then
  echo "Creating the user $utente for the tests (useradd)"
  useradd --create-home --shell /bin/bash --comment "Vorteno.1 tests" "$utente" || exit 1
fi
casa=$(getent passwd "$utente" | cut -d: -f6)

tmp=$(mktemp -d /tmp/vorteno-utente.XXXXXX) || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/src" "$tmp/runtime"
tar -C "$here" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . |
  tar -C "$tmp/src" -xf - || exit 1
chown -R "$utente:" "$tmp" && chmod 755 "$tmp" && chmod 700 "$tmp/runtime" || exit 1

# shellcheck disable=SC2016  # the inner script expands its own arguments
runuser -u "$utente" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$casa" LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$tmp/runtime" VORTENO_JOBS="${VORTENO_JOBS:-$(nproc)}" \
  bash -c 'cd "$1" && shift &&
    ./scripts/build.sh build -DVORTENO_BENCHMARKS=OFF >build.log 2>&1 ||
      { tail -50 build.log; echo "build failed as $(id -un)" >&2; exit 1; }
    cd build && ctest --output-on-failure -j "$VORTENO_JOBS" "$@"' sh "$tmp/src" "$@"
