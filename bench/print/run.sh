#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/print/run.sh [BUILD_DIR] [RUNS]: builds if needed, starts a private print server and
# prints how long a print takes: the round trip from the click to the job accepted by the server,
# split by step, and the page alone from its creation to the saved file beside ReportLab drawing
# and saving the same lines with the same embedded face. Prints figures only, beside the goals.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-51}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
bench=$build/bench/print/bench_stampa
[ -x "$bench" ] || { echo "bench_stampa is not built in $build" >&2; exit 1; }

# shellcheck source=tests/print/cupsd-privato.sh
source "$here/tests/print/cupsd-privato.sh"
dir=$(mktemp -d /tmp/vorteno-bench-stampa.XXXXXX)
trap 'cupsd_privato_ferma "$dir"; rm -rf "$dir"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
cupsd_privato_avvia "$dir" || exit 1
export CUPS_SERVER=$dir/cups.sock HOME=$dir

# The same TrueType face on both sides of the page comparison (ReportLab reads no OpenType CFF,
# and fontconfig's "Courier" may be one).
famiglia="Liberation Mono"
font=$(fc-match -f '%{file}' "$famiglia")
VORTENO_BENCH_FAMIGLIA=$famiglia "$bench" "$runs" "$dir/righe.tsv" "$dir/qt.pdf" | tee "$dir/qt.txt" ||
  exit 1
/usr/bin/python3 "$here/bench/print/reportlab_pagina.py" "$dir/righe.tsv" "$runs" "$font" \
  "$dir/reportlab.pdf" | tee "$dir/reportlab.txt" || exit 1

mediana() { sed -n "s/.*$1.* median *\([0-9.]*\) ms.*/\1/p" "$2" | head -n 1; }
qt=$(mediana "Qt: page, creation to saved file" "$dir/qt.txt")
rl=$(mediana "ReportLab: page, creation to saved file" "$dir/reportlab.txt")
if [ -n "$qt" ] && [ -n "$rl" ]; then
  awk -v q="$qt" -v r="$rl" 'BEGIN { printf "  %-50s %.2f (goal: at most 1)\n", "Qt / ReportLab, same face, creation to file", q / r }'
fi
echo "jobs completed by the private server: $(lpstat -W completed -o | wc -l)"
