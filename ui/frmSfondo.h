// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Finestra.h"

namespace vorteno {

// The backdrop's description (frmSfondoForma.cpp).
extern const ui::DescrizioneFinestra kFormafrmSfondo;

// The light-green backdrop that covers the screen for the whole run and takes no input.
// Loading it starts the program; the start window's exit unloads it.
class frmSfondo final : public ui::Finestra
{
public:
    static frmSfondo &istanza();

private:
    frmSfondo();

    void frmSfondo_Load();
    void frmSfondo_GotFocus();
};

} // namespace vorteno
