// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Finestra.h"
#include "Guida.h"

namespace vorteno {

// The start window's controls, menu and focus order (FrmInizioForma.cpp).
extern const ui::DescrizioneFinestra kFormaFrmInizio;

// The start window: the computation kind in a list, the four levels as buttons, the exit and
// the companion program. It stays loaded for the whole run and hides while a sheet is open.
class FrmInizio final : public ui::Finestra
{
public:
    static FrmInizio &istanza();

    // The companion program started by the "?" menu, looked up by this bare name: the guide
    // ("vedix.exe" on Windows, "vedix" elsewhere).
    static constexpr const char *kProgrammaCompagno = ui::kProgrammaGuida;

private:
    FrmInizio();

    void FrmInizio_Load();
    void FrmInizio_Deactivate();
    void FrmInizio_QueryUnload();
    void FrmInizio_Unload();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command9_Click();
    void MnuEsci_Click();
    void mnuClasse_Click();
    void mnuInfo_Click();

    void AvviaScheda();
    void PassiUscita();
};

} // namespace vorteno
