#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the checks are called through x11_check
# guida.sh VORTENO VEDIX: the start window's "?" opens the guide in a normal window of its own,
# active and in front, with the start window still there behind it; a second "?" brings the open
# guide to the front instead of opening another; Escape closes it; F1 in the worksheet window
# opens it, and again brings that one to the front; and where no guide can be found, "?" says
# " File mancante" and the program goes on.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

TITOLO_GUIDA='^Guida di Vorteno\.1$'
MENU_INFO=104 # pixels from the left of the start window's menu bar: "Esci", "Classe", "?"
WID_GUIDA=""

# The guide is a program of its own: its windows are looked for by title alone.
finestre_guida() { xdotool search --all --onlyvisible --name "$TITOLO_GUIDA" 2>/dev/null; }
una_guida() { [ "$(finestre_guida | wc -l)" -eq 1 ]; }
nessuna_guida() { [ -z "$(finestre_guida)" ]; }

clicca_info() {
    local x y h
    read -r x y _ h < <(x11_geometry "$WID_INIZIO")
    x11_click $((x + MENU_INFO)) $((y + (h - INTERNO_H) / 2))
}

guida_aperta() {
    x11_poll "$ATTESA" una_guida || return 1
    WID_GUIDA=$(finestre_guida | head -n1)
}

# A normal window: a taskbar button and the window manager's frame.
guida_normale() {
    local l r t b
    ! x11_skips_taskbar "$WID_GUIDA" || return 1
    read -r l r t b < <(x11_frame_extents "$WID_GUIDA")
    [ "${t:-0}" -gt 0 ]
}

# Another click on the start window takes the front from the guide.
attiva_inizio() {
    local x y
    read -r x y _ _ < <(x11_geometry "$WID_INIZIO")
    x11_click $((x + 400)) $((y + 40)) # the title strip
    x11_poll 5 x11_is_active "$WID_INIZIO"
}

guida_chiusa() { x11_poll "$ATTESA" nessuna_guida; }

# A message box of the program's in front: a window of the program that is neither the backdrop
# nor the start window (its text, " File mancante", is the window tests' to check).
altra_davanti() {
    local id
    id=$(x11_top_window)
    [ "$id" != "$WID_INIZIO" ] && x11_is_active "$id"
}
messaggio_mostrato() {
    local id
    x11_poll "$ATTESA" altra_davanti || return 1
    id=$(x11_top_window)
    [ "$id" != "$WID_SFONDO" ] && [ "$id" != "$WID_INIZIO" ] || return 1
    xdotool search --all --pid "$X11_APP_PID" --onlyvisible --name '.' 2>/dev/null | grep -qx "$id"
}

# The guide's own command line, which needs no display.
aiuto_completo() {
    local aiuto
    aiuto=$("$2" --help) || return 1
    for nome in inizio scheda classe tabelline riga-di-comando problemi nessun-dato informazioni; do
        grep -qw -- "$nome" <<<"$aiuto" || { x11_log "--help does not name $nome"; return 1; }
    done
    ! LC_ALL=C.UTF-8 grep -q '^.\{81,\}' <<<"$aiuto"
}
versione() { [ "$("$2" --version)" = "vedix (Vorteno.1) $("$1" --version | cut -d' ' -f2)" ]; }
sconosciuto() { env -u DISPLAY -u WAYLAND_DISPLAY "$1" --sezioni x >/dev/null 2>&1; [ $? -eq 2 ]; }
x11_check "vedix --help names the sections, in lines that fit a terminal" aiuto_completo "$1" "$2"
x11_check "vedix --version names the program's version" versione "$1" "$2"
x11_check "an unknown argument ends with status 2" sconosciuto "$2"

x11_start 1280x1024x24 || exit 1
guide_dir=$(cd "$(dirname "$2")" && pwd)
PATH_SENZA=$PATH
export PATH="$guide_dir:$PATH"
x11_require "backdrop and start window appear" vorteno_avvia "$1"

clicca_info
x11_require "\"?\" opens the guide's window \"Guida di Vorteno.1\"" guida_aperta
x11_check "the guide is active and on top" vorteno_in_primo_piano "$WID_GUIDA"
x11_check "the guide is a normal window (taskbar button, frame)" guida_normale
x11_check "the start window stays visible behind it" vorteno_inizio_visibile
x11_check "the program still runs" x11_app_running

x11_check "a click on the start window takes the front" attiva_inizio
clicca_info
sleep 1
x11_check "a second \"?\" opens no second guide" una_guida
x11_check "the same guide comes to the front" vorteno_in_primo_piano "$WID_GUIDA"

xdotool key Escape
x11_check "Escape closes the guide" guida_chiusa
x11_check "the start window is still there" vorteno_inizio_visibile

x11_require "a worksheet opens" vorteno_apri_scheda
x11_poll 5 x11_is_active "$WID_SCHEDA"
xdotool key F1
x11_check "F1 in the worksheet window opens the guide" guida_aperta
x11_check "the guide is active and on top" vorteno_in_primo_piano "$WID_GUIDA"
x11_check "the worksheet window stays" vorteno_gestita "$WID_SCHEDA"
# attiva_scheda: a click on a corner of the worksheet window that the guide (with its frame)
# does not cover.
attiva_scheda() {
    local x y l h gx gy gl gh gs gd ga gb px py
    read -r x y l h < <(x11_geometry "$WID_SCHEDA")
    read -r gx gy gl gh < <(x11_geometry "$WID_GUIDA")
    read -r gs gd ga gb < <(x11_frame_extents "$WID_GUIDA")
    for px in $((x + l - 3)) $((x + 3)); do
        for py in $((y + h - 3)) $((y + 3)); do
            if [ "$px" -lt $((gx - gs)) ] || [ "$px" -ge $((gx + gl + gd)) ] ||
                [ "$py" -lt $((gy - ga)) ] || [ "$py" -ge $((gy + gh + gb)) ]; then
                x11_click "$px" "$py"
                x11_poll 5 x11_is_active "$WID_SCHEDA"
                return
            fi
        done
    done
    x11_log "the guide covers the worksheet window"
    return 1
}
x11_check "a click on the worksheet window takes the front" attiva_scheda
xdotool key F1
sleep 1
x11_check "F1 again opens no second guide" una_guida
x11_check "the open guide comes to the front" vorteno_in_primo_piano "$WID_GUIDA"
wmctrl -i -c "$WID_GUIDA"
x11_check "the guide closes from the window manager" guida_chiusa
vorteno_clicca_menu "$WID_SCHEDA"
x11_check "the start window comes back" vorteno_inizio_torna
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero

echo "# -- no guide to be found"
export PATH=$PATH_SENZA
x11_require "backdrop and start window appear" vorteno_avvia "$1"
clicca_info
x11_check "\"?\" shows a message box" messaggio_mostrato
x11_check "no guide opens" nessuna_guida
x11_screenshot "$X11_DIR/mancante.png"
xdotool key Return
x11_check "OK closes it and the start window is active again" \
    x11_poll "$ATTESA" x11_is_active "$WID_INIZIO"
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero
x11_done
