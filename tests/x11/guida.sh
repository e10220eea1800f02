#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the checks are called through x11_check
# guida.sh VORTENO VEDIX: started from the build folder, the start window's "?" opens the guide in a normal window of its own,
# active and in front, with the start window still there behind it; a second "?" brings the open
# guide to the front instead of opening another; Escape closes it; F1 in the worksheet window
# opens it at that window's section, F1 in the start window then turns the same guide to its
# own (the section read through the accessibility bus); and where no guide can be found, "?" says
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

# The guide with its frame inside the screen's work area (the window manager's _NET_WORKAREA).
guida_nello_schermo() {
    local ax ay al ah x y l h s d a b
    read -r ax ay al ah _ < <(xprop -root _NET_WORKAREA | sed -n 's/.*= *//p' | tr -d ',')
    read -r x y l h < <(x11_geometry "$WID_GUIDA")
    read -r s d a b < <(x11_frame_extents "$WID_GUIDA")
    x11_log "work area ${ax},${ay} ${al}x${ah}; guide ${x},${y} ${l}x${h}, frame $s $d $a $b"
    [ $((x - s)) -ge "$ax" ] && [ $((y - a)) -ge "$ay" ] &&
        [ $((x + l + d)) -le $((ax + al)) ] && [ $((y + h + b)) -le $((ay + ah)) ]
}

# attiva_scoperta WID: a click on a corner of the window that the guide (with its frame) does
# not cover takes the front from the guide.
attiva_scoperta() {
    local x y l h gx gy gl gh gs gd ga gb px py
    read -r x y l h < <(x11_geometry "$1")
    read -r gx gy gl gh < <(x11_geometry "$WID_GUIDA")
    read -r gs gd ga gb < <(x11_frame_extents "$WID_GUIDA")
    for px in $((x + l - 3)) $((x + 3)); do
        for py in $((y + h - 3)) $((y + 3)); do
            if [ "$px" -lt $((gx - gs)) ] || [ "$px" -ge $((gx + gl + gd)) ] ||
                [ "$py" -lt $((gy - ga)) ] || [ "$py" -ge $((gy + gh + gb)) ]; then
                x11_click "$px" "$py"
                x11_poll 5 x11_is_active "$1"
                return
            fi
        done
    done
    x11_log "the guide covers the window"
    return 1
}
attiva_inizio() { attiva_scoperta "$WID_INIZIO"; }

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

# sezione_mostrata TITLE: the guide's list has that section selected, as a screen reader reads it.
sezione_mostrata() {
    /usr/bin/python3 - "$1" <<'PY'
import sys, time, pyatspi
def cerca(nodo):
    try:
        if nodo.name == 'Sezioni della guida':
            return nodo
        for figlio in nodo:
            trovato = cerca(figlio)
            if trovato:
                return trovato
    except Exception:
        return None
    return None
scelta = None
for _ in range(50):
    for app in pyatspi.Registry.getDesktop(0):
        lista = app and app.name == 'vedix' and cerca(app)
        if lista:
            scelta = [v.name for v in lista if v.getState().contains(pyatspi.STATE_SELECTED)]
            if scelta == [sys.argv[1]]:
                sys.exit(0)
    time.sleep(0.1)
print(f"# the guide shows {scelta}, not {sys.argv[1]!r}", file=sys.stderr)
sys.exit(1)
PY
}

x11_start 1280x1000x24 || exit 1
# A session bus, on which the program and the guide start their accessibility bridge.
dbus-daemon --session --nofork --address="unix:path=$X11_DIR/bus" >"$X11_DIR/dbus.log" 2>&1 &
BUS_PID=$!
echo "$BUS_PID" >>"$X11_DIR/pids"
fine() {
    local esito=$?
    x11_kill "$BUS_PID" # the accessibility bus it started goes with it
    (exit "$esito")
    x11_stop
}
trap fine EXIT
x11_require "a session bus" x11_poll 10 test -S "$X11_DIR/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$X11_DIR/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The build's programs in one folder, as installed: the program started from the build folder
# finds the guide beside itself, with nothing of the build on PATH.
x11_require "the guide is built beside the program" \
    test "$(cd "$(dirname "$1")" && pwd)" = "$(cd "$(dirname "$2")" && pwd)"
guide_dir=$(cd "$(dirname "$2")" && pwd)
PATH=$(tr ':' '\n' <<<"$PATH" | grep -vxF "$guide_dir" | paste -sd:)
export PATH
x11_require "backdrop and start window appear" vorteno_avvia "$1"

clicca_info
x11_require "\"?\" opens the guide's window \"Guida di Vorteno.1\"" guida_aperta
x11_check "the guide is active and on top" vorteno_in_primo_piano "$WID_GUIDA"
x11_check "the guide is a normal window (taskbar button, frame)" guida_normale
x11_check "the start window stays visible behind it" vorteno_inizio_visibile
x11_check "the program still runs" x11_app_running
x11_check "the guide opens at its start" sezione_mostrata "Fare una scheda"
x11_check "the guide, frame and foot included, lies within the screen's work area" \
    guida_nello_schermo

x11_check "a click on the start window takes the front" attiva_inizio
clicca_info
sleep 1
x11_check "a second \"?\" opens no second guide" una_guida
x11_check "the same guide comes to the front" vorteno_in_primo_piano "$WID_GUIDA"

xdotool key Escape
x11_check "Escape closes the guide" guida_chiusa
# Polled: a search of the windows while the guide's go can miss the others for a moment.
x11_check "the start window is still there" x11_poll "$ATTESA" vorteno_inizio_visibile

x11_require "a worksheet opens" vorteno_apri_scheda
x11_poll 5 x11_is_active "$WID_SCHEDA"
xdotool key F1
x11_check "F1 in the worksheet window opens the guide" guida_aperta
x11_check "the guide is active and on top" vorteno_in_primo_piano "$WID_GUIDA"
x11_check "the worksheet window stays" vorteno_gestita "$WID_SCHEDA"
x11_check "the guide shows the worksheet window's section" \
    sezione_mostrata "Vedere e stampare la scheda"
attiva_scheda() { attiva_scoperta "$WID_SCHEDA"; }
x11_check "a click on the worksheet window takes the front" attiva_scheda
xdotool key F1
sleep 1
x11_check "F1 again opens no second guide" una_guida
x11_check "the open guide comes to the front" vorteno_in_primo_piano "$WID_GUIDA"
# The worksheet's "Esci" by keyboard (the guide may cover its menu bar); then F1 in the start
# window turns the open guide to its section.
x11_check "a click on the worksheet window takes the front" attiva_scheda
xdotool key F10 Return
x11_check "the start window comes back" vorteno_inizio_torna
x11_poll 5 x11_is_active "$WID_INIZIO" || x11_click_twips "$WID_INIZIO" 225 210 11535 780 "$INTERNO_H"
x11_check "the start window is active" x11_poll 5 x11_is_active "$WID_INIZIO"
xdotool key F1
x11_check "F1 there turns the open guide to the start window's section" \
    sezione_mostrata "Fare una scheda"
x11_check "still one guide" una_guida
x11_check "in front" vorteno_in_primo_piano "$WID_GUIDA"
wmctrl -i -c "$WID_GUIDA"
x11_check "the guide closes from the window manager" guida_chiusa
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero

echo "# -- no guide to be found"
# The program alone in a folder of its own, and no guide on its PATH: neither the build's nor
# an installed package's.
mkdir -p "$X11_DIR/solo"
cp "$1" "$X11_DIR/solo/"
senza_guida=""
IFS=: read -ra cartelle <<<"$PATH"
for cartella in "${cartelle[@]}"; do
    [ -e "$cartella/vedix" ] || senza_guida+=${senza_guida:+:}$cartella
done
x11_require "backdrop and start window appear" \
    vorteno_avvia env PATH="$senza_guida" "$X11_DIR/solo/$(basename "$1")"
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
