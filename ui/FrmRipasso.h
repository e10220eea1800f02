// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnteprimaClasse.h"
#include "ElencoClasse.h"
#include "Finestra.h"
#include "RiepilogoClasse.h"
#include "Risultati.h"
#include "SchedaClasse.h"
#include "UscitaClasse.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vorteno {

// The review window's controls and focus order (FrmRipassoForma.cpp).
extern const ui::DescrizioneFinestra kFormaFrmRipasso;

// The results of a corrected set, typed, pasted or opened from the teacher's file, read as
// vorteno-classe --ripasso reads them: every bad line told by number and reason, and nothing made
// while one stands; else a preview of each review sheet in turn ("Scheda 1 ▸"), and the review
// document (review sheets, their keys, the class summary) printed or saved as one PDF. Opened over
// the class window, which takes no input meanwhile; the text stays for the run.
class FrmRipasso final : public ui::Finestra
{
public:
    static FrmRipasso &istanza();

    // Opens over `chi`, with the class list the names are looked up in (none: codes only) and
    // the keys chosen there.
    void Apri(ui::Finestra &chi, std::optional<ElencoClasse> elenco, Soluzioni soluzioni);

    // Asks for the results file to open, proposing a folder; empty: nothing chosen. Tests plug
    // in their own; an empty function restores Qt's dialog.
    using SceltaRisultati = std::function<QString(QWidget *finestra, const QString &cartella)>;
    static void impostaSceltaRisultati(SceltaRisultati scelta);

    // What the text gives now: the review sheets, or the lines refused.
    const std::vector<SchedaClasse> &ripassi() const { return m_ripassi; }
    const std::vector<ErroreRisultati> &errori() const { return m_errori; }
    // The review sheet the preview shows, from 1; 0 for none.
    int schedaInAnteprima() const { return m_ripassi.empty() ? 0 : m_inAnteprima + 1; }

private:
    FrmRipasso();

    void FrmRipasso_Load();
    void FrmRipasso_Unload();
    void Text1_Change();
    void CmdApri_Click();
    void CmdScheda_Click();
    void CmdStampa_Click();
    void CmdSalvaPdf_Click();
    void CmdChiudi_Click();

    void Leggi();
    void AggiornaAnteprima();
    void Esito(const EsitoUscita &esito);
    QString motivoNessunRipasso() const;
    void DiPercheNiente();

    ui::Finestra *m_chi = nullptr;
    std::optional<ElencoClasse> m_elenco;
    Soluzioni m_soluzioni = Soluzioni::PaginaPerScheda;
    QString m_testo;
    QString m_cartella; // of the last file opened or saved
    std::vector<RigaRisultati> m_righe;
    std::vector<SchedaClasse> m_ripassi;
    RiepilogoClasse m_riepilogo; // the pages refer to it and to m_ripassi
    std::vector<ErroreRisultati> m_errori;
    int m_inAnteprima = 0;
    bool m_mostrando = false;
    AnteprimaClasse m_anteprima;
};

} // namespace vorteno
