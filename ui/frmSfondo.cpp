// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSfondo.h"

#include "FrmInizio.h"

namespace vorteno {

// Keeps one backdrop window, built on first use: its Load shows and disables it, then opens the
// start window, which is shown again whenever the backdrop gets the focus.
frmSfondo &frmSfondo::istanza()
{
    static frmSfondo finestra;
    return finestra;
}

frmSfondo::frmSfondo()
    : Finestra(kFormafrmSfondo)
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
