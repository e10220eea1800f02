#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/classe/alta-leggibilita.sh [BUILD_DIR] [RUNS]: a class set of 25 with sheets 3 and 17
# for high readability (with the times table) against the same set without them, to PDF: inside
# one process, then vorteno-classe as whole processes run in turn. Prints figures only; the goal
# is for the reader: the set with the two adapted sheets within 1.1 times the set without.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-21}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
bench=$build/bench/classe/bench_altaleggibilita
programma=$build/app/vorteno-classe
for f in "$bench" "$programma"; do
  [ -x "$f" ] || { echo "$f is not built" >&2; exit 1; }
done

dir=$(mktemp -d /tmp/vorteno-bench-leggibile.XXXXXX)
trap 'rm -rf "$dir"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "== inside one process"
"$bench" "$runs" || exit 1
echo "== whole processes, 50 pages each, run in turn"
/usr/bin/python3 "$here/bench/classe/misura_processi.py" "$runs" \
  "con-due-adattate=$programma --calcolo 2 --livello 4 --alta-leggibilita 3,17 --tavola-pitagorica --pdf $dir/con.pdf" \
  "senza=$programma --calcolo 2 --livello 4 --pdf $dir/senza.pdf" || exit 1
for f in con senza; do
  printf '%-56s %s pages, %s bytes, fonts %s\n' "PDF $f" \
    "$(pdfinfo "$dir/$f.pdf" | awk '/^Pages:/ {print $2}')" "$(stat -c %s "$dir/$f.pdf")" \
    "$(pdffonts "$dir/$f.pdf" | awk 'NR > 2 {printf "%s%s", (NR > 3 ? ", " : ""), $1}')"
done
