#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the causes are called through a variable
# schermo.sh VORTENO: when the display goes (X server stopped, or xkill on a window of the
# program), the program ends with Qt's own status 1 for a broken connection and one Italian line
# of its own in place of Qt's English one: no crash, no core, no sanitizer report; with the
# accessibility bus on and off.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

# bus_accessibilita: a private session bus on which the program's accessibility bridge starts
# its accessibility bus, as on a desktop with a screen reader.
bus_accessibilita() {
    dbus-daemon --session --nofork --address="unix:path=$X11_DIR/bus" \
        >"$X11_DIR/dbus.log" 2>&1 &
    BUS_PID=$!
    echo "$BUS_PID" >>"$X11_DIR/pids"
    x11_poll 10 test -S "$X11_DIR/bus" || return 1
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$X11_DIR/bus"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

ferma_server() { x11_kill "$X11_XVFB_PID"; X11_XVFB_PID=""; }
xkill_inizio() { xkill -id "$WID_INIZIO" >/dev/null; }
xkill_scheda() { xkill -id "$WID_SCHEDA" >/dev/null; }

# finisce_con_uno: status 1 and the program's line (once, and no English one), nothing else
# gone wrong.
finisce_con_uno() {
    x11_wait_exit "$ATTESA" || return 1
    local log riga
    log=$(x11_app_log)
    riga="Vorteno.1: il collegamento con lo schermo DISPLAY=$DISPLAY si è interrotto; il programma termina."
    if [ "$X11_APP_STATUS" -ne 1 ] || [ "$(grep -cxF "$riga" <<<"$log")" -ne 1 ] ||
        grep -q 'X11 connection broke' <<<"$log" ||
        grep -qE 'Sanitizer|runtime error|Segmentation|core dumped' <<<"$log"; then
        x11_log "status $X11_APP_STATUS, log:"; echo "$log" >&2
        return 1
    fi
}

BUS_PID=""
esito=0
for bus in spento acceso; do
    for causa in ferma_server xkill_inizio xkill_scheda; do
        (
            echo "# -- $causa, accessibility bus $bus"
            unset DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
            x11_start 1280x1024x24 || exit 1
            [ "$bus" = acceso ] && { x11_require "a session bus" bus_accessibilita; }
            x11_require "backdrop and start window appear" vorteno_avvia "$1"
            [ "$causa" = xkill_scheda ] && x11_require "a worksheet opens" vorteno_apri_scheda
            $causa
            x11_check "$causa (accessibility bus $bus): status 1, no crash" finisce_con_uno
            x11_kill "$BUS_PID" # its accessibility bus goes with it
            x11_done
        ) || esito=1
    done
done
exit $esito
