// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloLivelli.h"

#include <QCheckBox>
#include <QRadioButton>

namespace vorteno {

PannelloLivelli::PannelloLivelli(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliLivelli,
                     {FonteScheda::Livello, FonteScheda::Tabelline})
{
    m_ospite.collega("OptLivello", ui::Evento::Click,
                     [this](int livello) { OptLivello_Click(livello); });
    m_ospite.collega("ChkSenzaPerUno", ui::Evento::Click, [this](int) { ChkSenzaPerUno_Click(); });
}

void PannelloLivelli::OptLivello_Click(int livello)
{
    m_livello = static_cast<std::int16_t>(livello);
    m_ospite.scegliFonte(tipoProprio());
    m_ospite.scelteCambiate();
}

void PannelloLivelli::ChkSenzaPerUno_Click()
{
    m_senzaPerUno = casella("ChkSenzaPerUno")->isChecked();
    m_ospite.scelteCambiate();
}

// With the tables chosen, their option is the selected one of the frame, and facts times 1 are
// no choice: every table goes from 1 to 10.
void PannelloLivelli::mostra(FonteScheda fonte, int livello, bool senzaPerUno)
{
    if (fonte == tipoProprio())
        opzione("OptLivello", livello)->setChecked(true);
    casella("ChkSenzaPerUno")->setChecked(fonte == tipoProprio() && senzaPerUno);
}

void PannelloLivelli::mostraScelte()
{
    mostra(m_ospite.fonte(), m_livello, m_senzaPerUno);
    casella("ChkSenzaPerUno")->setEnabled(m_ospite.fonte() == tipoProprio());
}

void PannelloLivelli::mostraRicetta(const RicettaScheda &r)
{
    mostra(r.fonte, r.livello, r.senzaPerUno);
}

// A sheet of tables takes neither from it.
void PannelloLivelli::componi(Scelte &s) const
{
    s.livello = m_livello;
    s.senzaPerUno = m_senzaPerUno;
}

} // namespace vorteno
