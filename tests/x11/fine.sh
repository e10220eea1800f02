#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the endings are called through a variable
# fine.sh VORTENO VEDIX: however the program or its guide ends (SIGTERM, SIGHUP, the display
# gone), its lock, its socket and the folder of its own in /tmp go as at a normal exit, both in
# the runtime folder and without one.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

TITOLO_GUIDA='^Guida di Vorteno\.1$'

# resti DIR NAME: the lock or socket of NAME for this display left in DIR.
resti() { find "$1" -maxdepth 1 -name "$2-${DISPLAY//[!A-Za-z0-9.]/_}.*" 2>/dev/null; }
nessun_resto() {
    local r
    r=$(resti "$1" "$2")
    [ -z "$r" ] || { x11_log "left behind: $r"; return 1; }
}
# The folder in /tmp goes with the last file in it: one that was there before, or holds another
# display's files, stays.
cartella_tolta() { [ -n "$prima" ] || [ ! -e "$cartella" ] || [ -n "$(ls -A "$cartella")" ]; }

termina() { kill -"$1" "$X11_APP_PID"; }
sigterm() { termina TERM; }
sighup() { termina HUP; }
schermo_perso() { x11_kill "$X11_XVFB_PID"; X11_XVFB_PID=""; }

avvia_vorteno() { vorteno_avvia "$@"; }
avvia_vedix() { x11_launch "$@"; [ -n "$(x11_wait_window "$TITOLO_GUIDA" "$ATTESA")" ]; }

esito=0
for programma in vorteno vedix; do
    eseguibile=$1
    [ "$programma" = vedix ] && eseguibile=$2
    for fine in sigterm sighup schermo_perso; do
        for dove in runtime tmp; do
            (
                echo "# -- $programma, $fine, lock in $dove"
                x11_start 1280x1024x24 || exit 1
                cartella=$XDG_RUNTIME_DIR
                avvio=("$eseguibile")
                if [ "$dove" = tmp ]; then
                    cartella=/tmp/vorteno-$(id -u)
                    # Qt then makes a runtime folder of its own in TMPDIR: the test's.
                    mkdir -p "$X11_DIR/senza-runtime/tmp"
                    avvio=(env -u XDG_RUNTIME_DIR HOME="$X11_DIR/senza-runtime"
                        TMPDIR="$X11_DIR/senza-runtime/tmp" "$eseguibile")
                fi
                prima=""
                [ -e "/tmp/vorteno-$(id -u)" ] && prima=c
                x11_require "$programma starts" "avvia_$programma" "${avvio[@]}"
                x11_require "its lock is in $cartella" test -n "$(resti "$cartella" "$programma")"
                $fine
                x11_check "$programma ends after $fine" x11_wait_exit "$ATTESA"
                x11_check "no lock or socket of it is left" nessun_resto "$cartella" "$programma"
                if [ "$dove" = tmp ]; then
                    x11_check "nor its folder in /tmp" cartella_tolta
                fi
                x11_done
            ) || esito=1
        done
    done
done
exit $esito
