# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2034 # the titles and sizes are read by the scripts that source this file
# What the window-system tests know of vorteno's windows: titles, inner areas and where the
# controls they click sit, read from the file the build writes from the windows' own tables
# (VORTENO_FINESTRE, which CTest sets; tests/x11/finestre_sh.cpp), and names for the controls.
# Sourced after lib.sh by the X11 test scripts and the wine end-to-end test.

[ -f "${VORTENO_FINESTRE:-}" ] || {
    echo "VORTENO_FINESTRE: no file of the windows' tables (${VORTENO_FINESTRE:-unset});" \
        "the build writes it as tests/finestre.sh" >&2
    exit 1
}
# shellcheck source=/dev/null
source "$VORTENO_FINESTRE"

# vorteno_regex TEXT: an extended regular expression that matches TEXT and nothing else.
vorteno_regex() { printf '^%s$' "$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$1")"; }

TITOLO_SFONDO=$(vorteno_regex "${FINESTRA_TITOLO[frmSfondo]}")
TITOLO_INIZIO=$(vorteno_regex "${FINESTRA_TITOLO[FrmInizio]}")
TITOLO_SCHEDA=$(vorteno_regex "${FINESTRA_TITOLO[FrmStampa]}")
TITOLO_CLASSE=$(vorteno_regex "${FINESTRA_TITOLO[FrmClasse]}")

# vorteno_interno FORM: "WIDTH HEIGHT" of the window's inner area, in pixels.
vorteno_interno() {
    local l h
    read -r l h <<<"${FINESTRA_INTERNO[$1]}"
    echo "$((l / X11_TWIPS_PER_PIXEL)) $((h / X11_TWIPS_PER_PIXEL))"
}
# The start and worksheet windows have the same inner area (the class window has no menu bar).
read -r INTERNO_L INTERNO_H < <(vorteno_interno FrmInizio)

# The controls the tests click, by what they do.
declare -A CONTROLLO=(
    [inizio.numero_1_30]=${RETTANGOLO[FrmInizio.Command1]}
    [inizio.esci]=${RETTANGOLO[FrmInizio.Command9]}
    [inizio.titolo]=${RETTANGOLO[FrmInizio.Label4]}
    [scheda.esci]=${RETTANGOLO[FrmStampa.Command1]}
    [scheda.alunni]=${RETTANGOLO[FrmStampa.CmdSchedaAlunni]}
    [scheda.stampa_alunni]=${RETTANGOLO[FrmStampa.CmdStampaAlunni]}
    [classe.chiudi]=${RETTANGOLO[FrmClasse.CmdChiudi]}
)

# Generous, for the sanitizer build.
ATTESA=30

WID_SFONDO=""
WID_INIZIO=""
WID_SCHEDA=""

# vorteno_avvia EXE [ARGS...]: starts the program and waits for the backdrop and the start window.
vorteno_avvia() {
    x11_launch "$@"
    WID_SFONDO=$(x11_wait_window "$TITOLO_SFONDO" "$ATTESA")
    WID_INIZIO=$(x11_wait_window "$TITOLO_INIZIO" "$ATTESA")
    [ -n "$WID_SFONDO" ] && [ -n "$WID_INIZIO" ]
}

# vorteno_clicca WID NAME: clicks one of the controls above.
vorteno_clicca() {
    # shellcheck disable=SC2086
    x11_click_twips "$1" ${CONTROLLO[$2]} "$INTERNO_H"
}

# vorteno_clicca_menu WID: clicks the first item of the window's menu bar ("Esci" in both).
vorteno_clicca_menu() {
    local x y w h
    read -r x y _ h < <(x11_geometry "$1")
    x11_click $((x + 20)) $((y + (h - INTERNO_H) / 2))
}

# vorteno_apri_scheda: "NUMERO DA 1 A 30" and the worksheet window that it opens.
vorteno_apri_scheda() {
    vorteno_clicca "$WID_INIZIO" inizio.numero_1_30
    WID_SCHEDA=$(x11_wait_window "$TITOLO_SCHEDA" "$ATTESA")
    [ -n "$WID_SCHEDA" ]
}

# vorteno_inizio_torna: waits for the start window to show again and takes its id.
vorteno_inizio_torna() {
    WID_INIZIO=$(x11_wait_window "$TITOLO_INIZIO" "$ATTESA")
    [ -n "$WID_INIZIO" ]
}

vorteno_con_taskbar() { ! x11_skips_taskbar "$1"; }
vorteno_gestita() { x11_stacking | grep -qx "$1"; }
vorteno_sfondo_visibile() { [ -n "$(x11_window "$TITOLO_SFONDO")" ]; }
vorteno_inizio_visibile() { [ -n "$(x11_window "$TITOLO_INIZIO")" ]; }
vorteno_inizio_nascosto() { x11_wait_no_window "$TITOLO_INIZIO" "$ATTESA"; }
vorteno_scheda_chiusa() { x11_wait_no_window "$TITOLO_SCHEDA" "$ATTESA"; }

# vorteno_in_primo_piano WID: the window is the active one and the top of the stacking order.
# vorteno_sfondo_verde X Y [X Y...]: each screen point shows the backdrop's light green.
vorteno_sfondo_verde() {
    local foto=$X11_DIR/sfondo.png colore
    x11_screenshot "$foto" || return 1
    while [ $# -ge 2 ]; do
        colore=$(convert "$foto" -format "%[pixel:p{$1,$2}]" info:)
        if [ "$colore" != "srgb(192,255,192)" ]; then
            x11_log "the screen at ($1,$2) is $colore, not the backdrop's srgb(192,255,192)"
            return 1
        fi
        shift 2
    done
}

vorteno_in_primo_piano() {
    x11_poll 5 x11_is_active "$1" && [ "$(x11_top_window)" = "$1" ]
}

# vorteno_dimensioni WID: the client is the inner area wide and the inner area plus a menu bar
# high.
vorteno_dimensioni() {
    local x y w h
    read -r x y w h < <(x11_geometry "$1")
    if [ "$w" -ne "$INTERNO_L" ] || [ "$h" -le "$INTERNO_H" ] || [ "$h" -gt $((INTERNO_H + 40)) ]; then
        x11_log "client area ${w}x${h}, expected ${INTERNO_L}x(${INTERNO_H} + menu bar)"
        return 1
    fi
}

# vorteno_centrata WID: the window (with its frame, if any) is centred on the screen, give or
# take a pixel.
vorteno_centrata() {
    local x y w h l r t b sw sh
    read -r x y w h < <(x11_geometry "$1")
    read -r l r t b < <(x11_frame_extents "$1")
    read -r sw sh < <(x11_screen_size)
    local dx=$(((sw - (w + l + r)) / 2 - (x - l))) dy=$(((sh - (h + t + b)) / 2 - (y - t)))
    if [ "${dx#-}" -gt 1 ] || [ "${dy#-}" -gt 1 ]; then
        x11_log "window at $x,$y ${w}x${h} is off centre by $dx,$dy"
        return 1
    fi
}

# vorteno_immobile WID: neither an Alt+drag inside the window nor a drag of its title bar (if it
# has one) moves it.
vorteno_immobile() {
    local prima dopo x y w h l r t b
    prima=$(x11_geometry "$1")
    read -r x y w h <<<"$prima"
    read -r l r t b < <(x11_frame_extents "$1")
    x11_drag $((x + w / 2)) $((y + h - 10)) $((x + w / 2 + 40)) $((y + h - 10 + 30)) alt
    [ "$t" -gt 2 ] && x11_drag $((x + w / 3)) $((y - t / 2)) $((x + w / 3 + 40)) $((y - t / 2 + 30))
    dopo=$(x11_geometry "$1")
    [ "$prima" = "$dopo" ] || { x11_log "window moved from $prima to $dopo"; return 1; }
}

vorteno_esce_con_zero() {
    x11_wait_exit "$ATTESA" && [ "$X11_APP_STATUS" -eq 0 ]
}
