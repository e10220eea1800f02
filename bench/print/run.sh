#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/print/run.sh [BUILD_DIR] [RUNS]: builds if needed, starts a private print server and
# prints how long a page takes: Qt drawing and finishing the PDF, the font list, the submission
# to the server and the whole print, beside ReportLab drawing and saving the same lines.
# Prints figures only; the goal is for the reader: Qt draw + finish <= ReportLab draw + save.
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

"$bench" "$runs" "$dir/righe.tsv" || exit 1
/usr/bin/python3 "$here/bench/print/reportlab_pagina.py" "$dir/righe.tsv" "$runs" || exit 1
# Processes, for scale: the program's own page in a fresh process against the Python library's.
echo "jobs completed by the private server: $(lpstat -W completed -o | wc -l)"
