// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmStampaClasse.h"

#include "Controlli.h"

#include <QCheckBox>
#include <QLabel>

#include <utility>

namespace vorteno {

namespace {

// Asks on which printer and on how many sides to print, then hands the choices to the window that
// opened it. The caller gives two functions to Chiedi: one counts the pages for the line shown,
// the other does the printing. Loading fills the printer list, each choice is written to m_scelte
// as it is made, and the job starts from the Unload handler, only if the print button closed the
// window. The choices stay in the single instance for the next opening.
constexpr const char *kPredefinita = " (predefinita)";
constexpr const char *kNessunaStampante
    = "Nessuna stampante installata: aggiungerne una nelle impostazioni di stampa.";

// Replacement for the system's printer list; while it is empty, loading asks stampantiDisponibili.
FrmStampaClasse::ElencoStampanti &elencoStampanti()
{
    static FrmStampaClasse::ElencoStampanti f;
    return f;
}

} // namespace

std::string testoPagine(int pagine, bool fronteRetro)
{
    std::string t = "Pagine da stampare: " + std::to_string(pagine);
    if (fronteRetro) {
        // Two pages to a sheet, rounded up: 5 pages give (5 + 1) / 2 = 3 "fogli", while 1 or 2
        // pages give 1 "foglio".
        const int fogli = (pagine + 1) / 2;
        t += ", su " + std::to_string(fogli) + (fogli == 1 ? " foglio" : " fogli");
    }
    return t;
}

FrmStampaClasse &FrmStampaClasse::istanza()
{
    static FrmStampaClasse finestra;
    return finestra;
}

void FrmStampaClasse::impostaElencoStampanti(ElencoStampanti elenco)
{
    elencoStampanti() = std::move(elenco);
}

FrmStampaClasse::FrmStampaClasse()
    : Finestra(kFormaFrmStampaClasse)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmStampaClasse_Load(); });
    gestisci(Evento::Unload, [this] { FrmStampaClasse_Unload(); });
    gestisci(Evento::GotFocus, [this] { FrmStampaClasse_GotFocus(); });
    gestisci("Combo1", Evento::Change, [this] { Combo1_Change(); });
    gestisci("Check1", Evento::Click, [this] { Check1_Click(); });
    gestisci("CmdStampa", Evento::Click, [this] { CmdStampa_Click(); });
    gestisci("CmdAnnulla", Evento::Click, [this] { CmdAnnulla_Click(); });
}

void FrmStampaClasse::Chiedi(ui::Finestra &chi, ContaPagine conta, Stampa stampa)
{
    m_chi = &chi;
    m_conta = std::move(conta);
    m_stampa = std::move(stampa);
    // Cleared at each opening; a confirmation left from an earlier job would otherwise make
    // "Annulla" print.
    m_confermata = false;
    chi.SetEnabled(false);
    Show();
}

// The printers are asked anew at every opening: a queue may have come or gone meanwhile.
void FrmStampaClasse::FrmStampaClasse_Load()
{
    std::string motivo;
    m_stampanti = elencoStampanti() ? elencoStampanti()(&motivo) : stampantiDisponibili(&motivo);
    ui::ElencoDiscesa *elenco = this->elenco("Combo1");
    // The first printer is proposed unless one carries the name held in m_scelte.
    int scelta = 0;
    for (std::size_t k = 0; k < m_stampanti.size(); ++k) {
        const StampanteDisponibile &s = m_stampanti[k];
        elenco->AddItem(QString::fromStdString(s.nome)
                        + (s.predefinita ? QString::fromUtf8(kPredefinita) : QString()));
        if (s.nome == m_scelte.stampante)
            scelta = static_cast<int>(k);
    }
    if (!m_stampanti.empty()) {
        elenco->setCurrentIndex(scelta);
        // Written back so that a remembered printer no longer in the list gives way to the one
        // actually shown.
        m_scelte.stampante = m_stampanti[static_cast<std::size_t>(scelta)].nome;
    }
    casella("Check1")->setChecked(m_scelte.fronteRetro);
    const bool nessuna = m_stampanti.empty();
    etichetta("Label3")->setText(
        nessuna ? QString::fromUtf8(motivo.empty() ? kNessunaStampante : motivo.c_str())
                : QString());
    elenco->setEnabled(!nessuna);
    pulsante("CmdStampa")->setEnabled(!nessuna);
    // With no printer the print button is disabled, so the first activation must not send the
    // focus to it.
    m_primaAttivazione = !nessuna;
    MostraPagine();
}

// However it closes, the window under it takes input again; only "Stampa" prints.
void FrmStampaClasse::FrmStampaClasse_Unload()
{
    if (m_chi) {
        m_chi->SetEnabled(true);
        if (m_chi->caricata())
            m_chi->Show();
    }
    m_chi = nullptr;
    // The function is moved out of the member before it runs, and the call comes last, when the
    // caller is enabled again and this window's state is cleared. A new Chiedi made during the job
    // thus keeps the functions it stores.
    Stampa stampa = std::exchange(m_stampa, {});
    m_conta = {};
    if (m_confermata && stampa)
        stampa(m_scelte);
}

// Enter prints at once on the printer proposed; Tab reaches the other choices.
void FrmStampaClasse::FrmStampaClasse_GotFocus()
{
    // The exchange makes this happen once per opening: when the window is activated again later,
    // the focus stays where the user left it.
    if (std::exchange(m_primaAttivazione, false))
        pulsante("CmdStampa")->setFocus();
}

void FrmStampaClasse::Combo1_Change()
{
    const int k = elenco("Combo1")->ListIndex();
    // The index is checked because a list with no entry selected gives none that is valid for
    // m_stampanti.
    if (k >= 0 && k < static_cast<int>(m_stampanti.size()))
        m_scelte.stampante = m_stampanti[static_cast<std::size_t>(k)].nome;
}

void FrmStampaClasse::Check1_Click()
{
    m_scelte.fronteRetro = casella("Check1")->isChecked();
    MostraPagine();
}

void FrmStampaClasse::CmdStampa_Click()
{
    // Must come before Unload, whose handler reads it to decide whether to print.
    m_confermata = true;
    Unload();
}

void FrmStampaClasse::CmdAnnulla_Click()
{
    Unload();
}

void FrmStampaClasse::MostraPagine()
{
    // Counted again at each change, as the number of pages itself can depend on the two-sided
    // choice. Without a counting function the line shows 0.
    const int pagine = m_conta ? m_conta(m_scelte.fronteRetro) : 0;
    etichetta("Label2")->setText(QString::fromStdString(testoPagine(pagine, m_scelte.fronteRetro)));
}

} // namespace vorteno
