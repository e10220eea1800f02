#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/classe/run.sh [BUILD_DIR] [RUNS]: a class set of 30 sheets with one key page each (60
# pages) to PDF: inside one process (composing, drawing and finishing), then vorteno-classe as
# a whole process beside a ReportLab script writing the same pages with the same embedded face
# (Liberation Mono: a font configuration of the benchmark's own hides the other Courier clones,
# which ReportLab cannot embed). Prints figures only; the goals are for the reader: the program
# within 100 ms, and within half of the ReportLab process.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-21}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
bench=$build/bench/classe/bench_classe
programma=$build/app/vorteno-classe
for f in "$bench" "$programma"; do
  [ -x "$f" ] || { echo "$f is not built" >&2; exit 1; }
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
echo "== whole processes, 60 pages each, run in turn"
/usr/bin/python3 "$here/bench/classe/misura_processi.py" "$runs" \
  "vorteno-classe=$programma --copie 30 --chiavi pagine --pdf $dir/programma.pdf" \
  "ReportLab=/usr/bin/python3 $here/bench/classe/reportlab_classe.py $dir/righe.tsv $dir/reportlab.pdf" ||
  exit 1
for f in programma reportlab; do
  printf '%-56s %s pages, %s bytes, fonts %s\n' "PDF of $f" \
    "$(pdfinfo "$dir/$f.pdf" | awk '/^Pages:/ {print $2}')" "$(stat -c %s "$dir/$f.pdf")" \
    "$(pdffonts "$dir/$f.pdf" | awk 'NR > 2 {printf "%s%s", (NR > 3 ? ", " : ""), $1}')"
done
