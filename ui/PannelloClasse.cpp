// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloClasse.h"

#include "Finestra.h"
#include "Modulo1.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <iterator>

namespace vorteno {

// Holds what the panels of choices share: the kinds a panel serves, its recipe, and showing or
// enabling its controls by walking its table. Controls are looked up by name and index in the
// host's window at each call, so no widget pointer is kept.
bool tipoDiCalcolo(int tipo)
{
    return tipo >= 0 && tipo < int(std::size(kCalcoli));
}

PannelloClasse::PannelloClasse(OspitePannelli &ospite,
                               std::span<const ui::DescrizioneControllo> controlli,
                               std::initializer_list<FonteScheda> tipi)
    : m_ospite(ospite)
    , m_controlli(controlli)
    , m_tipi(tipi)
{ }

bool PannelloClasse::serve(FonteScheda tipo) const
{
    return std::find(m_tipi.begin(), m_tipi.end(), tipo) != m_tipi.end();
}

std::optional<RicettaScheda> PannelloClasse::ricettaPropria() const
{
    Scelte s;
    s.fonte = tipoProprio();
    componi(s);
    // Fields that componi() leaves alone keep the defaults of Scelte, so other panels have no
    // influence. The result can be empty, and callers have to check it.
    return ricettaDaScelte(s).ricetta;
}

void PannelloClasse::presenta(bool visibile, bool abilitato)
{
    const ui::Finestra &finestra = m_ospite.finestra();
    for (const ui::DescrizioneControllo &c : m_controlli) {
        QWidget *w = finestra.controllo(c.nome, c.indice);
        // A control that its table marks hidden stays hidden even when the panel is shown.
        w->setVisible(visibile && c.visibile);
        // This enables every control alike, so a panel that disables single ones in mostraScelte()
        // needs that call afterwards.
        w->setEnabled(abilitato);
    }
}

QRadioButton *PannelloClasse::opzione(std::string_view nome, int indice) const
{
    return m_ospite.finestra().opzione(nome, indice);
}

QCheckBox *PannelloClasse::casella(std::string_view nome, int indice) const
{
    return m_ospite.finestra().casella(nome, indice);
}

} // namespace vorteno
