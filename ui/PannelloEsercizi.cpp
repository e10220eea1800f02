// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloEsercizi.h"

#include "TipoScheda.h"

#include <QCheckBox>
#include <QRadioButton>

namespace vorteno {

// Keeps the shape of drill sheets, for levels and for tables alike: repeats, exercises and
// operations. The button handlers pass their fixed number to one of two setters, which store it
// and have the host show the choices again. The repeats are an optional value, empty until the box
// is clicked and emptied again when the source changes, so that the default of the current kind
// applies meanwhile.
PannelloEsercizi::PannelloEsercizi(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliEsercizi,
                     {FonteScheda::Livello, FonteScheda::Tabelline})
{
    using ui::Evento;
    m_ospite.collega("ChkSenzaRipetizioni", Evento::Click,
                     [this](int) { ChkSenzaRipetizioni_Click(); });
    m_ospite.collega("Opt4", Evento::Click, [this](int) { Opt4_Click(); });
    m_ospite.collega("Opt8", Evento::Click, [this](int) { Opt8_Click(); });
    m_ospite.collega("Opt12", Evento::Click, [this](int) { Opt12_Click(); });
    m_ospite.collega("Opt5", Evento::Click, [this](int) { Opt5_Click(); });
    m_ospite.collega("Opt10", Evento::Click, [this](int) { Opt10_Click(); });
}

void PannelloEsercizi::ChkSenzaRipetizioni_Click()
{
    // From the first click the value is set, even if it equals the default, and it holds until the
    // source changes.
    m_senzaRipetizioni = casella("ChkSenzaRipetizioni")->isChecked();
    m_ospite.scelteCambiate();
}

void PannelloEsercizi::Opt4_Click()
{
    ScegliEsercizi(4);
}

void PannelloEsercizi::Opt8_Click()
{
    ScegliEsercizi(8);
}

void PannelloEsercizi::Opt12_Click()
{
    ScegliEsercizi(12);
}

void PannelloEsercizi::Opt5_Click()
{
    ScegliOperazioni(5);
}

void PannelloEsercizi::Opt10_Click()
{
    ScegliOperazioni(10);
}

void PannelloEsercizi::ScegliEsercizi(int esercizi)
{
    m_esercizi = static_cast<std::int16_t>(esercizi);
    m_ospite.scelteCambiate();
}

void PannelloEsercizi::ScegliOperazioni(int operazioni)
{
    m_operazioni = static_cast<std::int16_t>(operazioni);
    m_ospite.scelteCambiate();
}

// A change of source brings back its kind's default (tables without repeats, levels with them).
void PannelloEsercizi::fonteScelta(FonteScheda)
{
    m_senzaRipetizioni.reset();
}

void PannelloEsercizi::mostra(bool senzaRipetizioni, int esercizi, int operazioni)
{
    casella("ChkSenzaRipetizioni")->setChecked(senzaRipetizioni);
    // Values without a button of their own fall to the last one: 6 exercises would check "Opt12",
    // and 7 operations "Opt10".
    opzione(esercizi == 4 ? "Opt4" : esercizi == 8 ? "Opt8" : "Opt12")->setChecked(true);
    opzione(operazioni == 5 ? "Opt5" : "Opt10")->setChecked(true);
}

void PannelloEsercizi::mostraScelte()
{
    // The source is asked of the host at each display, so an unset choice follows the kind now
    // selected.
    mostra(m_senzaRipetizioni.value_or(tipoScheda(m_ospite.fonte()).predefinita().senzaRipetizioni),
           m_esercizi, m_operazioni);
}

void PannelloEsercizi::mostraRicetta(const RicettaScheda &r)
{
    mostra(r.senzaRipetizioni, r.esercizi, r.operazioni);
}

void PannelloEsercizi::componi(Scelte &s) const
{
    // The optional is passed on as it is; filling in the default here would make it look like a
    // choice of the teacher.
    s.senzaRipetizioni = m_senzaRipetizioni;
    s.esercizi = m_esercizi;
    s.operazioni = m_operazioni;
}

} // namespace vorteno
