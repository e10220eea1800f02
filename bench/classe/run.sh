#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/classe/run.sh [BUILD_DIR] [RUNS]: a class set of 30 sheets with one key page each (60
# pages) to PDF: inside one process (composing, drawing and finishing), then vorteno-classe as
# a whole process beside cairo (the floor: build/bench/classe/cairo_classe, from Debian's
# libcairo) and a ReportLab script writing the same pages with the same embedded face
# (Liberation Mono: a font configuration of the benchmark's own hides the other Courier clones,
# which ReportLab cannot embed), run in turn so that all see the same load. Prints figures
# only, with the ratios against cairo, time and bytes per page; the goals are for the reader:
# at most 0.85 of cairo's time, and no more bytes per page than cairo. vorteno-classe runs twice:
# saving its file as a teacher does (written, then synced to the disk with its folder, which
# cairo does not do), and writing the same document to its standard output.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-21}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
bench=$build/bench/classe/bench_classe
programma=$build/app/vorteno-classe
cairo=$build/bench/classe/cairo_classe
for f in "$bench" "$programma" "$cairo"; do
  [ -x "$f" ] || { echo "$f is not built (cairo_classe: libcairo2-dev, scripts/deps.sh bench)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import reportlab' 2>/dev/null ||
  { echo "python3-reportlab is missing (scripts/deps.sh, benchmark packages)" >&2; exit 1; }

dir=$(mktemp -d /tmp/vorteno-bench-classe.XXXXXX)
trap 'rm -rf "$dir"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$dir/fontconfig</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
CONF
export FONTCONFIG_FILE=$dir/fonts.conf
fc-cache >/dev/null 2>&1 || true

echo "== inside one process (Liberation Mono)"
"$bench" "$runs" 30 "$dir/righe.tsv" || exit 1
echo "== whole processes, 60 pages each, run in turn (load $(cut -d' ' -f1 /proc/loadavg) before)"
/usr/bin/python3 "$here/bench/classe/misura_processi.py" "$runs" \
  "vorteno-classe=$programma --calcolo 2 --livello 4 --copie 30 --chiavi pagine --pdf $dir/programma.pdf" \
  "vorteno-classe --pdf -=$programma --calcolo 2 --livello 4 --copie 30 --chiavi pagine --pdf -" \
  "cairo=$cairo $dir/righe.tsv $dir/cairo.pdf" \
  "ReportLab=/usr/bin/python3 $here/bench/classe/reportlab_classe.py $dir/righe.tsv $dir/reportlab.pdf" ||
  exit 1
echo "load $(cut -d' ' -f1 /proc/loadavg) after"
for f in programma cairo reportlab; do
  printf '%-56s %s pages, %s bytes, fonts %s\n' "PDF of $f" \
    "$(pdfinfo "$dir/$f.pdf" | awk '/^Pages:/ {print $2}')" "$(stat -c %s "$dir/$f.pdf")" \
    "$(pdffonts "$dir/$f.pdf" | awk 'NR > 2 {printf "%s%s", (NR > 3 ? ", " : ""), $1}')"
done
per_pagina() { echo "$(stat -c %s "$1") $(pdfinfo "$1" | awk '/^Pages:/ {print $2}')"; }
read -r b1 p1 <<<"$(per_pagina "$dir/programma.pdf")"
read -r b2 p2 <<<"$(per_pagina "$dir/cairo.pdf")"
awk -v b1="$b1" -v p1="$p1" -v b2="$b2" -v p2="$p2" 'BEGIN {
  printf "%-56s %.2f\n", "ratio bytes per page vorteno-classe / cairo", (b1 / p1) / (b2 / p2) }'
