#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/classe/colonna.sh [BUILD_DIR] [RUNS]: 25 column sheets ("3 per 2" with carries, 5-mm
# squares) with one key page each, vorteno-classe as a whole process to PDF, beside the same
# set of drill sheets (25 sheets, their key pages); then both sets inside one process. Prints
# figures only, with the ratios of time and of bytes per page; the goals are for the reader: the
# column set within 1.2 times the drill set, its pages within 1.3 times the drill pages' bytes.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-21}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
programma=$build/app/vorteno-classe
bench=$build/bench/classe/bench_classe
for f in "$programma" "$bench"; do
  [ -x "$f" ] || { echo "$f is not built" >&2; exit 1; }
done
dir=$(mktemp -d /tmp/vorteno-bench-colonna.XXXXXX)
trap 'rm -rf "$dir"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "== whole processes, 50 pages each, run in turn (load $(cut -d' ' -f1 /proc/loadavg) before)"
/usr/bin/python3 "$here/bench/classe/misura_processi.py" "$runs" \
  "colonna=$programma --colonna 3x2 --riporti con --quadretti 5 --copie 25 --chiavi pagine --pdf $dir/colonna.pdf" \
  "schede=$programma --copie 25 --chiavi pagine --pdf $dir/schede.pdf" || exit 1
echo "load $(cut -d' ' -f1 /proc/loadavg) after"
for f in colonna schede; do
  printf '%-56s %s pages, %s bytes\n' "PDF of $f" \
    "$(pdfinfo "$dir/$f.pdf" | awk '/^Pages:/ {print $2}')" "$(stat -c %s "$dir/$f.pdf")"
done
per_pagina() { echo "$(stat -c %s "$1") $(pdfinfo "$1" | awk '/^Pages:/ {print $2}')"; }
read -r b1 p1 <<<"$(per_pagina "$dir/colonna.pdf")"
read -r b2 p2 <<<"$(per_pagina "$dir/schede.pdf")"
awk -v b1="$b1" -v p1="$p1" -v b2="$b2" -v p2="$p2" 'BEGIN {
  printf "%-56s %.2f\n", "ratio bytes per page colonna / schede", (b1 / p1) / (b2 / p2) }'
echo "== inside one process"
"$bench" "$runs" 25
