// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "Finestra.h"
#include "SorgenteCasuale.h"

class QLabel;

namespace vorteno {

// The worksheet window's controls, menu and focus order (FrmStampaForma.cpp).
extern const ui::DescrizioneFinestra kFormaFrmStampa;

// The worksheet window: a generated sheet, its preview in 120 labels, the choice of counts,
// a new sheet on request and the two print buttons. Its data outlives its controls.
class FrmStampa final : public ui::Finestra
{
public:
    static FrmStampa &istanza();

    DatiScheda &dati() { return m_dati; }
    const DatiScheda &dati() const { return m_dati; }

    // Preview label k = 1..120 (item (i, j) is label 10 x (i - 1) + j); nullptr while the
    // window is not loaded.
    QLabel *LblOp(int k) const;

private:
    FrmStampa();

    void FrmStampa_Load();
    void FrmStampa_QueryUnload();
    void FrmStampa_Unload();
    void Opt1_Click();
    void Opt2_Click();
    void Opt3_Click();
    void Opt5_Click();
    void Opt10_Click();
    void CmdSchedaAlunni_Click();
    void CmdSchedaAlunni_GotFocus();
    void CmdStampaAlunni_Click();
    void CmdSchedaDocenti_Click();
    void CmdSchedaDocenti_GotFocus();
    void CmdStampaDocenti_Click();
    void CmdRicomincia_Click();
    void Command1_Click();
    void MnuEsci_Click();

    void GeneraScheda();
    void MostraAnteprima(const GrigliaTesti &testi);
    void PulisciEtichette();
    void StampaScheda(const GrigliaTesti &testi);

    DatiScheda m_dati;
    SorgentePcg m_sorgente;
};

} // namespace vorteno
