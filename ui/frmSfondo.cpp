// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSfondo.h"

#include "FrmInizio.h"

namespace vorteno {

namespace {

constexpr ui::DescrizioneFinestra kFinestra {
    .nome = "frmSfondo",
    .didascalia = "Form1",
    .stile = ui::StileFinestra::Sfondo,
    .larghezza = 0,
    .altezza = 0,
    .sfondo = ui::rgb(192, 255, 192),
    .menu = {},
    .controlli = {},
    .ordineFocus = {},
};

} // namespace

frmSfondo &frmSfondo::istanza()
{
    static frmSfondo finestra;
    return finestra;
}

frmSfondo::frmSfondo()
    : Finestra(kFinestra)
{
    gestisci(ui::Evento::Load, [this] { frmSfondo_Load(); });
    gestisci(ui::Evento::GotFocus, [this] { frmSfondo_GotFocus(); });
}

void frmSfondo::frmSfondo_Load()
{
    Show();
    SetEnabled(false);
    FrmInizio::istanza().Show();
}

void frmSfondo::frmSfondo_GotFocus()
{
    FrmInizio::istanza().Show();
}

} // namespace vorteno
