// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmInizio.h"

#include "Controlli.h"
#include "FrmClasse.h"
#include "FrmStampa.h"
#include "Modulo1.h"
#include "frmSfondo.h"

namespace vorteno {

FrmInizio &FrmInizio::istanza()
{
    static FrmInizio finestra;
    return finestra;
}

FrmInizio::FrmInizio()
    : Finestra(kFormaFrmInizio)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmInizio_Load(); });
    gestisci(Evento::Deactivate, [this] { FrmInizio_Deactivate(); });
    gestisci(Evento::QueryUnload, [this] { FrmInizio_QueryUnload(); });
    gestisci(Evento::Unload, [this] { FrmInizio_Unload(); });
    gestisci("Command1", Evento::Click, [this] { Command1_Click(); });
    gestisci("Command2", Evento::Click, [this] { Command2_Click(); });
    gestisci("Command3", Evento::Click, [this] { Command3_Click(); });
    gestisci("Command4", Evento::Click, [this] { Command4_Click(); });
    gestisci("Command9", Evento::Click, [this] { Command9_Click(); });
    gestisci("MnuEsci", Evento::Click, [this] { MnuEsci_Click(); });
    gestisci("mnuClasse", Evento::Click, [this] { mnuClasse_Click(); });
    gestisci("mnuInfo", Evento::Click, [this] { mnuInfo_Click(); });
}

void FrmInizio::FrmInizio_Load()
{
    ui::ElencoDiscesa *combo = elenco("Combo1");
    for (const PresetCalcolo &calcolo : kCalcoli)
        combo->AddItem(QString::fromUtf8(calcolo.VoceElenco));
    combo->SetText(combo->List(0));
}

void FrmInizio::Command1_Click()
{
    modulo1().ImpostaLivello(1);
    AvviaScheda();
}

void FrmInizio::Command2_Click()
{
    modulo1().ImpostaLivello(2);
    AvviaScheda();
}

void FrmInizio::Command3_Click()
{
    modulo1().ImpostaLivello(3);
    AvviaScheda();
}

void FrmInizio::Command4_Click()
{
    modulo1().ImpostaLivello(4);
    AvviaScheda();
}

// Level and kind are both written before the worksheet window loads, since its Load reads them.
void FrmInizio::AvviaScheda()
{
    modulo1().ImpostaCalcolo(static_cast<int16_t>(elenco("Combo1")->ListIndex()));
    FrmStampa::istanza().Load();
    FrmStampa::istanza().Show();
}

// Raised only when the worksheet window becomes the active one.
void FrmInizio::FrmInizio_Deactivate()
{
    Hide();
}

void FrmInizio::Command9_Click()
{
    PassiUscita();
}

void FrmInizio::MnuEsci_Click()
{
    PassiUscita();
}

void FrmInizio::FrmInizio_QueryUnload()
{
    PassiUscita();
}

void FrmInizio::FrmInizio_Unload()
{
    PassiUscita();
}

// Backdrop first, then this window; with no window left the run ends. Asked again from this
// window's own close events, both requests add nothing.
void FrmInizio::PassiUscita()
{
    frmSfondo::istanza().Unload();
    Unload();
}

// The class window takes the start window's place, as the worksheet window does.
void FrmInizio::mnuClasse_Click()
{
    FrmClasse::istanza().Load();
    FrmClasse::istanza().Show();
}

// The guide, with no argument: it opens at its start.
void FrmInizio::mnuInfo_Click()
{
    ui::apriGuida(nullptr);
}

} // namespace vorteno
