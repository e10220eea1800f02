#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# build.sh DIR [--target T]... [cmake options...]: configures (every time, so that options given
# later take effect; it takes a second) and builds out of tree in DIR: everything, or the targets
# named. The first configure uses Ninja and RelWithDebInfo unless told otherwise.
# VORTENO_JOBS limits the parallel jobs (default: every processor).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${1:?uso: build.sh DIR [--target T]... [opzioni di cmake...]}
shift
targets=() options=()
while [ $# -gt 0 ]; do
  case $1 in
    --target) targets+=(--target "${2:?--target senza nome}"); shift 2 ;;
    *) options+=("$1"); shift ;;
  esac
done
if [ ! -f "$dir/CMakeCache.txt" ]; then
  options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}")
fi
mkdir -p "$dir"
cmake -S "$here" -B "$dir" "${options[@]}" >"$dir/configure.log" 2>&1 ||
  { cat "$dir/configure.log" >&2; echo "build.sh: configure failed in $dir" >&2; exit 1; }
cmake --build "$dir" --parallel "${VORTENO_JOBS:-$(nproc)}" "${targets[@]}"
