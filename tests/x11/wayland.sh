#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the checks are called through x11_check
# wayland.sh VORTENO [VEDIX]: in a Wayland session (a headless weston with XWayland, WAYLAND_DISPLAY
# set) the program opens its windows on the X display, with the toolkit's window-manager hints
# and the start window above the backdrop; with no X display it runs on Wayland itself, the
# start window transient for the backdrop and named by the desktop entry's id; its "?", pressed
# through the accessibility bus, opens the guide in a Wayland window of its own.
# The headless compositor has no input devices (XWayland stops on synthetic input), so the
# program is looked at, not driven; weston keeps no taskbar and rewrites _NET_WM_STATE.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

for programma in weston Xwayland; do
    command -v "$programma" >/dev/null || { echo "$programma is missing (scripts/deps.sh)"; exit 1; }
done

X11_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-wayland.XXXXXX") || exit 1
chmod 700 "$X11_DIR"
WESTON_PID=""
BUS_PID=""
fine() {
    local status=$?
    x11_end_app
    x11_kill "$BUS_PID" # the accessibility bus it started goes with it
    x11_kill "$WESTON_PID"
    [ "${X11_KEEP:-0}" = 1 ] || rm -rf "$X11_DIR"
    exit "$status"
}
trap fine EXIT
trap 'exit 130' INT TERM
x11_watchdog

export XDG_RUNTIME_DIR=$X11_DIR
unset DISPLAY XAUTHORITY QT_QPA_PLATFORM WAYLAND_DEBUG
presa="vorteno-$$-$RANDOM"
weston --backend=headless-backend.so --socket="$presa" --xwayland --idle-time=0 \
    >"$X11_DIR/weston.log" 2>&1 &
WESTON_PID=$!
echo "$WESTON_PID" >>"$X11_DIR/pids"
x11_poll 20 grep -q 'xserver listening on display' "$X11_DIR/weston.log" ||
    { echo "weston did not start:"; cat "$X11_DIR/weston.log"; exit 1; }
export WAYLAND_DISPLAY=$presa
schermo_x=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$X11_DIR/weston.log")

# sopra WID_A WID_B: A's frame lies above B's in the X stacking order.
cornice() { xwininfo -id "$1" -tree | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p'; }
ordine() { xwininfo -root -children | awk '/^ +0x/ {print $1}'; } # top first
sopra() {
    local a b
    a=$(cornice "$1"); b=$(cornice "$2")
    [ -n "$a" ] && [ -n "$b" ] && [ "$(ordine | grep -m1 -x -e "$a" -e "$b")" = "$a" ]
}
suggerimenti() { xprop -id "$1" _MOTIF_WM_HINTS | grep -q "= $2\$"; }

echo "# -- XWayland at $schermo_x"
export DISPLAY=$schermo_x
x11_require "backdrop and start window appear on the X display" vorteno_avvia "$1"
x11_check "the backdrop has the toolkit's hints: no frame, no move" \
    suggerimenti "$WID_SFONDO" "0x3, 0x20, 0x0, 0x0, 0x0"
x11_check "so has the start window" suggerimenti "$WID_INIZIO" "0x3, 0x20, 0x0, 0x0, 0x0"
x11_check "the start window is above the backdrop" sopra "$WID_INIZIO" "$WID_SFONDO"
x11_end_app

echo "# -- Wayland alone"
unset DISPLAY
x11_launch env WAYLAND_DEBUG=client "$1"
richieste() { grep -c "$1" "$X11_DIR/app.log"; }
finestre_mostrate() { [ "$(richieste 'xdg_toplevel@[0-9]*\.set_title')" -ge 2 ]; }
x11_require "the windows open on Wayland" x11_poll "$ATTESA" finestre_mostrate
sleep 1
x11_check "they carry the desktop entry's id" \
    grep -q 'set_app_id("it\.vorteno\.vorteno")' "$X11_DIR/app.log"
x11_check "the start window is transient for the backdrop" \
    grep -q 'xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$X11_DIR/app.log"
x11_end_app

if [ -n "${2:-}" ]; then
    echo "# -- Wayland alone: \"?\" opens the guide"
    dbus-daemon --session --nofork --address="unix:path=$X11_DIR/bus" >"$X11_DIR/dbus.log" 2>&1 &
    BUS_PID=$!
    echo "$BUS_PID" >>"$X11_DIR/pids"
    x11_require "a session bus" x11_poll 10 test -S "$X11_DIR/bus"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$X11_DIR/bus"
    PATH="$(cd "$(dirname "$2")" && pwd):$PATH" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        x11_launch env WAYLAND_DEBUG=client "$1"
    x11_require "the windows open on Wayland" x11_poll "$ATTESA" finestre_mostrate
    # The menu item's own action, as a screen reader's user would choose it.
    premi() {
        /usr/bin/python3 - "$1" <<'PY'
import sys, time, pyatspi
def cerca(nodo):
    try:
        if nodo.name == sys.argv[1] and nodo.getRoleName() == 'menu item':
            return nodo
        for figlio in nodo:
            trovato = cerca(figlio)
            if trovato:
                return trovato
    except Exception:
        return None
for _ in range(100):
    for app in pyatspi.Registry.getDesktop(0):
        voce = app and cerca(app)
        if voce:
            voce.queryAction().doAction(0)
            sys.exit(0)
    time.sleep(0.1)
sys.exit(1)
PY
    }
    guida_su_wayland() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Guida di Vorteno\.1")' "$X11_DIR/app.log"; }
    x11_check "\"?\" is pressed through the accessibility bus" premi '?'
    # The guide, started by the program, writes to the program's log.
    x11_check "the guide opens its own Wayland window" x11_poll "$ATTESA" guida_su_wayland
    x11_check "the program still runs" x11_app_running
    x11_end_app
fi
x11_done
