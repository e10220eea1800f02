#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the exits are called through a variable
# uscita.sh VORTENO: "E S C I", the "Esci" menu item and a close asked by the window manager each
# end the program with status 0, also after a worksheet was opened and closed.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

esci_pulsante() { vorteno_clicca "$WID_INIZIO" inizio.esci; }
esci_menu() { vorteno_clicca_menu "$WID_INIZIO"; }
esci_window_manager() { wmctrl -i -c "$WID_INIZIO"; }

x11_start 1280x1024x24 || exit 1
for uscita in esci_pulsante esci_menu esci_window_manager; do
    for dopo_scheda in no si; do
        echo "# -- $uscita, after a worksheet: $dopo_scheda"
        x11_require "backdrop and start window appear" vorteno_avvia "$1"
        if [ "$dopo_scheda" = si ]; then
            x11_require "a worksheet opens" vorteno_apri_scheda
            vorteno_clicca "$WID_SCHEDA" scheda.esci
            x11_require "and closes" vorteno_inizio_torna
        fi
        $uscita
        x11_check "$uscita ends the program with status 0" vorteno_esce_con_zero
        x11_check "no window of it is left" test -z "$(xdotool search --onlyvisible --name \
            "$TITOLO_SFONDO|$TITOLO_INIZIO|$TITOLO_SCHEDA" 2>/dev/null)"
        x11_end_app
    done
done
x11_done
