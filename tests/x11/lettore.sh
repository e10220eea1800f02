#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the closer is called through the trap
# lettore.sh VORTENO: read through the accessibility bus as a screen reader reads it, every list
# of the class window gives both its caption (its name) and its current entry (its text), the
# kind's list the entry chosen in it, also after another is chosen.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

MENU_CLASSE=60 # pixels from the left of the start window's menu bar: "Esci", "Classe", "?"

# elenchi [NAME ENTRY]: every showing combo box of the class window has a name and a text that
# is not its name; when given, the one called NAME reads ENTRY.
elenchi() {
    /usr/bin/python3 - "$@" <<'PY'
import sys, time, pyatspi
def tutti(nodo, trovati):
    try:
        if nodo.getRoleName() == 'combo box' and nodo.getState().contains(pyatspi.STATE_SHOWING):
            trovati.append(nodo)
        for figlio in nodo:
            tutti(figlio, trovati)
    except Exception:
        pass
def finestra():
    for app in pyatspi.Registry.getDesktop(0):
        if app and app.name == 'vorteno':
            for f in app:
                if f.name == 'SCHEDE PER LA CLASSE':
                    return f
    return None
ultimo = ''
for _ in range(100):
    f = finestra()
    trovati = []
    if f:
        tutti(f, trovati)
    letti = {}
    for e in trovati:
        try:
            t = e.queryText()
            letti[e.name] = t.getText(0, t.characterCount)
        except Exception:
            letti[e.name] = None
    buoni = len(letti) >= 2 and all(n and v and v != n for n, v in letti.items())
    if buoni and (len(sys.argv) < 3 or letti.get(sys.argv[1]) == sys.argv[2]):
        print('# ' + '; '.join(f'{n}: {v}' for n, v in sorted(letti.items())), file=sys.stderr)
        sys.exit(0)
    ultimo = letti
    time.sleep(0.1)
print(f'# the lists read {ultimo}', file=sys.stderr)
sys.exit(1)
PY
}

apri_classe() {
    local x y h
    read -r x y _ h < <(x11_geometry "$WID_INIZIO")
    x11_click $((x + MENU_CLASSE)) $((y + (h - INTERNO_H) / 2))
    WID_CLASSE=$(x11_wait_window "$TITOLO_CLASSE" "$ATTESA")
    [ -n "$WID_CLASSE" ]
}

x11_start 1280x1024x24 || exit 1
dbus-daemon --session --nofork --address="unix:path=$X11_DIR/bus" >"$X11_DIR/dbus.log" 2>&1 &
BUS_PID=$!
echo "$BUS_PID" >>"$X11_DIR/pids"
fine() {
    local esito=$?
    x11_kill "$BUS_PID"
    (exit "$esito")
    x11_stop
}
trap fine EXIT
x11_require "a session bus" x11_poll 10 test -S "$X11_DIR/bus"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$X11_DIR/bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
x11_require "backdrop and start window appear" vorteno_avvia "$1"
x11_require "\"Classe\" opens the class window" apri_classe
x11_check "each list reads its caption and its entry; the kind's is the first" \
    elenchi "Tipo di calcolo" "Calcolo del prodotto"
x11_check "and the number of sheets its own" elenchi "Numero di schede" "25"
# Another kind chosen by keyboard (End: the last of the list): the focus is on the kind's list as
# the window opens.
x11_poll 5 x11_is_active "$WID_CLASSE"
xdotool key End
x11_check "the kind's list reads the entry chosen now" \
    elenchi "Tipo di calcolo" "Per 10, 100, 1000"
wmctrl -i -c "$WID_CLASSE"
x11_wait_no_window "$TITOLO_CLASSE" "$ATTESA"
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero
x11_done
