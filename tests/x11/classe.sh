#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the closers are called through a variable
# classe.sh VORTENO: the start window's "Classe" menu item opens the class window (with a taskbar
# button) and hides the start window; each way of closing the class window brings it back.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

read -r CLASSE_L CLASSE_H < <(vorteno_interno FrmClasse) # no menu bar
MENU_CLASSE=60 # pixels from the left of the start window's menu bar: "Esci", "Classe", "?"
WID_CLASSE=""

apri_classe() {
    local x y h
    read -r x y _ h < <(x11_geometry "$WID_INIZIO")
    x11_click $((x + MENU_CLASSE)) $((y + (h - INTERNO_H) / 2))
    WID_CLASSE=$(x11_wait_window "$TITOLO_CLASSE" "$ATTESA")
    [ -n "$WID_CLASSE" ]
}

dimensioni_classe() {
    local w h
    read -r _ _ w h < <(x11_geometry "$WID_CLASSE")
    if [ "$w" -ne "$CLASSE_L" ] || [ "$h" -ne "$CLASSE_H" ]; then
        x11_log "client area ${w}x${h}, expected ${CLASSE_L}x${CLASSE_H}"
        return 1
    fi
}

classe_chiusa() { x11_wait_no_window "$TITOLO_CLASSE" "$ATTESA"; }
chiudi_con_chiudi() {
    # shellcheck disable=SC2086
    x11_click_twips "$WID_CLASSE" ${CONTROLLO[classe.chiudi]} "$CLASSE_H"
}
chiudi_dal_window_manager() { wmctrl -i -c "$WID_CLASSE"; }

x11_start 1280x1024x24 || exit 1
x11_require "backdrop and start window appear" vorteno_avvia "$1"

for chiusura in chiudi_con_chiudi chiudi_dal_window_manager; do
    echo "# -- class window closed by $chiusura"
    x11_require "\"Classe\" opens the class window" apri_classe
    x11_check "the start window hides" vorteno_inizio_nascosto
    x11_check "the backdrop stays" vorteno_sfondo_visibile
    x11_check "the class window is active and on top" vorteno_in_primo_piano "$WID_CLASSE"
    x11_check "the class window has a taskbar button: $(x11_net_wm_state "$WID_CLASSE")" \
        vorteno_con_taskbar "$WID_CLASSE"
    x11_check "the class window is its inner area" dimensioni_classe
    x11_check "the class window is centred" vorteno_centrata "$WID_CLASSE"
    [ "$chiusura" = chiudi_con_chiudi ] &&
        x11_check "the class window cannot be moved" vorteno_immobile "$WID_CLASSE"

    $chiusura
    x11_check "the class window closes" classe_chiusa
    x11_check "the start window comes back" vorteno_inizio_torna
    x11_check "the start window is active and on top" vorteno_in_primo_piano "$WID_INIZIO"
    x11_check "the program still runs" x11_app_running
done

vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero
x11_done
