// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloPerDieci.h"

#include <QCheckBox>
#include <QRadioButton>

namespace vorteno {

// Keeps the choices for multiplying by powers of ten in one recipe, m_scelte, which the click
// handlers write and componi() copies out. Each handler stores its value before it calls
// scelteCambiate(), so the host finds the new choice in place when it is told. The other way
// round, mostra() sets the controls from a recipe, the panel's own or one handed in.
PannelloPerDieci::PannelloPerDieci(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliPerDieci, {FonteScheda::PerDieci})
{
    using ui::Evento;
    m_ospite.collega("OptNumeri", Evento::Click, [this](int i) { OptNumeri_Click(i); });
    m_ospite.collega("ChkPotenza", Evento::Click, [this](int i) { ChkPotenza_Click(i); });
    m_ospite.collega("OptCalcolo", Evento::Click, [this](int i) { OptCalcolo_Click(i); });
    m_ospite.collega("OptEserciziPerDieci", Evento::Click,
                     [this](int i) { OptEserciziPerDieci_Click(i); });
    m_ospite.collega("OptOperazioniPerDieci", Evento::Click,
                     [this](int i) { OptOperazioniPerDieci_Click(i); });
}

void PannelloPerDieci::OptNumeri_Click(int indice)
{
    m_scelte.perDieci.decimali = indice == 2;
    m_ospite.scelteCambiate();
}

// A set without any power is kept as chosen: the window says why it makes no sheet.
void PannelloPerDieci::ChkPotenza_Click(int indice)
{
    // Boxes count from 1 and bits from 0: box 3, for 1000, gives 1 << 2 = 4. With 10 and 1000
    // ticked the mask is 1 | 4 = 5; clearing 10 leaves 5 & ~1 = 4.
    const auto bit = static_cast<std::uint8_t>(1u << (indice - 1));
    if (casella("ChkPotenza", indice)->isChecked())
        m_scelte.perDieci.per = static_cast<std::uint8_t>(m_scelte.perDieci.per | bit);
    else
        m_scelte.perDieci.per = static_cast<std::uint8_t>(m_scelte.perDieci.per & ~bit);
    m_ospite.scelteCambiate();
}

void PannelloPerDieci::OptCalcolo_Click(int indice)
{
    // The options count from 1, calcolo from 0; mostra() adds the 1 back.
    m_scelte.calcolo = static_cast<std::int16_t>(indice - 1);
    m_ospite.scelteCambiate();
}

void PannelloPerDieci::OptEserciziPerDieci_Click(int indice)
{
    m_scelte.esercizi = formaClasse::kEserciziPerDieci[indice - 1];
    m_ospite.scelteCambiate();
}

void PannelloPerDieci::OptOperazioniPerDieci_Click(int indice)
{
    m_scelte.operazioni = formaClasse::kOperazioniPerDieci[indice - 1];
    m_ospite.scelteCambiate();
}

void PannelloPerDieci::mostra(const RicettaScheda &r)
{
    opzione("OptNumeri", r.perDieci.decimali ? 2 : 1)->setChecked(true);
    for (int i = 1; i <= 3; ++i)
        casella("ChkPotenza", i)->setChecked((r.perDieci.per >> (i - 1)) & 1u);
    // A calcolo outside the table has no option to select, so the selection stays as it was.
    if (r.calcolo >= 0 && r.calcolo < formaClasse::kCalcoliPerDieci)
        opzione("OptCalcolo", r.calcolo + 1)->setChecked(true);
    // The stored value is the number of exercises, not the option's index, so the table is
    // searched for it; 8 selects option 2, and a number not listed selects nothing.
    for (int i = 1; i <= 3; ++i)
        if (formaClasse::kEserciziPerDieci[i - 1] == r.esercizi)
            opzione("OptEserciziPerDieci", i)->setChecked(true);
    for (int i = 1; i <= 2; ++i)
        if (formaClasse::kOperazioniPerDieci[i - 1] == r.operazioni)
            opzione("OptOperazioniPerDieci", i)->setChecked(true);
}

void PannelloPerDieci::mostraScelte()
{
    mostra(m_scelte);
}

void PannelloPerDieci::mostraRicetta(const RicettaScheda &r)
{
    if (serve(r.fonte))
        mostra(r);
}

void PannelloPerDieci::componi(Scelte &s) const
{
    s.decimaliPerDieci = m_scelte.perDieci.decimali;
    s.perDieci = m_scelte.perDieci.per;
    s.calcolo = m_scelte.calcolo;
    s.esercizi = m_scelte.esercizi;
    s.operazioni = m_scelte.operazioni;
}

} // namespace vorteno
