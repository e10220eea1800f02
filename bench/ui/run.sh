#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# bench/ui/run.sh [BUILD_DIR] [RUNS]: builds if needed, then under a private Xvfb + openbox
#   - launch of vorteno to its start window shown, against a bare Qt window and the bare window
#     with one label of text (median of RUNS each, the three programs taking turns), and the
#     peak resident memory of all three;
#   - the worksheet preview (120 labels set), when its benchmark is built;
#   - launch of the guide, vedix, to its window shown, against a bare QTextBrowser showing the
#     same first page with its pictures at the same size (made beforehand with ImageMagick);
#   - the guide's first search (cold, one process a run) in the library and in the window, and
#     its page switches.
# Prints figures only; the goals are for the reader: launch <= 1.05x the window with a label,
# memory <= 1.2x the bare window, preview <= 2 ms, vedix <= 1.05x the bare browser, the first
# search under 5 ms.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(realpath -m "${1:-$here/build}")
runs=${2:-21}

"$here/scripts/build.sh" "$build" >/dev/null || exit 1
vorteno=$build/app/vorteno
nuda=$build/bench/ui/finestra_nuda
etichetta=$build/bench/ui/finestra_etichetta
misura=$build/bench/ui/misura_avvio
anteprima=$build/bench/ui/bench_anteprima
vedix=$build/app/vedix
browser=$build/bench/ui/browser_nudo
guida=$build/bench/ui/bench_guida

# shellcheck source=tests/x11/lib.sh
source "$here/tests/x11/lib.sh"
x11_start 1280x1024x24 2>/dev/null || exit 1

# median FILE COLUMN: the median of one key=value column of misura_avvio's lines.
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -n |
        awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

out=$X11_DIR/misure
if [ -x "$vorteno" ]; then
    echo "== launch to the start window and peak memory, median of $runs runs each"
    # Once each first, to warm the caches for all.
    "$misura" "Finestra nuda" "$nuda" >/dev/null 2>&1
    "$misura" "Finestra con etichetta" "$etichetta" >/dev/null 2>&1
    "$misura" "     STAMPA SCHEDE" "$vorteno" >/dev/null 2>&1
    for _ in $(seq "$runs"); do
        "$misura" "Finestra nuda" "$nuda" >>"$out.nuda" || exit 1
        "$misura" "Finestra con etichetta" "$etichetta" >>"$out.etichetta" || exit 1
        "$misura" "     STAMPA SCHEDE" "$vorteno" >>"$out.vorteno" || exit 1
    done
    tn=$(median "$out.nuda" avvio_ms); te=$(median "$out.etichetta" avvio_ms)
    tv=$(median "$out.vorteno" avvio_ms)
    mn=$(median "$out.nuda" picco_kb); me=$(median "$out.etichetta" picco_kb)
    mv=$(median "$out.vorteno" picco_kb)
    awk -v tn="$tn" -v te="$te" -v tv="$tv" -v mn="$mn" -v me="$me" -v mv="$mv" 'BEGIN {
        printf "launch:      bare window %6.1f ms   with a label %6.1f ms   vorteno %6.1f ms\n", tn, te, tv
        printf "             vorteno / window with a label %.2fx (goal <= 1.05x), / bare window %.2fx;", tv / te, tv / tn
        printf " label / bare %.2fx\n", te / tn
        printf "peak memory: bare window %6.1f MB   with a label %6.1f MB   vorteno %6.1f MB\n", mn / 1024, me / 1024, mv / 1024
        printf "             vorteno / bare window %.2fx (goal <= 1.2x), / window with a label %.2fx;", mv / mn, mv / me
        printf " label / bare %.2fx\n", me / mn
    }'
else
    echo "== $vorteno is not built; launch and memory skipped"
fi

if [ -x "$anteprima" ]; then
    echo "== preview of 120 labels"
    QT_QPA_PLATFORM=offscreen "$anteprima"
else
    echo "== $anteprima is not built; preview skipped"
fi

if [ -x "$vedix" ] && [ -x "$browser" ] && command -v convert >/dev/null; then
    echo "== vedix to its window shown, against a bare QTextBrowser with the same page, median of $runs runs each"
    pagina=$X11_DIR/pagina
    mkdir -p "$pagina/immagini"
    # The pictures at the widths the page asks for ("immagini/x.png?larghezza=520").
    grep -o 'immagini/[a-z-]*\.png?larghezza=[0-9]*' "$here/guide/pagine/inizio.html" | sort -u |
        while IFS='?=' read -r nome _ larghezza; do
            convert "$here/docs/${nome#immagini/}" -resize "${larghezza}x" \
                "$pagina/${nome%.png}-$larghezza.png"
        done
    sed -E 's/(immagini\/[a-z-]*)\.png\?larghezza=([0-9]*)/\1-\2.png/g' \
        "$here/guide/pagine/inizio.html" >"$pagina/inizio.html"
    "$misura" "Guida nuda" "$browser" "Guida nuda" "$pagina/inizio.html" >/dev/null 2>&1
    "$misura" "Guida di Vorteno.1" "$vedix" >/dev/null 2>&1
    for _ in $(seq "$runs"); do
        "$misura" "Guida nuda" "$browser" "Guida nuda" "$pagina/inizio.html" >>"$out.browser" || exit 1
        "$misura" "Guida di Vorteno.1" "$vedix" >>"$out.vedix" || exit 1
    done
    tb=$(median "$out.browser" avvio_ms); tg=$(median "$out.vedix" avvio_ms)
    awk -v tb="$tb" -v tg="$tg" 'BEGIN {
        printf "launch:      bare browser %6.1f ms   vedix %6.1f ms   vedix / bare browser %.2fx (goal <= 1.05x)\n", tb, tg, tg / tb
    }'
else
    echo "== vedix, browser_nudo or ImageMagick's convert missing; the guide's launch skipped"
fi

if [ -x "$guida" ]; then
    echo "== the guide's first search and page switches, median of $runs processes"
    for _ in $(seq "$runs"); do
        QT_QPA_PLATFORM=offscreen "$guida" libreria >>"$out.ricerca" 2>/dev/null || exit 1
        QT_QPA_PLATFORM=offscreen "$guida" finestra >>"$out.finestra" 2>/dev/null || exit 1
    done
    awk -v l="$(median "$out.ricerca" ricerca_libreria_ms)" -v f="$(median "$out.finestra" ricerca_finestra_ms)" \
        -v p="$(median "$out.finestra" cambio_primo_ms)" -v d="$(median "$out.finestra" cambio_di_nuovo_ms)" 'BEGIN {
        printf "first search: in the library %.2f ms (/ 5 ms goal %.2fx), in the window %.2f ms (%.2fx)\n", l, l / 5, f, f / 5
        printf "page switch:  first time %.2f ms, again %.2f ms (again / first %.2fx)\n", p, d, d / p
    }'
else
    echo "== $guida is not built; the guide's search skipped"
fi
