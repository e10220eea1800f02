// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloLivelli.h"

#include <QRadioButton>

namespace vorteno {

// Lets the user choose a drill level, which also makes levels the source of the sheets. A click
// stores the level, switches the host's source and then reports the change. Showing and composing
// touch the level only while the source is FonteScheda::Livello.
PannelloLivelli::PannelloLivelli(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliLivelli)
{
    m_ospite.collega("OptLivello", ui::Evento::Click,
                     [this](int livello) { OptLivello_Click(livello); });
}

bool PannelloLivelli::serve(int tipo) const
{
    return tipoDiCalcolo(tipo);
}

void PannelloLivelli::OptLivello_Click(int livello)
{
    m_livello = static_cast<std::int16_t>(livello);
    m_ospite.scegliFonte(FonteScheda::Livello);
    m_ospite.scelteCambiate();
}

// With the tables chosen, their option is the selected one of the frame.
void PannelloLivelli::mostra(FonteScheda fonte, int livello)
{
    if (fonte == FonteScheda::Livello)
        opzione("OptLivello", livello)->setChecked(true);
}

void PannelloLivelli::mostraScelte()
{
    mostra(m_ospite.fonte(), m_livello);
}

void PannelloLivelli::mostraRicetta(const RicettaScheda &r)
{
    mostra(r.fonte, r.livello);
}

void PannelloLivelli::componi(RicettaScheda &r) const
{
    // The caller must set r.fonte beforehand; with another source r.livello keeps the value it
    // came with.
    if (r.fonte == FonteScheda::Livello)
        r.livello = m_livello;
}

} // namespace vorteno
