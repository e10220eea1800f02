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
#
# Each group of checks starts from a state it sets up itself (the program running once with its
# start window active, the guide open, ...): a state that the checks before it left is only
# verified, one they did not leave is made afresh, so a failure does not carry over. Every wait
# is on a condition; after a click or a key the test waits until wine has taken it. A failed
# check prints what wine and the window manager saw. Screenshots of failures go to
# BUILD/fine-a-fine/; nothing of the run stays in /tmp or in $HOME.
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

# Everything of the run in one folder that goes at the end: the X server's scratch folder and
# wine's sockets (both in TMPDIR), wine's prefix, the print server, the caches and settings that
# wine and the X server write for the user (mesa's shader cache), and wine's desktop entries and
# menus for the installed program, which its menu builder (turned off) would write into $HOME.
lavoro=$(mktemp -d "${TMPDIR:-/tmp}/vorteno-wine.XXXXXX") || exit 1
chmod 755 "$lavoro" # the print filters run as lp
mkdir -p "$lavoro"/{tmp,cache,config,data}
export TMPDIR=$lavoro/tmp XDG_CACHE_HOME=$lavoro/cache XDG_CONFIG_HOME=$lavoro/config
export XDG_DATA_HOME=$lavoro/data
# VORTENO_WINEDEBUG chooses wine's debug channels (its log stays beside a failure's screenshots).
export WINEPREFIX=$lavoro/wine WINEDEBUG=${VORTENO_WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# A failed check's screenshot beside the build, not in a scratch folder kept in /tmp.
export X11_WORK_DIR=$bw/fine-a-fine
rm -rf "$X11_WORK_DIR"
fine() {
    local esito=$?
    "$(dirname "$wine")/wineserver" -k 2>/dev/null
    cupsd_privato_ferma "$lavoro/cups"
    if [ "$esito" -ne 0 ] && [ -s "$lavoro/wine.log" ]; then
        mkdir -p "$X11_WORK_DIR" && cp "$lavoro/wine.log" "$X11_WORK_DIR/"
    fi
    rm -rf "$lavoro"
    (exit "$esito")
    x11_stop
}
# The window manager has one window to manage, wine's desktop, which it focuses when it comes.
# With openbox's usual bindings it focuses it again at every click: the X focus events that this
# makes reach wine while it handles the click, and wine then hands the foreground to the window
# that had the focus before (the minimised guide) or to the desktop, instead of the window
# clicked. Without bindings, a click is only a click inside wine.
cat >"$lavoro/openbox.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <mouse></mouse>
  <keyboard></keyboard>
</openbox_config>
RC
export X11_OPENBOX_RC=$lavoro/openbox.xml
x11_start 1280x1024x24 || { rm -rf "$lavoro"; exit 1; }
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
conta() { w "$sonda" finestre | tr -d '\r' | cut -d'|' -f1 | grep -cxF "$1"; }

# con_input CMD...: runs CMD (xdotool's clicks and keys) and waits until wine has taken its
# input: the system's last input tick moves.
ultimo_input() { w "$sonda" input | tr -d '\r'; }
input_dopo() { [ "$(ultimo_input)" != "$1" ]; }
con_input() {
    local prima
    prima=$(ultimo_input)
    "$@" || return 1
    x11_poll "$ATTESA" input_dopo "$prima" || { x11_log "wine did not take the input of: $*"; return 1; }
}

# clicca TITLE CONTROL: the centre of a control, below the window's menu bar.
clicca() {
    local x y l h cl ct cw ch
    read -r x y l h <<<"$(geometria "$1")"
    [ -n "$h" ] || { x11_log "no window \"$1\" to click"; return 1; }
    read -r cl ct cw ch <<<"${CONTROLLO[$2]}"
    # The virtual desktop fills the X screen from its corner: desktop pixels are screen pixels.
    con_input xdotool mousemove --sync $((x + (cl + cw / 2) / X11_TWIPS_PER_PIXEL)) \
        $((y + h - INTERNO_H + (ct + ch / 2) / X11_TWIPS_PER_PIXEL)) click 1
}

dimensioni() {
    local x y l h
    read -r x y l h <<<"$(geometria "$1")"
    if [ "${l:-0}" -ne "$INTERNO_L" ] || [ "${h:-0}" -le "$INTERNO_H" ] || [ "$h" -gt $((INTERNO_H + 40)) ]; then
        x11_log "client area ${l:-?}x${h:-?}, expected ${INTERNO_L}x($INTERNO_H + menu bar)"
        return 1
    fi
}
centrata() {
    local x y l h
    read -r x y l h <<<"$(geometria "$1")"
    [ -n "$h" ] || return 1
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

# What wine and the window manager saw when a check failed.
TITOLO_GUIDA='Guida di Vorteno.1'
posto_guida=""
x11_failure_report() {
    local id nomi=()
    echo "# wine's windows, top of the stacking order first (caption|client area|flags):"
    w "$sonda" finestre | tr -d '\r' | sed 's/^/#   /'
    echo "# wine's active window: \"$(w "$sonda" attiva | tr -d '\r')\""
    echo "# processes: vorteno.exe $(processi), vedix.exe $(guide)"
    echo "# the guide: $(finestra "$TITOLO_GUIDA" | grep . || echo 'no window'); opened at ${posto_guida:-?};" \
        "a second guide seen after the last \"?\": ${seconda_guida:-?}"
    for id in $(x11_stacking); do nomi+=("\"$(xdotool getwindowname "$id" 2>/dev/null)\""); done
    echo "# the window manager: active \"$(xdotool getactivewindow getwindowname 2>/dev/null)\"," \
        "stacking bottom to top: ${nomi[*]}"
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

# The states the groups of checks start from. Each has its test (stato_NAME) and its making
# (fai_NAME), which builds on the state before it; prepara NAME makes the state only when it is
# not there, and a state that cannot be made counts as a failed check.
guide() { w "$sonda" processi vedix.exe | tr -d '\r'; }
una_guida() { [ "$(guide)" = 1 ] && [ "$(conta "$TITOLO_GUIDA")" = 1 ]; }
nessuna_guida() { [ "$(guide)" = 0 ]; }
finito() { [ "$(processi)" = 0 ]; }
# uno_solo: one program, with one backdrop and one start window.
uno_solo() {
    [ "$(processi)" = 1 ] && [ "$(conta "$TITOLO_SFONDO")" = 1 ] && [ "$(conta "$TITOLO_INIZIO")" = 1 ]
}
# A click on the start window's title (a label: a second click does nothing else), again while
# a busy wine, still minimising the guide, has not activated the start window.
clicca_inizio() { clicca "$TITOLO_INIZIO" inizio.titolo && x11_poll 3 attiva "$TITOLO_INIZIO"; }
inizio_attiva() { attiva "$TITOLO_INIZIO" || x11_poll 20 clicca_inizio; }
# "?" from the keyboard: F10 enters the menu bar ("Esci", "Classe", "?").
punto_interrogativo() { con_input xdotool key F10 Right Right Return; }

stato_pronto() { nessuna_guida && uno_solo && assente "$TITOLO_SCHEDA" && attiva "$TITOLO_INIZIO"; }
fai_pronto() {
    [ "$(guide)" = 0 ] || { w "$sonda" termina vedix.exe >/dev/null; x11_poll "$ATTESA" nessuna_guida; } || return 1
    if ! uno_solo || presente "$TITOLO_SCHEDA"; then
        w "$sonda" termina vorteno.exe >/dev/null
        x11_poll "$ATTESA" finito && avvia_dal_menu || return 1
    fi
    x11_poll "$ATTESA" inizio_attiva
}
stato_guida() { una_guida && non_ha_flag "$TITOLO_GUIDA" ridotta && attiva "$TITOLO_GUIDA"; }
fai_guida() {
    prepara pronto && punto_interrogativo && attendi "$TITOLO_GUIDA" &&
        x11_poll "$ATTESA" attiva "$TITOLO_GUIDA" && posto_guida=$(geometria "$TITOLO_GUIDA")
}
stato_guida_ridotta() { una_guida && ha_flag "$TITOLO_GUIDA" ridotta && [ -n "$posto_guida" ]; }
# riduci_guida: the minimise box of the guide's title bar, the third from its right end.
riduci_guida() {
    local x y l h
    read -r x y l h <<<"$posto_guida"
    con_input xdotool mousemove --sync $((x + l - 42)) $((y - 10)) click 1 &&
        x11_poll "$ATTESA" ha_flag "$TITOLO_GUIDA" ridotta
}
fai_guida_ridotta() { prepara guida && riduci_guida; }
stato_guida_ridotta_inizio_attiva() { stato_guida_ridotta && attiva "$TITOLO_INIZIO"; }
fai_guida_ridotta_inizio_attiva() { prepara guida_ridotta && inizio_attiva; }
stato_scheda() { presente "$TITOLO_SCHEDA" && assente "$TITOLO_INIZIO" && [ "$(processi)" = 1 ]; }
fai_scheda() { prepara pronto && clicca "$TITOLO_INIZIO" inizio.numero_1_30 && attendi "$TITOLO_SCHEDA"; }

prepara() {
    "stato_$1" && return 0
    x11_log "making the state \"$1\" afresh, from:"
    x11_failure_report >&2
    x11_check "set-up: the state \"$1\"" "fai_$1"
    "stato_$1"
}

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
x11_check "the start window is active" x11_poll "$ATTESA" attiva "$TITOLO_INIZIO"
x11_check "the backdrop is behind the start window" sotto "$TITOLO_SFONDO" "$TITOLO_INIZIO"
schermata inizio

prepara pronto
con_input xdotool mousemove --sync 20 20 click 1
x11_check "a click on the backdrop leaves the start window active" x11_poll "$ATTESA" attiva "$TITOLO_INIZIO"
x11_check "and in front" sotto "$TITOLO_SFONDO" "$TITOLO_INIZIO"

prepara pronto
x11_check "a second start from the Start menu ends with status 0" w start /wait /unix "$menu_avvio"
x11_check "and leaves one program with one backdrop and one start window" x11_poll "$ATTESA" uno_solo
x11_check "the start window is active again" x11_poll "$ATTESA" attiva "$TITOLO_INIZIO"

# The guide: "?" and F1 open it in front; a second "?" brings the same one back, also from
# minimised; Escape closes it.
finestra_normale() { ha_flag "$TITOLO_GUIDA" titolo && non_ha_flag "$TITOLO_GUIDA" strumento; }
prepara pronto
punto_interrogativo
x11_check "\"?\" opens the guide" attendi "$TITOLO_GUIDA"
x11_check "the guide is active" x11_poll "$ATTESA" attiva "$TITOLO_GUIDA"
x11_check "the guide has a title bar and a taskbar button" finestra_normale
x11_check "the start window stays behind it" sotto "$TITOLO_INIZIO" "$TITOLO_GUIDA"
schermata guida

prepara guida && posto_guida=$(geometria "$TITOLO_GUIDA")
x11_check "the guide can be minimised" riduci_guida

prepara guida_ridotta
x11_check "a click on the start window makes it active" x11_poll 20 clicca_inizio

# While it waits, whether the second "?" started a second guide, which hands its call to the
# first and ends: without one, the keys did not reach the start window's menu bar.
seconda_guida=no
rimessa_davanti() {
    [ "$(guide)" -lt 2 ] || seconda_guida=yes
    [ "$(geometria "$TITOLO_GUIDA")" = "$posto_guida" ] && non_ha_flag "$TITOLO_GUIDA" ridotta &&
        attiva "$TITOLO_GUIDA"
}
prepara guida_ridotta_inizio_attiva
seconda_guida=no
punto_interrogativo
x11_check "a second \"?\" restores the guide where it was and brings it to the front" \
    x11_poll "$ATTESA" rimessa_davanti
x11_check "and leaves one guide" x11_poll "$ATTESA" una_guida

# Escape, once the guide is active (and so has the keyboard), closes it and ends its program.
prepara guida
con_input xdotool key Escape
x11_check "Escape closes the guide and ends it" x11_poll "$ATTESA" nessuna_guida
x11_check "the start window is active again" x11_poll "$ATTESA" attiva "$TITOLO_INIZIO"

prepara pronto
con_input xdotool key F1
x11_check "F1 in the start window opens the guide" attendi "$TITOLO_GUIDA"
x11_check "the guide is active" x11_poll "$ATTESA" attiva "$TITOLO_GUIDA"
prepara guida
con_input xdotool key Escape
x11_check "and Escape closes it" x11_poll "$ATTESA" nessuna_guida

# The class-set command line, a console program.
aiuto_classe() { w "$installata/vorteno-classe.exe" --help | grep -q '^Uso:'; }
classe_pdf() {
    w "$installata/vorteno-classe.exe" --copie 2 --pdf "$(finestra_win "$lavoro/classe.pdf")" &&
        [ "$(pdfinfo "$lavoro/classe.pdf" | awk '/^Pages:/ {print $2}')" -ge 2 ]
}
x11_check "vorteno-classe.exe --help prints its usage" aiuto_classe
x11_check "vorteno-classe.exe writes a class set to a PDF" classe_pdf

prepara pronto
clicca "$TITOLO_INIZIO" inizio.numero_1_30
x11_check "\"NUMERO DA 1 A 30\" opens the worksheet window" attendi "$TITOLO_SCHEDA"
x11_check "the start window hides" attendi_assenza "$TITOLO_INIZIO"
prepara scheda
x11_check "the worksheet window: inner area and menu bar" dimensioni "$TITOLO_SCHEDA"
x11_check "the worksheet window has a title bar" ha_flag "$TITOLO_SCHEDA" titolo
x11_check "the worksheet window has a taskbar button" non_ha_flag "$TITOLO_SCHEDA" strumento
for f in spostabile ridimensionabile riducibile ingrandibile; do
    x11_check "the worksheet window is not $f" non_ha_flag "$TITOLO_SCHEDA" "$f"
done
x11_check "the backdrop is behind the worksheet window" sotto "$TITOLO_SFONDO" "$TITOLO_SCHEDA"
# trascina_titolo TITLE: a drag of the title bar, once wine has taken it, leaves the window
# where it was.
trascina_titolo() {
    local prima x y l h
    prima=$(geometria "$1")
    read -r x y l h <<<"$prima"
    [ -n "$h" ] || return 1
    con_input xdotool mousemove --sync $((x + l / 3)) $((y - 8)) mousedown 1 mousemove --sync $((x + l / 3 + 40)) \
        $((y + 30)) mousemove --sync $((x + l / 3 + 80)) $((y + 60)) mouseup 1 || return 1
    [ "$(geometria "$1")" = "$prima" ] || { x11_log "moved from $prima to $(geometria "$1")"; return 1; }
}
prepara scheda
x11_check "dragging its title bar does not move the worksheet window" trascina_titolo "$TITOLO_SCHEDA"
prepara scheda
clicca "$TITOLO_SCHEDA" scheda.alunni
# Only for the pictures: the preview has had a moment to paint.
[ -z "${VORTENO_SCHERMATE:-}" ] || { sleep 1; schermata scheda; }
prepara scheda
clicca "$TITOLO_SCHEDA" scheda.stampa_alunni
x11_check "the print reaches the default queue" cupsd_privato_attendi_lavoro "$lavoro/cups" alunni "$ATTESA"
x11_check "every line of the page at its place" pagina alunni
[ -n "${VORTENO_SCHERMATE:-}" ] && cp "$lavoro/cups/out/alunni.pdf" "$VORTENO_SCHERMATE/" 2>/dev/null

prepara scheda
clicca "$TITOLO_SCHEDA" scheda.esci
x11_check "the start window comes back" attendi "$TITOLO_INIZIO"
x11_check "and the worksheet window goes" attendi_assenza "$TITOLO_SCHEDA"
# chiudi_dal_titolo TITLE: the close box at the right end of the title bar.
chiudi_dal_titolo() {
    local x y l h
    read -r x y l h <<<"$(geometria "$1")"
    [ -n "$h" ] || return 1
    con_input xdotool mousemove --sync $((x + l - 8)) $((y - 10)) click 1
}
prepara scheda
chiudi_dal_titolo "$TITOLO_SCHEDA"
x11_check "its close box brings the start window back" attendi "$TITOLO_INIZIO"
x11_check "and closes the worksheet window" attendi_assenza "$TITOLO_SCHEDA"

prepara pronto
clicca "$TITOLO_INIZIO" inizio.esci
x11_check "\"E S C I\" closes the start window" attendi_assenza "$TITOLO_INIZIO"
x11_check "\"E S C I\" closes the backdrop" attendi_assenza "$TITOLO_SFONDO"
x11_check "the program has ended" x11_poll "$ATTESA" finito

# --help and --version answer in a message box, and the program ends with status 0.
risponde() {
    local pid esito
    w "$installata/vorteno.exe" "$1" &
    pid=$!
    attendi "Vorteno.1" || return 1
    x11_poll "$ATTESA" attiva "Vorteno.1" && con_input xdotool key Return
    wait "$pid"
    esito=$?
    [ "$esito" -eq 0 ] && x11_poll "$ATTESA" assente "Vorteno.1"
}
[ "$(processi)" = 0 ] || { w "$sonda" termina vorteno.exe >/dev/null; x11_poll "$ATTESA" finito; }
x11_check "vorteno.exe --help answers in a message box" risponde --help
x11_check "vorteno.exe --version answers in a message box" risponde --version

disinstallata() {
    [ ! -e "$installata" ] && [ ! -e "$menu_avvio" ] &&
        ! w reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorteno.1' >/dev/null 2>&1
}
[ "$(processi)" = 0 ] || { w "$sonda" termina vorteno.exe >/dev/null; x11_poll "$ATTESA" finito; }
w "$(finestra_win "$installata/Disinstalla.exe")" /S
x11_check "the uninstaller removes the program, its Start-menu entry and its registry keys" \
    x11_poll "$ATTESA" disinstallata
x11_done
