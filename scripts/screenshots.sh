#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# screenshots.sh [BUILD_DIR]: builds if needed, runs vorteno on a private Xvfb with openbox and
# saves docs/schermata-inizio.png (the start window) and docs/schermata-scheda.png (the worksheet
# window after "VISUALIZZA SCHEDA ALUNNI"), each cropped to the window and its frame.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${1:-$here/build}")
# shellcheck source=scripts/deps.sh
source "$here/scripts/deps.sh"
ensure_packages "${BUILD_PKGS[@]}" "${RUN_PKGS[@]}" xvfb xauth xdotool x11-utils openbox imagemagick ||
    exit 1
"$here/scripts/build.sh" "$build" >/dev/null || exit 1
vorteno=$build/app/vorteno
[ -x "$vorteno" ] || { echo "error: $vorteno was not built" >&2; exit 1; }

# shellcheck source=tests/x11/lib.sh
source "$here/tests/x11/lib.sh"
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
vorteno_inizio_torna && vorteno_clicca "$WID_INIZIO" inizio.esci
x11_wait_exit 10 || true
