#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the closers are called through a variable
# scheda.sh VORTENO: a level button opens the worksheet window (with a taskbar button) and hides the
# start window; each way of closing the worksheet brings the start window back.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

chiudi_con_esci() { vorteno_clicca "$WID_SCHEDA" scheda.esci; }
chiudi_con_menu() { vorteno_clicca_menu "$WID_SCHEDA"; }
chiudi_dal_window_manager() { wmctrl -i -c "$WID_SCHEDA"; }

x11_start 1280x1024x24 || exit 1
x11_require "backdrop and start window appear" vorteno_avvia "$1"

for chiusura in chiudi_con_esci chiudi_con_menu chiudi_dal_window_manager; do
    echo "# -- worksheet closed by $chiusura"
    x11_require "\"NUMERO DA 1 A 30\" opens the worksheet window" vorteno_apri_scheda
    x11_check "the start window hides" vorteno_inizio_nascosto
    x11_check "the backdrop stays" vorteno_sfondo_visibile
    x11_check "the worksheet window is active and on top" vorteno_in_primo_piano "$WID_SCHEDA"
    x11_check "the worksheet window has a taskbar button: $(x11_net_wm_state "$WID_SCHEDA")" \
        vorteno_con_taskbar "$WID_SCHEDA"
    x11_check "the worksheet window is in the window manager's client list" \
        vorteno_gestita "$WID_SCHEDA"
    x11_check "worksheet window is the inner area plus a menu bar" vorteno_dimensioni "$WID_SCHEDA"
    x11_check "worksheet window is centred" vorteno_centrata "$WID_SCHEDA"
    # The top-left corner of its frame lies outside the start window: backdrop once it closes.
    read -r sx sy _ _ < <(x11_geometry "$WID_SCHEDA")
    read -r sl _ st _ < <(x11_frame_extents "$WID_SCHEDA")
    if [ "$chiusura" = chiudi_con_esci ]; then
        x11_check "worksheet window cannot be moved" vorteno_immobile "$WID_SCHEDA"
        x11_click 5 5
        x11_wm_sync
        x11_check "a click on the backdrop leaves the worksheet window in front" \
            vorteno_in_primo_piano "$WID_SCHEDA"
        x11_check "and the start window hidden" vorteno_inizio_nascosto
    fi

    $chiusura
    x11_check "the worksheet window closes" vorteno_scheda_chiusa
    x11_check "the start window comes back" vorteno_inizio_torna
    x11_check "the start window is active and on top" vorteno_in_primo_piano "$WID_INIZIO"
    x11_check "where the worksheet window was, the backdrop shows light green again" \
        vorteno_sfondo_verde "$((sx - sl))" "$((sy - st))"
    x11_check "the program still runs" x11_app_running
done

vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero
x11_done
