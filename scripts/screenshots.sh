#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh [BUILD_DIR]: builds if needed, runs vorteno on a private Xvfb with openbox and
# saves docs/schermata-inizio.png (the start window), docs/schermata-scheda.png (the worksheet
# window after "VISUALIZZA SCHEDA ALUNNI"), docs/schermata-classe.png (the class window) and
# docs/schermata-guida.png (the guide, as "?" opens it), each cropped to the window and its
# frame; then, from vorteno-classe, docs/pagina-classe.png (a pupils' page of a class set, with
# its code), docs/soluzioni-compatte.png (a page of compact keys), docs/pagina-tabelline.png (a
# page of times tables without repeats), for the guide docs/pagina-colonna.png,
# docs/colonna-zero.png (two blocks of a key with a 0 in the second factor) and
# docs/pagina-alta-leggibilita.png, for the README docs/colonna-alunni.png and
# docs/colonna-soluzioni.png (a pupils' page of column multiplications and its key) and
# docs/colonna-alta-leggibilita.png (a column sheet for high readability beside its times
# table's page), docs/per-dieci-alunni.png (a page times 10, 100, 1000 with decimals),
# docs/colonna-decimali-soluzioni.png (the key of column multiplications with a comma); for the
# guide's review section, from the results in docs/risultati-esempio.txt,
# docs/pagina-punteggio.png (a pupils' page with its score strip), docs/pagina-ripasso.png (the
# first review sheet) and docs/pagina-riepilogo.png (the class summary).
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}" xvfb xauth xdotool x11-utils openbox imagemagick poppler-utils ||
    exit 1
"$here/scripts/build.sh" "$build" >/dev/null || exit 1
vorteno=$build/app/vorteno
[ -x "$vorteno" ] || { echo "error: $vorteno was not built" >&2; exit 1; }
# "?" finds the guide beside the program, in the build folder as where it is installed.

# shellcheck source=tests/x11/lib.sh
source "$here/tests/x11/lib.sh"
# The windows' tables, as the build wrote them for the tests.
export VORTENO_FINESTRE=$build/tests/finestre.sh
# shellcheck source=tests/x11/vorteno.sh
source "$here/tests/x11/vorteno.sh"
mkdir -p "$here/docs"

# fotografa WID FILE: the window with its frame, cut out of a picture of the whole screen.
fotografa() {
    local x y w h sx sd sa sb
    read -r x y w h < <(x11_geometry "$1")
    read -r sx sd sa sb < <(x11_frame_extents "$1")
    import -window root -crop "$((w + sx + sd))x$((h + sa + sb))+$((x - sx))+$((y - sa))" \
        +repage "$2" && echo "saved $2"
}

# Leaves the pointer over the backdrop, so that no control shows its hover look.
togli_puntatore() { xdotool mousemove --sync 2 2; sleep 0.5; }

x11_start 1280x1024x24 || exit 1
vorteno_avvia "$vorteno" || { echo "error: the start window did not appear" >&2; exit 1; }
togli_puntatore
fotografa "$WID_INIZIO" "$here/docs/schermata-inizio.png" || exit 1

vorteno_apri_scheda || { echo "error: the worksheet window did not appear" >&2; exit 1; }
vorteno_clicca "$WID_SCHEDA" scheda.alunni
togli_puntatore
fotografa "$WID_SCHEDA" "$here/docs/schermata-scheda.png" || exit 1

vorteno_clicca "$WID_SCHEDA" scheda.esci
vorteno_inizio_torna || { echo "error: the start window did not come back" >&2; exit 1; }

# "Classe", the second item of the start window's menu bar.
read -r x y _ h < <(x11_geometry "$WID_INIZIO")
x11_click $((x + 60)) $((y + (h - INTERNO_H) / 2))
wid_classe=$(x11_wait_window "$TITOLO_CLASSE" "$ATTESA")
[ -n "$wid_classe" ] || { echo "error: the class window did not appear" >&2; exit 1; }
togli_puntatore
fotografa "$wid_classe" "$here/docs/schermata-classe.png" || exit 1
wmctrl -i -c "$wid_classe"
vorteno_inizio_torna || { echo "error: the start window did not come back" >&2; exit 1; }

# "?", the third item: the guide is a program of its own, found by its title.
guida() { xdotool search --all --onlyvisible --name '^Guida di Vorteno\.1$' 2>/dev/null | head -n1; }
read -r x y _ h < <(x11_geometry "$WID_INIZIO")
x11_click $((x + 104)) $((y + (h - INTERNO_H) / 2))
aperta() { [ -n "$(guida)" ]; }
x11_poll "$ATTESA" aperta || { echo "error: the guide did not appear" >&2; exit 1; }
wid_guida=$(guida)
togli_puntatore
fotografa "$wid_guida" "$here/docs/schermata-guida.png" || exit 1
wmctrl -i -c "$wid_guida"
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_wait_exit 10 || true

# Pages of a class set at 90 dots per inch: the seventh pupils' page, and the first compact keys.
classe=$build/app/vorteno-classe
pdf=$X11_DIR/classe.pdf
"$classe" --calcolo 2 --livello 2 --copie 25 --chiavi compatte --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 7 -l 7 "$pdf" "$here/docs/pagina-classe" &&
    echo "saved $here/docs/pagina-classe.png" || exit 1
pdftoppm -r 90 -png -singlefile -f 26 -l 26 "$pdf" "$here/docs/soluzioni-compatte" &&
    echo "saved $here/docs/soluzioni-compatte.png" || exit 1

# The first page of a set of the 6 to 9 times tables without repeats.
"$classe" --tabelline 6-9 --copie 25 --chiavi no --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$pdf" "$here/docs/pagina-tabelline" &&
    echo "saved $here/docs/pagina-tabelline.png" || exit 1

# For the guide: a sheet of column multiplications, and a high-readability sheet with its table.
"$classe" --colonna 3x2 --riporti con --quadretti 10 --copie 1 --chiavi no --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$pdf" "$here/docs/pagina-colonna" &&
    echo "saved $here/docs/pagina-colonna.png" || exit 1
# The left blocks of the key of a fixed 3 per 3 sheet with the zero: 631 x 709 and 414 x 720.
"$classe" --codice P45TK-7DTSB --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 2 -l 2 -x 57 -y 160 -W 263 -H 745 "$pdf" "$here/docs/colonna-zero" &&
    echo "saved $here/docs/colonna-zero.png" || exit 1
"$classe" --calcolo 2 --copie 3 --alta-leggibilita 1 --tavola-pitagorica --chiavi no --pdf "$pdf" ||
    exit 1
pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$pdf" "$here/docs/pagina-alta-leggibilita" &&
    echo "saved $here/docs/pagina-alta-leggibilita.png" || exit 1
# For the README: a column sheet for high readability and its times table, on the page after.
"$classe" --colonna 2x2 --riporti con --quadretti 5 --copie 3 --alta-leggibilita 2 \
    --tavola-pitagorica --chiavi no --pdf "$pdf" || exit 1
pdftoppm -r 60 -png -f 2 -l 3 "$pdf" "$X11_DIR/leggibile" || exit 1
convert "$X11_DIR"/leggibile-2.png "$X11_DIR"/leggibile-3.png -bordercolor '#888888' -border 1 \
    +append "$here/docs/colonna-alta-leggibilita.png" &&
    echo "saved $here/docs/colonna-alta-leggibilita.png" || exit 1

# For the README: a pupils' page times 10, 100, 1000 with decimals, and the key of column
# multiplications with a comma in the first factor.
"$classe" --per-dieci decimali --calcolo 2 --copie 1 --chiavi no --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$pdf" "$here/docs/per-dieci-alunni" &&
    echo "saved $here/docs/per-dieci-alunni.png" || exit 1
"$classe" --colonna 3x1 --riporti con --quadretti 5 --decimali primo --prova-del-nove \
    --per-scheda 6 --copie 1 --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 2 -l 2 "$pdf" "$here/docs/colonna-decimali-soluzioni" &&
    echo "saved $here/docs/colonna-decimali-soluzioni.png" || exit 1

# For the README: the seventh pupils' page of a set of column multiplications and its key.
"$classe" --colonna 3x2 --riporti con --quadretti 5 --prova-del-nove --per-scheda 6 --copie 25 \
    --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 7 -l 7 "$pdf" "$here/docs/colonna-alunni" &&
    echo "saved $here/docs/colonna-alunni.png" || exit 1
pdftoppm -r 90 -png -singlefile -f 32 -l 32 "$pdf" "$here/docs/colonna-soluzioni" &&
    echo "saved $here/docs/colonna-soluzioni.png" || exit 1

# For the guide: the first sheet of the sample results, its review sheet and the class summary.
risultati=$here/docs/risultati-esempio.txt
primo=$(grep -v '^#' "$risultati" | head -n1 | cut -d: -f1)
"$classe" --codice "$primo" --chiavi no --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$pdf" "$here/docs/pagina-punteggio" &&
    echo "saved $here/docs/pagina-punteggio.png" || exit 1
"$classe" --ripasso "$risultati" --chiavi compatte --pdf "$pdf" || exit 1
pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$pdf" "$here/docs/pagina-ripasso" &&
    echo "saved $here/docs/pagina-ripasso.png" || exit 1
ultima=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
pdftoppm -r 90 -png -singlefile -f "$ultima" -l "$ultima" "$pdf" "$here/docs/pagina-riepilogo" &&
    echo "saved $here/docs/pagina-riepilogo.png" || exit 1
