#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the checks are called through x11_check
# istanza.sh VORTENO: a second start brings the running program's current window (start window,
# worksheet, or a minimised class window, restored) to the front and ends with status 0, opening
# nothing; after the first was killed outright, the next start opens as usual.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

# quante TITLE_REGEX: how many mapped windows of any program have that title.
quante() { xdotool search --all --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# seconda_avvio: a second start, which must end by itself with status 0.
seconda_avvio() {
    timeout "$ATTESA" "$1" >"$X11_DIR/seconda.log" 2>&1
    local s=$?
    [ "$s" -eq 0 ] || { x11_log "second start: status $s"; cat "$X11_DIR/seconda.log" >&2; }
    [ "$s" -eq 0 ]
}

una_di_ciascuna() {
    [ "$(quante "$TITOLO_SFONDO")" -eq 1 ] && [ "$(quante "$TITOLO_INIZIO")" -eq "$1" ] &&
        [ "$(quante "$TITOLO_SCHEDA")" -eq "$2" ]
}

x11_start 1280x1024x24 || exit 1
x11_require "backdrop and start window appear" vorteno_avvia "$1"

x11_check "a second start ends with status 0" seconda_avvio "$1"
x11_wm_sync
x11_check "one backdrop, one start window" una_di_ciascuna 1 0
x11_check "the start window is in front" vorteno_in_primo_piano "$WID_INIZIO"

echo "# -- the class window, opened by keyboard and minimised"
iconica() { xprop -id "$1" WM_STATE | grep -q Iconic; }
non_iconica() { ! iconica "$1"; }
apri_classe_con_alt_c() {
    xdotool key alt+c
    WID_CLASSE=$(x11_wait_window "$TITOLO_CLASSE" "$ATTESA")
    [ -n "$WID_CLASSE" ]
}
x11_require "Alt+C opens the class window" apri_classe_con_alt_c
xdotool windowminimize "$WID_CLASSE"
x11_check "the class window is minimised" x11_poll 10 iconica "$WID_CLASSE"
x11_check "a second start with the class window minimised ends with status 0" seconda_avvio "$1"
x11_check "the class window is restored" x11_poll 10 non_iconica "$WID_CLASSE"
x11_check "the class window comes to the front with the focus" vorteno_in_primo_piano "$WID_CLASSE"
wmctrl -i -c "$WID_CLASSE"
x11_require "closing it brings the start window back" vorteno_inizio_torna
apri_classe_con_f10() {
    x11_poll 5 x11_is_active "$WID_INIZIO" || return 1
    xdotool key F10 Right Return
    WID_CLASSE=$(x11_wait_window "$TITOLO_CLASSE" "$ATTESA")
    [ -n "$WID_CLASSE" ]
}
x11_check "F10, Right, Return on the menu bar opens it again" apri_classe_con_f10
wmctrl -i -c "$WID_CLASSE"
x11_require "the start window is back" vorteno_inizio_torna

x11_require "a worksheet opens" vorteno_apri_scheda
# Another program's window takes the front; the second start brings the worksheet back.
xmessage -name altro -center "un altro programma" >/dev/null 2>&1 &
altro=$!
echo "$altro" >>"$X11_DIR/pids"
non_davanti() { [ "$(x11_active_window)" != "$1" ]; }
x11_check "another program's window is in front" x11_poll 10 non_davanti "$WID_SCHEDA"
x11_check "a second start with the worksheet open ends with status 0" seconda_avvio "$1"
x11_check "the worksheet window comes to the front" vorteno_in_primo_piano "$WID_SCHEDA"
x11_check "still one backdrop and one worksheet, no start window" una_di_ciascuna 0 1
x11_kill "$altro"

kill -KILL "$X11_APP_PID"
wait "$X11_APP_PID" 2>/dev/null
x11_forget "$X11_APP_PID"
X11_APP_PID=""
x11_wait_no_window "$TITOLO_SFONDO|$TITOLO_SCHEDA" 10
x11_require "after kill -9 a new start opens" vorteno_avvia "$1"
x11_check "one backdrop, one start window" una_di_ciascuna 1 0
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends it with status 0" vorteno_esce_con_zero
# nessun_resto DIR: the program has removed its lock and its socket for this display.
nessun_resto() {
    local resti
    resti=$(find "$1" -maxdepth 1 -name "vorteno-${DISPLAY//:/_}.*" 2>/dev/null)
    [ -z "$resti" ] || { x11_log "left behind: $resti"; return 1; }
}
x11_check "it leaves no lock or socket in its runtime folder" nessun_resto "$XDG_RUNTIME_DIR"

# Without a runtime folder the lock and the socket go to a folder of the user's own in /tmp. Qt
# then makes a runtime folder of its own in TMPDIR and HOME's cache: both the test's.
mkdir -p "$X11_DIR/senza-runtime/tmp"
x11_require "without XDG_RUNTIME_DIR it starts" vorteno_avvia env -u XDG_RUNTIME_DIR \
    HOME="$X11_DIR/senza-runtime" TMPDIR="$X11_DIR/senza-runtime/tmp" "$1"
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "and ends with status 0" vorteno_esce_con_zero
x11_check "leaving nothing of it in /tmp" nessun_resto "/tmp/vorteno-$(id -u)"
x11_done
