// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloTabelline.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QString>

namespace vorteno {

namespace {

constexpr const char *kUltimaTabellina
    = "Almeno una tabellina deve restare spuntata: per cambiarla, spuntarne prima un'altra.";

std::uint16_t bit(int tabellina)
{
    return static_cast<std::uint16_t>(1u << (tabellina - 1));
}

} // namespace

PannelloTabelline::PannelloTabelline(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliTabelline,
                     {FonteScheda::Tabelline, FonteScheda::Livello})
{
    using ui::Evento;
    m_ospite.collega("OptTabelline", Evento::Click, [this](int) { OptTabelline_Click(); });
    m_ospite.collega("Chk", Evento::Click, [this](int tabellina) { Chk_Click(tabellina); });
}

// All ten until the teacher narrows them, if none is ticked yet.
void PannelloTabelline::OptTabelline_Click()
{
    if (m_tabelline == 0)
        m_tabelline = kTabellineTutte;
    m_ospite.scegliFonte(tipoProprio());
    m_ospite.scelteCambiate();
}

// A box ticked or cleared chooses the tables; the last one ticked stays, as a sheet needs one.
void PannelloTabelline::Chk_Click(int tabellina)
{
    const bool ultima = m_tabelline == bit(tabellina); // its box was ticked: this clears it
    if (casella("Chk", tabellina)->isChecked())
        m_tabelline |= bit(tabellina);
    else if (!ultima)
        m_tabelline &= static_cast<std::uint16_t>(~bit(tabellina));
    m_ospite.scegliFonte(tipoProprio());
    m_ospite.scelteCambiate();
    if (ultima)
        m_ospite.avvisa(QString::fromUtf8(kUltimaTabellina));
}

void PannelloTabelline::mostra(FonteScheda fonte, std::uint16_t tabelline)
{
    if (fonte == tipoProprio())
        opzione("OptTabelline")->setChecked(true);
    for (int t = 1; t <= kTabellaMassima; ++t)
        casella("Chk", t)->setChecked(tabelline & bit(t));
}

// The boxes keep the tables chosen last while a level is chosen.
void PannelloTabelline::mostraScelte()
{
    mostra(m_ospite.fonte(), m_tabelline);
}

void PannelloTabelline::mostraRicetta(const RicettaScheda &r)
{
    mostra(r.fonte, r.fonte == tipoProprio() ? r.tabelline : 0);
}

// A sheet of a level takes no tables from it.
void PannelloTabelline::componi(Scelte &s) const
{
    s.tabelline = m_tabelline;
}

} // namespace vorteno
