#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2317,SC2016 # the checks are called through x11_check; the conditions
# given to eval expand when they are tried
# fine-a-fine.sh BUILD: the Windows installer that BUILD holds, under wine with a virtual desktop
# on a private Xvfb and a private print server: a silent install with its Start-menu entry; the
# program started from that entry with both windows as they should be; its "?" and F1 opening
# the guide, one guide however often they are pressed; a pupils' print that
# reaches the queue with every line at its place; the exit; a silent uninstall that leaves
# nothing. VORTENO_SCHERMATE=DIR keeps screenshots of the windows there.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bw=$(cd "${1:?BUILD}" && pwd)
# shellcheck source=tests/x11/lib.sh
source "$here/../x11/lib.sh"
# shellcheck source=tests/print/cupsd-privato.sh
source "$here/../print/cupsd-privato.sh"

installatore=$(find "$bw" -maxdepth 1 -name 'Vorteno1-Installazione-*.exe' | head -n 1)
sonda=$bw/sonda.exe
[ -f "$installatore" ] || { echo "no installer in $bw (run scripts/windows.sh dist)" >&2; exit 1; }
[ -f "$sonda" ] || { echo "no $sonda" >&2; exit 1; }
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64)

# The windows' titles, inner areas and the controls clicked, as the X11 tests know them (the
# Windows build writes the same file from the same tables).
export VORTENO_FINESTRE=${VORTENO_FINESTRE:-$bw/tests/finestre.sh}
# shellcheck source=tests/x11/vorteno.sh
source "$here/../x11/vorteno.sh"
# The probe compares whole captions, not patterns.
TITOLO_SFONDO=${FINESTRA_TITOLO[frmSfondo]}
TITOLO_INIZIO=${FINESTRA_TITOLO[FrmInizio]}
TITOLO_SCHEDA=${FINESTRA_TITOLO[FrmStampa]}
DESKTOP_L=1280
DESKTOP_H=1024
ATTESA=60

x11_start 1280x1024x24 || exit 1
lavoro=$(mktemp -d /tmp/vorteno-wine.XXXXXX)
chmod 755 "$lavoro" # the print filters run as lp
export WINEPREFIX=$lavoro/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
fine() {
    local esito=$?
    "$(dirname "$wine")/wineserver" -k 2>/dev/null
    cupsd_privato_ferma "$lavoro/cups"
    rm -rf "$lavoro"
    (exit "$esito")
    x11_stop
}
trap fine EXIT
cupsd_privato_avvia "$lavoro/cups" || exit 1
export CUPS_SERVER=$lavoro/cups/cups.sock
unset LPDEST PRINTER

w() { "$wine" "$@" 2>>"$lavoro/wine.log"; }
finestra_win() { printf 'Z:%s' "${1//\//\\}"; }

w wineboot -i >/dev/null || { echo "wineboot failed" >&2; exit 1; }
# Every program of the prefix on one virtual desktop, a window of its own on the X server.
w reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Vorteno /f >/dev/null
w reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Vorteno /d "${DESKTOP_L}x$DESKTOP_H" /f >/dev/null
# shellcheck source=tests/windows/fonts-wine.sh
source "$here/fonts-wine.sh"
fonts_wine w

# finestra TITLE: the probe's line for the visible window with exactly that caption.
finestra() { w "$sonda" finestre | tr -d '\r' | awk -F'|' -v t="$1" '$1 == t' | head -n 1; }
presente() { [ -n "$(finestra "$1")" ]; }
assente() { [ -z "$(finestra "$1")" ]; }
attendi() { x11_poll "${2:-$ATTESA}" presente "$1"; }
attendi_assenza() { x11_poll "${2:-$ATTESA}" assente "$1"; }
# geometria TITLE: x y w h of its client area.
geometria() { finestra "$1" | cut -d'|' -f2; }
ha_flag() { finestra "$1" | cut -d'|' -f3 | tr ' ' '\n' | grep -qx "$2"; }
non_ha_flag() { ! ha_flag "$@"; }
attiva() { [ "$(w "$sonda" attiva | tr -d '\r')" = "$1" ]; }
processi() { w "$sonda" processi vorteno.exe | tr -d '\r'; }

# clicca TITLE CONTROL: the centre of a control, below the window's menu bar.
clicca() {
    local x y l h cl ct cw ch
    read -r x y l h <<<"$(geometria "$1")"
    read -r cl ct cw ch <<<"${CONTROLLO[$2]}"
    # The virtual desktop fills the X screen from its corner: desktop pixels are screen pixels.
    xdotool mousemove --sync $((x + (cl + cw / 2) / X11_TWIPS_PER_PIXEL)) \
        $((y + h - INTERNO_H + (ct + ch / 2) / X11_TWIPS_PER_PIXEL)) click 1
}

dimensioni() {
    local x y l h
    read -r x y l h <<<"$(geometria "$1")"
    if [ "$l" -ne "$INTERNO_L" ] || [ "$h" -le "$INTERNO_H" ] || [ "$h" -gt $((INTERNO_H + 40)) ]; then
        x11_log "client area ${l}x$h, expected ${INTERNO_L}x($INTERNO_H + menu bar)"
        return 1
    fi
}
centrata() {
    local x y l h
    read -r x y l h <<<"$(geometria "$1")"
    local dx=$(((DESKTOP_L - l) / 2 - x)) dy=$(((DESKTOP_H - h) / 2 - y))
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        x11_log "window at $x,$y ${l}x$h is off centre by $dx,$dy"
        return 1
    fi
}
tutto_schermo() { [ "$(geometria "$1")" = "0 0 $DESKTOP_L $DESKTOP_H" ]; }
# sotto LOWER UPPER: LOWER is behind UPPER in the stacking order.
sotto() {
    w "$sonda" finestre | tr -d '\r' | cut -d'|' -f1 |
        awk -v a="$1" -v b="$2" '$0 == b && !sa {sb = 1} $0 == a {sa = 1} END {exit !(sa && sb)}'
}
schermata() {
    [ -n "${VORTENO_SCHERMATE:-}" ] || return 0
    mkdir -p "$VORTENO_SCHERMATE"
    import -window root "$VORTENO_SCHERMATE/$1.png"
}

installata=""
menu_avvio=""
installa() {
    w "$(finestra_win "$installatore")" /S || return 1
    installata=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Local/Programs/Vorteno.1' -type d | head -n 1)
    menu_avvio=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Vorteno.1.lnk' | head -n 1)
    [ -n "$installata" ] && [ -f "$installata/vorteno.exe" ] && [ -f "$installata/platforms/qwindows.dll" ] &&
        [ -f "$installata/Disinstalla.exe" ] && [ -n "$menu_avvio" ]
}
avvia_dal_menu() {
    w start /unix "$menu_avvio" &&
        attendi "$TITOLO_SFONDO" && attendi "$TITOLO_INIZIO"
}

pagina() { python3 "$here/pagina.py" "$lavoro/cups/out/$1.pdf"; }

x11_require "the installer installs silently, with its Start-menu entry" installa
x11_require "the Start-menu entry starts the program: backdrop and start window" avvia_dal_menu
x11_check "the backdrop fills the desktop" tutto_schermo "$TITOLO_SFONDO"
x11_check "the backdrop has no taskbar button" ha_flag "$TITOLO_SFONDO" strumento
x11_check "the backdrop cannot be activated" ha_flag "$TITOLO_SFONDO" nonattivabile
x11_check "the backdrop has no title bar" non_ha_flag "$TITOLO_SFONDO" titolo
x11_check "the start window: inner area and menu bar" dimensioni "$TITOLO_INIZIO"
x11_check "the start window is centred" centrata "$TITOLO_INIZIO"
x11_check "the start window has no taskbar button" ha_flag "$TITOLO_INIZIO" strumento
x11_check "the start window has no title bar" non_ha_flag "$TITOLO_INIZIO" titolo
x11_check "the start window cannot be moved" non_ha_flag "$TITOLO_INIZIO" spostabile
x11_check "the start window is active" x11_poll 10 attiva "$TITOLO_INIZIO"
x11_check "the backdrop is behind the start window" sotto "$TITOLO_SFONDO" "$TITOLO_INIZIO"
xdotool mousemove --sync 20 20 click 1
x11_check "a click on the backdrop leaves the start window active" x11_poll 2 attiva "$TITOLO_INIZIO"
x11_check "and in front" sotto "$TITOLO_SFONDO" "$TITOLO_INIZIO"
schermata inizio

# uno_solo: one program, with one backdrop and one start window.
conta() { w "$sonda" finestre | tr -d '\r' | cut -d'|' -f1 | grep -cxF "$1"; }
uno_solo() {
    [ "$(processi)" = 1 ] && [ "$(conta "$TITOLO_SFONDO")" = 1 ] && [ "$(conta "$TITOLO_INIZIO")" = 1 ]
}
x11_check "a second start from the Start menu ends with status 0" w start /wait /unix "$menu_avvio"
x11_check "and leaves one program with one backdrop and one start window" x11_poll 10 uno_solo
x11_check "the start window is active again" x11_poll 10 attiva "$TITOLO_INIZIO"

# The guide: "?" (F10 enters the menu bar: "Esci", "Classe", "?") and F1 open it in front; a
# second "?" brings the same one back; Escape closes it.
TITOLO_GUIDA='Guida di Vorteno.1'
guide() { w "$sonda" processi vedix.exe | tr -d '\r'; }
una_guida() { [ "$(guide)" = 1 ] && [ "$(conta "$TITOLO_GUIDA")" = 1 ]; }
punto_interrogativo() { xdotool key F10 Right Right Return; }
finestra_normale() { ha_flag "$TITOLO_GUIDA" titolo && non_ha_flag "$TITOLO_GUIDA" strumento; }
punto_interrogativo
x11_check "\"?\" opens the guide" attendi "$TITOLO_GUIDA"
x11_check "the guide is active" x11_poll 10 attiva "$TITOLO_GUIDA"
x11_check "the guide has a title bar and a taskbar button" finestra_normale
x11_check "the start window stays behind it" sotto "$TITOLO_INIZIO" "$TITOLO_GUIDA"
schermata guida
# riduci_guida: the minimise box of the guide's title bar, the third from its right end, which
# uncovers the start window.
posto_guida=$(geometria "$TITOLO_GUIDA")
spostata() { [ "$(geometria "$TITOLO_GUIDA")" != "$posto_guida" ]; }
rimessa_davanti() { [ "$(geometria "$TITOLO_GUIDA")" = "$posto_guida" ] && attiva "$TITOLO_GUIDA"; }
riduci_guida() {
    local x y l h
    read -r x y l h <<<"$posto_guida"
    xdotool mousemove --sync $((x + l - 42)) $((y - 10)) click 1
    x11_poll 10 spostata
}
x11_check "the guide can be minimised" riduci_guida
# A click on the start window's title (a label: a second click does nothing else), again
# while a busy wine, still minimising the guide, has not activated the start window.
clicca_inizio() { clicca "$TITOLO_INIZIO" inizio.titolo && x11_poll 3 attiva "$TITOLO_INIZIO"; }
x11_check "a click on the start window makes it active" x11_poll 10 clicca_inizio
punto_interrogativo
x11_check "a second \"?\" restores the guide where it was and brings it to the front" \
    x11_poll 10 rimessa_davanti
sleep 1
x11_check "and leaves one guide" una_guida
# esc_chiude: Escape, once the guide has the keyboard, closes it and ends its program.
esc_una_volta() { xdotool key Escape; sleep 0.5; [ "$(guide)" = 0 ]; }
esc_chiude() { x11_poll 10 esc_una_volta; }
x11_check "Escape closes the guide and ends it" esc_chiude
x11_check "the start window is active again" x11_poll 10 attiva "$TITOLO_INIZIO"
xdotool key F1
x11_check "F1 in the start window opens the guide" attendi "$TITOLO_GUIDA"
x11_check "the guide is active" x11_poll 10 attiva "$TITOLO_GUIDA"
x11_check "and Escape closes it" esc_chiude

# The class-set command line, a console program.
aiuto_classe() { w "$installata/vorteno-classe.exe" --help | grep -q '^Uso:'; }
classe_pdf() {
    w "$installata/vorteno-classe.exe" --copie 2 --pdf "$(finestra_win "$lavoro/classe.pdf")" &&
        [ "$(pdfinfo "$lavoro/classe.pdf" | awk '/^Pages:/ {print $2}')" -ge 2 ]
}
x11_check "vorteno-classe.exe --help prints its usage" aiuto_classe
x11_check "vorteno-classe.exe writes a class set to a PDF" classe_pdf

clicca "$TITOLO_INIZIO" inizio.numero_1_30
x11_check "\"NUMERO DA 1 A 30\" opens the worksheet window" attendi "$TITOLO_SCHEDA"
x11_check "the start window hides" attendi_assenza "$TITOLO_INIZIO"
x11_check "the worksheet window: inner area and menu bar" dimensioni "$TITOLO_SCHEDA"
x11_check "the worksheet window has a title bar" ha_flag "$TITOLO_SCHEDA" titolo
x11_check "the worksheet window has a taskbar button" non_ha_flag "$TITOLO_SCHEDA" strumento
for f in spostabile ridimensionabile riducibile ingrandibile; do
    x11_check "the worksheet window is not $f" non_ha_flag "$TITOLO_SCHEDA" "$f"
done
x11_check "the backdrop is behind the worksheet window" sotto "$TITOLO_SFONDO" "$TITOLO_SCHEDA"
# trascina_titolo TITLE: a drag of the title bar leaves the window where it was.
trascina_titolo() {
    local prima x y l h
    prima=$(geometria "$1")
    read -r x y l h <<<"$prima"
    xdotool mousemove --sync $((x + l / 3)) $((y - 8)) mousedown 1 mousemove --sync $((x + l / 3 + 40)) \
        $((y + 30)) mousemove --sync $((x + l / 3 + 80)) $((y + 60)) mouseup 1
    sleep 0.5
    [ "$(geometria "$1")" = "$prima" ] || { x11_log "moved from $prima to $(geometria "$1")"; return 1; }
}
x11_check "dragging its title bar does not move the worksheet window" trascina_titolo "$TITOLO_SCHEDA"
clicca "$TITOLO_SCHEDA" scheda.alunni
sleep 1
schermata scheda
clicca "$TITOLO_SCHEDA" scheda.stampa_alunni
x11_check "the print reaches the default queue" cupsd_privato_attendi_lavoro "$lavoro/cups" alunni 60
x11_check "every line of the page at its place" pagina alunni
[ -n "${VORTENO_SCHERMATE:-}" ] && cp "$lavoro/cups/out/alunni.pdf" "$VORTENO_SCHERMATE/" 2>/dev/null

clicca "$TITOLO_SCHEDA" scheda.esci
x11_check "the start window comes back" attendi "$TITOLO_INIZIO"
# chiudi_dal_titolo TITLE: the close box at the right end of the title bar.
chiudi_dal_titolo() {
    local x y l h
    read -r x y l h <<<"$(geometria "$1")"
    xdotool mousemove --sync $((x + l - 8)) $((y - 10)) click 1
}
clicca "$TITOLO_INIZIO" inizio.numero_1_30
x11_check "the next worksheet opens" attendi "$TITOLO_SCHEDA"
chiudi_dal_titolo "$TITOLO_SCHEDA"
x11_check "its close box brings the start window back" attendi "$TITOLO_INIZIO"
x11_check "and closes the worksheet window" attendi_assenza "$TITOLO_SCHEDA"
clicca "$TITOLO_INIZIO" inizio.esci
x11_check "\"E S C I\" closes the start window" attendi_assenza "$TITOLO_INIZIO"
x11_check "\"E S C I\" closes the backdrop" attendi_assenza "$TITOLO_SFONDO"
finito() { [ "$(processi)" = 0 ]; }
x11_check "the program has ended" x11_poll "$ATTESA" finito

# --help and --version answer in a message box, and the program ends with status 0.
risponde() {
    local pid esito
    w "$installata/vorteno.exe" "$1" &
    pid=$!
    attendi "Vorteno.1" 30 || return 1
    xdotool key Return
    wait "$pid"
    esito=$?
    [ "$esito" -eq 0 ] && x11_poll 10 assente "Vorteno.1"
}
x11_check "vorteno.exe --help answers in a message box" risponde --help
x11_check "vorteno.exe --version answers in a message box" risponde --version

disinstallata() {
    [ ! -e "$installata" ] && [ ! -e "$menu_avvio" ] &&
        ! w reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorteno.1' >/dev/null 2>&1
}
w "$(finestra_win "$installata/Disinstalla.exe")" /S
x11_check "the uninstaller removes the program, its Start-menu entry and its registry keys" \
    x11_poll "$ATTESA" disinstallata
x11_done
