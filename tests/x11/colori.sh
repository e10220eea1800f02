#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2034 # the tables are read through a name reference
# colori.sh VORTENO: the coloured buttons and the list show the colours of the windows' tables,
# flat (sampled on screen inside each control, clear of its caption), as do a few labels and
# frames beside them.
set -u
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/x11/lib.sh
source "$here/lib.sh"
# shellcheck source=tests/x11/vorteno.sh
source "$here/vorteno.sh"

# Control: left top width height in twips of the inner area (frames added up), then the colour.
declare -A INIZIO=(
    [Command1]="4815 2580 2850 645 255,255,0"
    [Command3]="7965 2580 2850 645 255,255,0"
    [Command2]="4815 3885 2850 645 255,255,0"
    [Command4]="8010 3855 2850 645 255,255,0"
    [Command9]="4815 6375 6015 495 255,224,192"
    [Combo1]="210 1380 11550 615 255,255,192"
    [Label4]="225 210 11535 780 0,255,255"
)
declare -A SCHEDA=(
    [CmdSchedaAlunni]="9090 3630 2655 540 192,192,255"
    [CmdStampaAlunni]="9090 4260 2655 540 192,192,255"
    [CmdSchedaDocenti]="9120 5250 2655 540 192,192,255"
    [CmdStampaDocenti]="9120 5880 2655 540 192,192,255"
    [CmdRicomincia]="9000 6630 2835 540 255,128,128"
    [LblOp1]="105 990 2145 225 192,255,255"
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

# controlla FINESTRA WID: one check a control of the table named FINESTRA.
controlla() {
    local -n tabella=$1
    local wid=$2 foto=$X11_DIR/colori.png nome l t w h atteso
    xdotool mousemove --sync 2 2 # no hover look
    sleep 0.5
    x11_screenshot "$foto" || return 1
    for nome in "${!tabella[@]}"; do
        read -r l t w h atteso <<<"${tabella[$nome]}"
        x11_check "$nome is rgb($atteso)" test "$(colore_in "$foto" "$wid" "$l $t $w $h")" = \
            "srgb($atteso)"
    done
}

x11_start 1280x1024x24 || exit 1
x11_require "backdrop and start window appear" vorteno_avvia "$1"
controlla INIZIO "$WID_INIZIO"
x11_require "a worksheet opens" vorteno_apri_scheda
vorteno_clicca "$WID_SCHEDA" scheda.alunni
# Tab from the pupils' preview to the teachers' one reveals the second print button too.
xdotool key Tab
sleep 0.3
controlla SCHEDA "$WID_SCHEDA"
x11_done
