// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmStampa.h"

#include "AttesaStampa.h"
#include "Controlli.h"
#include "FabbricaStampante.h"
#include "FrmInizio.h"
#include "GeneraScheda.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "StampaScheda.h"

#include <QLabel>

namespace vorteno {

// Generates a worksheet at load and on request, previews it for pupils or teachers, and prints it.
// The start window must have set level and kind in modulo1() first, since the Load handler shows
// them and generates from them. One generation serves both audiences: m_dati holds a pupils' grid
// and a teachers' grid, and each button passes its own to the shared preview or print routine. The
// option buttons only change how much of those grids is used, without generating again.
FrmStampa &FrmStampa::istanza()
{
    static FrmStampa finestra;
    return finestra;
}

FrmStampa::FrmStampa()
    : Finestra(kFormaFrmStampa)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmStampa_Load(); });
    gestisci(Evento::QueryUnload, [this] { FrmStampa_QueryUnload(); });
    gestisci(Evento::Unload, [this] { FrmStampa_Unload(); });
    gestisci("Opt1", Evento::Click, [this] { Opt1_Click(); });
    gestisci("Opt2", Evento::Click, [this] { Opt2_Click(); });
    gestisci("Opt3", Evento::Click, [this] { Opt3_Click(); });
    gestisci("Opt5", Evento::Click, [this] { Opt5_Click(); });
    gestisci("Opt10", Evento::Click, [this] { Opt10_Click(); });
    gestisci("CmdSchedaAlunni", Evento::Click, [this] { CmdSchedaAlunni_Click(); });
    gestisci("CmdSchedaAlunni", Evento::GotFocus, [this] { CmdSchedaAlunni_GotFocus(); });
    gestisci("CmdStampaAlunni", Evento::Click, [this] { CmdStampaAlunni_Click(); });
    gestisci("CmdSchedaDocenti", Evento::Click, [this] { CmdSchedaDocenti_Click(); });
    gestisci("CmdSchedaDocenti", Evento::GotFocus, [this] { CmdSchedaDocenti_GotFocus(); });
    gestisci("CmdStampaDocenti", Evento::Click, [this] { CmdStampaDocenti_Click(); });
    gestisci("CmdRicomincia", Evento::Click, [this] { CmdRicomincia_Click(); });
    gestisci("Command1", Evento::Click, [this] { Command1_Click(); });
    gestisci("MnuEsci", Evento::Click, [this] { MnuEsci_Click(); });
}

// Finds one label of the "LblOp" array by its index, which counts from 1.
QLabel *FrmStampa::LblOp(int k) const
{
    return etichetta("LblOp", k);
}

void FrmStampa::FrmStampa_Load()
{
    etichetta("Label2")->setText(QString::fromStdString(modulo1().Livello));
    etichetta("Label1")->setText(QString::fromStdString(modulo1().Consegna));
    // Starts from the full sheet, 12 exercises of 10 operations, which fills the 120 preview
    // labels. The counts are set again at each load because m_dati outlives the controls.
    m_dati.NumOperazioni = 10;
    m_dati.NumEsercizi = 12;
    modulo1().TipoScheda = 0;
    GeneraScheda();
}

// Every way of closing brings the start window back before this one goes.
void FrmStampa::FrmStampa_QueryUnload()
{
    FrmInizio::istanza().Show();
}

// The start window hides itself when this one becomes active, so a close that did not show it
// would leave neither on screen.
void FrmStampa::FrmStampa_Unload()
{
    FrmInizio::istanza().Show();
}

void FrmStampa::Command1_Click()
{
    Unload();
}

void FrmStampa::MnuEsci_Click()
{
    FrmInizio::istanza().Show();
    Unload();
}

// The counts take effect at the next preview and the next print.
void FrmStampa::Opt1_Click()
{
    m_dati.NumEsercizi = 4;
}

// As with the other options, only the count changes; labels already filled stay as they are until
// the next preview.
void FrmStampa::Opt2_Click()
{
    m_dati.NumEsercizi = 8;
}

void FrmStampa::Opt3_Click()
{
    m_dati.NumEsercizi = 12;
}

void FrmStampa::Opt5_Click()
{
    // The grids are still read from column 1, so five operations means the first five of each
    // exercise.
    m_dati.NumOperazioni = 5;
}

void FrmStampa::Opt10_Click()
{
    m_dati.NumOperazioni = 10;
}

void FrmStampa::CmdSchedaAlunni_Click()
{
    MostraAnteprima(m_dati.TestoAlunni);
}

void FrmStampa::CmdSchedaDocenti_Click()
{
    MostraAnteprima(m_dati.TestoDocenti);
}

// The print button appears as soon as its preview button takes the focus, even if no preview is
// asked for. It stays visible until CmdRicomincia_Click hides it.
void FrmStampa::CmdSchedaAlunni_GotFocus()
{
    pulsante("CmdStampaAlunni")->setVisible(true);
}

void FrmStampa::CmdSchedaDocenti_GotFocus()
{
    pulsante("CmdStampaDocenti")->setVisible(true);
}

void FrmStampa::CmdStampaAlunni_Click()
{
    // Kind and footer are set before the call because StampaScheda hands modulo1() to the printing
    // code. Kind 1 goes with the pupils' grid and 2 with the teachers'.
    modulo1().TipoScheda = 1;
    modulo1().PiePagina = kPiePaginaAlunni;
    StampaScheda(m_dati.TestoAlunni);
}

void FrmStampa::CmdStampaDocenti_Click()
{
    modulo1().TipoScheda = 2;
    modulo1().PiePagina = kPiePaginaDocenti;
    StampaScheda(m_dati.TestoDocenti);
}

// Returns to the state after loading, except for the counts chosen: print buttons hidden, labels
// blank, a new sheet in m_dati. Each print button comes back when its preview button gets the
// focus.
void FrmStampa::CmdRicomincia_Click()
{
    pulsante("CmdStampaAlunni")->setVisible(false);
    pulsante("CmdStampaDocenti")->setVisible(false);
    PulisciEtichette();
    GeneraScheda();
}

void FrmStampa::GeneraScheda()
{
    // The member has the same name as the free function and hides it, so the namespace must be
    // written out.
    vorteno::GeneraScheda(m_dati, modulo1(), m_sorgente);
}

void FrmStampa::PulisciEtichette()
{
    // Goes over all the labels, not just those of the current counts, so that nothing remains from
    // a larger preview.
    for (int k = 1; k <= kEsercizi * kOperazioni; ++k)
        LblOp(k)->clear();
}

// Shows the texts of the chosen counts and keeps them in Scheda, for the preview only.
void FrmStampa::MostraAnteprima(const GrigliaTesti &testi)
{
    PulisciEtichette();
    m_dati.Scarto = 0;
    // Each exercise owns ten labels whatever the number of operations. With 4 exercises of 5,
    // labels 1-5, 11-15, 21-25 and 31-35 are filled and the others stay blank.
    for (int i = 1; i <= m_dati.NumEsercizi; ++i) {
        for (int j = 1; j <= m_dati.NumOperazioni; ++j) {
            LblOp(m_dati.Scarto + j)->setText(QString::fromStdString(testi[i][j]));
            m_dati.Scheda[i][j] = testi[i][j];
        }
        // Offset for the next row: after i = 2 it is 20, so the third exercise starts at label 21.
        m_dati.Scarto = static_cast<int16_t>(10 * i);
    }
}

// The page is always the sheet the window holds now, in the button's audience: whatever was
// or was not previewed, an earlier sheet's texts never reach the paper.
void FrmStampa::StampaScheda(const GrigliaTesti &testi)
{
    ui::collegaStampa();
    auto stampante = stampantePredefinita();
    std::string motivo;
    const EsitoStampa esito = vorteno::StampaScheda(
        *stampante, {testi, m_dati.NumEsercizi, m_dati.NumOperazioni}, modulo1(), &motivo);
    // An empty message means there is nothing to tell, and no box appears.
    if (const std::string messaggio = messaggioFinestra(esito, motivo); !messaggio.empty())
        ui::MsgBox(QString::fromStdString(messaggio));
}

} // namespace vorteno
