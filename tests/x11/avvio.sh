#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# avvio.sh VORTENO: at start the backdrop fills the screen behind the centred start window, neither
# has a taskbar button, clicks on the backdrop leave the start window in front, and it cannot be
# moved.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

x11_start 1280x1024x24 || exit 1
x11_require "backdrop and start window appear" vorteno_avvia "$1"

read -r sw sh < <(x11_screen_size)
read -r bx by bw bh < <(x11_geometry "$WID_SFONDO")
x11_check "backdrop covers the screen ($bx,$by ${bw}x${bh})" \
    test "$bx $by $bw $bh" = "0 0 $sw $sh"

read -r ix iy iw ih < <(x11_geometry "$WID_INIZIO")
x11_check "start window is the inner area plus a menu bar" vorteno_dimensioni "$WID_INIZIO"
x11_check "start window is centred" vorteno_centrata "$WID_INIZIO"
x11_check "start window has no frame" test "$(x11_frame_extents "$WID_INIZIO")" = "0 0 0 0"

for w in SFONDO INIZIO; do
    id=WID_$w
    x11_check "no taskbar button for ${w,,}: $(x11_net_wm_state "${!id}")" x11_skips_taskbar "${!id}"
done

x11_check "start window is active and on top" vorteno_in_primo_piano "$WID_INIZIO"
# Backdrop points outside the start window: a corner, and just below and beside it.
punti=("5 5" "$((sw - 5)) $((sh - 5))" "$((ix + iw / 2)) $((iy + ih + 20))"
    "$((ix - 20)) $((iy + ih / 2))")
# shellcheck disable=SC2086,SC2048
x11_check "the backdrop is light green around the start window" vorteno_sfondo_verde ${punti[*]}
for punto in "${punti[@]}"; do
    # shellcheck disable=SC2086
    x11_click $punto
    x11_wm_sync
    x11_check "after a click on the backdrop at ($punto) the start window is still in front" \
        vorteno_in_primo_piano "$WID_INIZIO"
    x11_check "and still shown" vorteno_inizio_visibile
done

# shellcheck disable=SC2086,SC2048
x11_check "and the backdrop is still light green" vorteno_sfondo_verde ${punti[*]}

x11_check "start window cannot be moved" vorteno_immobile "$WID_INIZIO"
x11_check "and is still in front" vorteno_in_primo_piano "$WID_INIZIO"

vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero

# A lone Alt from the window system (not Qt's own synthetic keys) enters the menu bar: Return
# then chooses its first item, "Esci", rather than the button with the focus.
x11_require "backdrop and start window appear again" vorteno_avvia "$1"
x11_poll 5 x11_is_active "$WID_INIZIO"
xdotool key Alt_L Return
x11_check "Alt, then Return, chooses \"Esci\" on the menu bar: status 0" vorteno_esce_con_zero
x11_done
