// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Finestra.h"
#include "ScelteStampa.h"

#include <functional>
#include <string>
#include <vector>

namespace vorteno {

// The print dialog's controls and focus order (FrmStampaClasseForma.cpp).
extern const ui::DescrizioneFinestra kFormaFrmStampaClasse;

// Where and how a class set is printed: the system's printers (the default first, chosen to
// begin with, else the one chosen last in this run), "Fronte e retro", and how many pages go to
// the printer. The window that opened it stays disabled until it closes; "Stampa" closes it and
// hands the choices back, "Annulla", Escape or the close box close it and hand back nothing.
class FrmStampaClasse final : public ui::Finestra
{
public:
    static FrmStampaClasse &istanza();

    // Pages of the document for one side or both.
    using ContaPagine = std::function<int(bool fronteRetro)>;
    using Stampa = std::function<void(const ScelteStampa &)>;
    // Opens the dialog over `chi` (disabled meanwhile).
    void Chiedi(ui::Finestra &chi, ContaPagine conta, Stampa stampa);

    // Where the list of printers comes from; tests plug in their own, an empty function
    // restores the system's.
    using ElencoStampanti = std::function<std::vector<StampanteDisponibile>(std::string *motivo)>;
    static void impostaElencoStampanti(ElencoStampanti elenco);

    // The choices as they stand in the dialog, or as last handed back.
    const ScelteStampa &scelte() const { return m_scelte; }

private:
    FrmStampaClasse();

    void FrmStampaClasse_Load();
    void FrmStampaClasse_Unload();
    void FrmStampaClasse_GotFocus();
    void Combo1_Change();
    void Check1_Click();
    void CmdStampa_Click();
    void CmdAnnulla_Click();

    void MostraPagine();

    ui::Finestra *m_chi = nullptr;
    ContaPagine m_conta;
    Stampa m_stampa;
    std::vector<StampanteDisponibile> m_stampanti;
    ScelteStampa m_scelte;
    bool m_confermata = false;
    bool m_primaAttivazione = false; // the focus goes to "Stampa" when it first shows
};

// "Pagine da stampare: 52", and on both sides "Pagine da stampare: 52, su 26 fogli".
std::string testoPagine(int pagine, bool fronteRetro);

} // namespace vorteno
