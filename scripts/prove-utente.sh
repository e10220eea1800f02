#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# prove-utente.sh [ctest options...]: run as root, runs tests (e.g. -L print) as the unprivileged
# account nobody, in a work folder of its own under /tmp that goes at the end: the account
# builds a copy of the checkout (without build folders) there, with the PATH a normal user has,
# without /usr/sbin, so that what root alone can find or do does not hide a fault. Nothing is
# added to the system (no user, no file outside the work folder).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# shellcheck source=scripts/progress.sh
source "$here/scripts/progress.sh"
utente=${VORTENO_UTENTE_PROVE:-nobody}
[ "$(id -u)" -eq 0 ] || { echo "prove-utente.sh: run it as root" >&2; exit 2; }
id "$utente" >/dev/null 2>&1 || { echo "prove-utente.sh: no account $utente" >&2; exit 2; }

tmp=$(mktemp -d /tmp/vorteno-utente.XXXXXX) || exit 1
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/src" "$tmp/runtime" "$tmp/home"
tar -C "$here" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . |
  tar -C "$tmp/src" -xf - || exit 1
chown -R "$utente:" "$tmp" && chmod 755 "$tmp" && chmod 700 "$tmp/runtime" "$tmp/home" || exit 1

jobs=${VORTENO_JOBS:-$(nproc)}
echo "Building a copy as $utente (one to three minutes; its log: $tmp/build.log)"
# shellcheck disable=SC2016  # the inner script expands its own arguments
runuser -u "$utente" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$tmp/home" LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$tmp/runtime" VORTENO_JOBS="$jobs" NINJA_STATUS="$NINJA_PROGRESS_STATUS" \
  bash -c 'cd "$1" && ./scripts/build.sh build -DVORTENO_BENCHMARKS=OFF' sh "$tmp/src" 2>&1 |
  progress_lines "  compilazione" "$tmp/build.log"
[ "${PIPESTATUS[0]}" -eq 0 ] ||
  { tail -50 "$tmp/build.log"; echo "build failed as $utente" >&2; exit 1; }

echo "Running the tests as $utente (the print tests: about a minute)"
# shellcheck disable=SC2016
runuser -u "$utente" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$tmp/home" LANG=C.UTF-8 \
  XDG_RUNTIME_DIR="$tmp/runtime" \
  bash -c 'cd "$1/build" && shift && ctest --output-on-failure -j "$0" "$@"' "$jobs" "$tmp/src" "$@"
