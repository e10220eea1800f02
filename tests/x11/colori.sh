#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2034,SC2317 # the tables are read through a name reference, the
# checks called through x11_poll
# colori.sh VORTENO: the coloured buttons and the list show the colours of the windows' tables,
# flat (sampled on screen inside each control, clear of its caption), as do a few labels and
# frames beside them.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

# Control of the table (tests/finestre.sh), then the colour it shows.
declare -A INIZIO=(
    ["Command1"]="255,255,0"
    ["Command3"]="255,255,0"
    ["Command2"]="255,255,0"
    ["Command4"]="255,255,0"
    ["Command9"]="255,224,192"
    ["Combo1"]="255,255,192"
    ["Label4"]="0,255,255"
)
declare -A SCHEDA=(
    ["CmdSchedaAlunni"]="192,192,255"
    ["CmdStampaAlunni"]="192,192,255"
    ["CmdSchedaDocenti"]="192,192,255"
    ["CmdStampaDocenti"]="192,192,255"
    ["CmdRicomincia"]="255,128,128"
    ["LblOp(1)"]="192,255,255"
)

# colore_in FOTO WID "L T W H": the colour at the control's horizontal centre, 5 pixels below
# its top edge (captions are centred, or start at the left).
colore_in() {
    local foto=$1 wid=$2 l t w x y h
    read -r l t w _ <<<"$3"
    read -r x y _ h < <(x11_geometry "$wid")
    local px=$((x + (l + w / 2) / X11_TWIPS_PER_PIXEL))
    local py=$((y + h - INTERNO_H + t / X11_TWIPS_PER_PIXEL + 5))
    convert "$foto" -format "%[pixel:p{$px,$py}]" info:
}

# giusti TABLE FORM WID: a new picture of the screen shows every control of TABLE in its colour.
giusti() {
    local -n attesi=$1
    local nome
    x11_screenshot "$X11_DIR/colori.png" || return 1
    for nome in "${!attesi[@]}"; do
        [ "$(colore_in "$X11_DIR/colori.png" "$3" "${RETTANGOLO[$2.$nome]}")" = \
            "srgb(${attesi[$nome]})" ] || return 1
    done
}

# controlla TABLE FORM WID: one check a control of TABLE, once the screen has settled (the
# pointer moved away, a repaint on its way) or the time is up.
controlla() {
    local -n tabella=$1
    local nome
    xdotool mousemove --sync 2 2 # no hover look
    x11_poll "$ATTESA" giusti "$1" "$2" "$3"
    for nome in "${!tabella[@]}"; do
        x11_check "$nome is rgb(${tabella[$nome]})" \
            test "$(colore_in "$X11_DIR/colori.png" "$3" "${RETTANGOLO[$2.$nome]}")" = \
            "srgb(${tabella[$nome]})"
    done
}

x11_start 1280x1024x24 || exit 1
x11_require "backdrop and start window appear" vorteno_avvia "$1"
controlla INIZIO FrmInizio "$WID_INIZIO"
x11_require "a worksheet opens" vorteno_apri_scheda
vorteno_clicca "$WID_SCHEDA" scheda.alunni
# Tab from the pupils' preview to the teachers' one reveals the second print button too.
xdotool key Tab
controlla SCHEDA FrmStampa "$WID_SCHEDA"
x11_done
