#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/classe/avvio.sh [BUILD_DIR] [RUNS]: where the start-up of vorteno-classe goes. Whole
# processes run in turn: the program that only loads (--version: the loader and the libraries),
# one sheet without keys to standard output, the same to a file (written and synced), 30
# sheets with keys; then bench_avvio's steps inside fresh processes (the GUI application, the
# printer's font list, the first face, one sheet to a PDF). Prints figures only (medians).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-21}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
programma=$build/app/vorteno-classe
passi=$build/bench/classe/bench_avvio
for f in "$programma" "$passi"; do
  [ -x "$f" ] || { echo "$f is not built" >&2; exit 1; }
done
dir=$(mktemp -d /tmp/vorteno-bench-avvio.XXXXXX)
trap 'rm -rf "$dir"' EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$dir/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

echo "== whole processes, run in turn (load $(cut -d' ' -f1 /proc/loadavg) before)"
/usr/bin/python3 "$here/bench/classe/misura_processi.py" "$runs" \
  "30 sheets with keys to a file=$programma --copie 30 --chiavi pagine --pdf $dir/30.pdf" \
  "1 sheet to a file=$programma --copie 1 --chiavi no --pdf $dir/1.pdf" \
  "1 sheet to standard output=$programma --copie 1 --chiavi no --pdf -" \
  "loading only (--version)=$programma --version" || exit 1
echo "== steps inside fresh processes (medians of $runs)"
/usr/bin/python3 - "$passi" "$runs" <<'PY'
import statistics
import subprocess
import sys

passi, volte = sys.argv[1], int(sys.argv[2])
righe = [subprocess.run([passi], check=True, capture_output=True, text=True).stdout.split()
         for _ in range(volte)]
nomi = ["GUI application (offscreen)", "printer's font list (fontconfig)",
        "first face (Qt's font database)", "one sheet and its key to a PDF"]
for k, nome in enumerate(nomi):
    print(f"{nome:<56} median {statistics.median(float(r[k]) for r in righe):8.2f} ms")
print(f"{'families in the font list':<56} {righe[0][4]}")
PY
echo "load $(cut -d' ' -f1 /proc/loadavg) after"
