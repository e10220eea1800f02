#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317 # the checks are called through x11_check
# stampa-x11.sh VORTENO RELAIS: the real program under Xvfb + openbox prints to a private print
# server, through RELAIS (relais_bloccabile), which can make the server stall. Level, pupils'
# preview, print: one job arrives with the whole page. With the server stopped the print button
# shows a message and the program goes on; once the server is back the same button prints again.
# With the server stalled a wait box comes, its "Annulla" ends the print, and no message follows.
# VORTENO_STAMPA_ATTESA=FILE keeps a screenshot of the wait box.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
x11=$here/../x11
# shellcheck source=tests/x11/lib.sh
source "$x11/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$x11/vorteno.sh"
# shellcheck source=tests/print/cupsd-privato.sh
source "$here/cupsd-privato.sh"

TITOLO_MESSAGGIO='^Vorteno\.1$'

x11_start 1280x1024x24 || exit 1
server=$(mktemp -d /tmp/vorteno-stampa-x11.XXXXXX)
# shellcheck disable=SC2154 # esito is set inside the trap
trap 'esito=$?; exec 7>&-; cupsd_privato_ferma "$server"; rm -rf "$server"; (exit $esito); x11_stop' EXIT
cupsd_privato_avvia "$server" || exit 1
export CUPS_SERVER=$server/cups.sock HOME=$server
unset LPDEST PRINTER
# The program talks to the server through the relay; the script's own clients do not.
mkfifo "$server/relais.in" || exit 1
"$2" "$server/relais.sock" "$server/cups.sock" <"$server/relais.in" >"$server/relais.out" &
exec 7>"$server/relais.in"
x11_poll 10 grep -q pronto "$server/relais.out" || exit 1

# pagina_completa PDF: the header, 120 items and the footer of a pupils' sheet of level 1.
pagina_completa() {
    local testo parole
    testo=$(pdftotext -layout "$1" -) || return 1
    parole=$(pdftotext "$1" - | tr -s ' ' '\n')
    grep -q 'Cognome e nome:' <<<"$testo" &&
        grep -q 'Scheda per alunni stampata con Vorteno.1' <<<"$testo" &&
        grep -q 'Livello di difficoltà Numeri da 1 a 30' <<<"$testo" &&
        [ "$(grep -cx '=' <<<"$parole")" -eq 120 ] &&
        [ "$(pdfinfo "$1" | awk '/^Pages:/ {print $2}')" = 1 ]
}
# stampa_di_nuovo: the pupils' print button once more; the pointer leaves it first, since
# xdotool's mousemove --sync onto the spot where the pointer already is waits for a motion.
stampa_di_nuovo() {
    xdotool mousemove 0 0
    vorteno_clicca "$WID_SCHEDA" scheda.stampa_alunni
}
messaggio_mostrato() { x11_wait_window "$TITOLO_MESSAGGIO" "$ATTESA" >/dev/null; }
nessun_messaggio() { sleep 0.5; x11_no_window "$TITOLO_MESSAGGIO"; }
nessun_lavoro() { [ -z "$(lpstat -W not-completed -o 2>/dev/null)" ] && [ ! -e "$server/out/job.pdf" ]; }

avvia_tramite_relais() { CUPS_SERVER=$server/relais.sock vorteno_avvia "$1"; }
x11_require "backdrop and start window appear" avvia_tramite_relais "$1"
x11_require "\"NUMERO DA 1 A 30\" opens the worksheet window" vorteno_apri_scheda
vorteno_clicca "$WID_SCHEDA" scheda.alunni
vorteno_clicca "$WID_SCHEDA" scheda.stampa_alunni
x11_check "the print reaches the default queue" cupsd_privato_attendi_lavoro "$server" prima
x11_check "the job holds the whole page" pagina_completa "$server/out/prima.pdf"
x11_check "no message after a good print" nessun_messaggio

echo "# -- print server stopped"
cupsd_privato_ferma "$server"
stampa_di_nuovo
x11_check "a message box tells of the problem" messaggio_mostrato
# OK, as a teacher would press it: a real key press on the active message box.
scatola=$(x11_window "$TITOLO_MESSAGGIO" | head -n1)
x11_check "the message box is active" x11_poll "$ATTESA" x11_is_active "$scatola"
xdotool key Return
x11_check "the message box closes with OK" x11_wait_no_window "$TITOLO_MESSAGGIO" "$ATTESA"
x11_check "the program goes on" x11_app_running
x11_check "the worksheet window stays" vorteno_in_primo_piano "$WID_SCHEDA"

cupsd_privato_riavvia "$server" || exit 1
x11_check "nothing of the failed print reached the queue" nessun_lavoro
stampa_di_nuovo
x11_check "once the server is back the same button prints" \
    cupsd_privato_attendi_lavoro "$server" seconda
x11_check "the second job holds the whole page" pagina_completa "$server/out/seconda.pdf"

echo "# -- print server that stops answering"
echo subito >&7
stampa_di_nuovo
x11_check "a wait box comes after about a second" messaggio_mostrato
x11_check "the box has the focus" x11_poll "$ATTESA" x11_is_active "$(x11_window "$TITOLO_MESSAGGIO" | head -n1)"
[ "${VORTENO_STAMPA_ATTESA:-}" ] && x11_screenshot "$VORTENO_STAMPA_ATTESA"
# "Annulla" has the focus: Return presses it, as a teacher would.
xdotool key Return
x11_check "\"Annulla\" ends the print and closes the box" x11_wait_no_window "$TITOLO_MESSAGGIO" 5
x11_check "no message after a cancelled print" nessun_messaggio
x11_check "the worksheet window stays" vorteno_in_primo_piano "$WID_SCHEDA"
echo mai >&7
stampa_di_nuovo
x11_check "with the server answering again the same button prints" \
    cupsd_privato_attendi_lavoro "$server" terza
x11_check "nothing of the cancelled print came out" pagina_completa "$server/out/terza.pdf"

vorteno_clicca "$WID_SCHEDA" scheda.esci
x11_check "the start window comes back" vorteno_inizio_torna
vorteno_clicca "$WID_INIZIO" inizio.esci
x11_check "\"E S C I\" ends the program with status 0" vorteno_esce_con_zero
[ "${VORTENO_STAMPA_PDF:-}" ] && cp "$server/out/prima.pdf" "$VORTENO_STAMPA_PDF"
x11_done
