// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloColonna.h"

#include "Controlli.h"
#include "Finestra.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>

namespace vorteno {

// Keeps the choices for column multiplications and shows them in the window. A click or a change
// writes one field and calls the host's scelteCambiate(); on display, the fields pass through
// ricettaPropria(), which yields the choices as the digits allow them, and mostra() sets the
// controls from that. The fields keep what was picked even when it cannot be used at the moment,
// so it comes back when other choices make room for it. The lambdas hold this panel's address, so
// it must live as long as the host can call them.
PannelloColonna::PannelloColonna(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliColonna, {FonteScheda::Colonna})
{
    using ui::Evento;
    m_ospite.collega("OptCifre", Evento::Click, [this](int i) { OptCifre_Click(i); });
    m_ospite.collega("OptRiporti", Evento::Click, [this](int i) { OptRiporti_Click(i); });
    m_ospite.collega("OptQuadretti", Evento::Click, [this](int i) { OptQuadretti_Click(i); });
    m_ospite.collega("ChkZero", Evento::Click, [this](int) { ChkZero_Click(); });
    m_ospite.collega("ChkProvaNove", Evento::Click, [this](int) { ChkProvaNove_Click(); });
    m_ospite.collega("OptVirgola", Evento::Click, [this](int i) { OptVirgola_Click(i); });
    m_ospite.collega("ComboPerScheda", Evento::Change, [this](int) { ComboPerScheda_Change(); });
}

void PannelloColonna::OptCifre_Click(int indice)
{
    // The elements of the control array count from 1 and the table from 0: button 1 takes entry 0.
    m_scelte.cifre = kVociCifre[indice - 1].cifre;
    m_ospite.scelteCambiate();
}

void PannelloColonna::OptRiporti_Click(int indice)
{
    m_scelte.riporti = kVociRiporti[indice - 1].riporti;
    m_ospite.scelteCambiate();
}

void PannelloColonna::OptQuadretti_Click(int indice)
{
    m_scelte.quadretti = kVociQuadretti[indice - 1].quadretti;
    m_ospite.scelteCambiate();
}

void PannelloColonna::ChkZero_Click()
{
    m_scelte.zeroNelMoltiplicatore = casella("ChkZero")->isChecked();
    m_ospite.scelteCambiate();
}

void PannelloColonna::ChkProvaNove_Click()
{
    m_scelte.provaDelNove = casella("ChkProvaNove")->isChecked();
    m_ospite.scelteCambiate();
}

void PannelloColonna::OptVirgola_Click(int indice)
{
    m_scelte.virgola = kVociVirgola[indice - 1].virgola;
    m_ospite.scelteCambiate();
}

void PannelloColonna::ComboPerScheda_Change()
{
    // ListIndex() counts from 0 and the list starts at "1", so the third line, index 2, means 3
    // operations.
    m_perScheda = m_ospite.finestra().elenco("ComboPerScheda")->ListIndex() + 1;
    m_ospite.scelteCambiate();
}

// What the digits do not allow is left out, as the window does not offer it: carries only in
// the sum become "con riporto", the zero goes; chosen again once the digits allow it.
RicettaColonna PannelloColonna::scelte() const
{
    if (const auto r = ricettaPropria())
        return r->colonna;
    // Choices that make no sheet together (the window says why) stay shown as they are.
    RicettaColonna c = m_scelte;
    // Only the copy is cut down: with 6 chosen and room for 4 it shows 4, while m_perScheda stays
    // 6 and applies again once 6 fit.
    c.perScheda = static_cast<std::int16_t>(std::min(m_perScheda, operazioniCheStanno(c)));
    return c;
}

// The counts offered are those that fit the digits and squares chosen; carries only in the sum
// and the zero where they can go with the rest.
void PannelloColonna::mostra(const RicettaColonna &c, bool abilitato)
{
    // Finds the 1-based button whose table entry holds the value, comparing the member that
    // `campo` points to. A value in no entry gives 1, so there is always a button to check.
    const auto posizione = [](const auto &voci, auto valore, auto campo) {
        int k = 1;
        for (const auto &v : voci) {
            if (v.*campo == valore)
                return k;
            ++k;
        }
        return 1;
    };
    using formaClasse::kRiportiColonna;
    opzione("OptCifre", posizione(kVociCifre, c.cifre, &VoceCifre::cifre))->setChecked(true);
    opzione("OptRiporti", posizione(kVociRiporti, c.riporti, &VoceRiporti::riporti))
        ->setChecked(true);
    opzione("OptQuadretti", posizione(kVociQuadretti, c.quadretti, &VoceQuadretti::quadretti))
        ->setChecked(true);
    casella("ChkZero")->setChecked(c.zeroNelMoltiplicatore);
    casella("ChkProvaNove")->setChecked(c.provaDelNove);
    // For a code's recipe this step is skipped, as enabling a control here would undo the panel's
    // disabled state.
    if (abilitato) {
        // Each option is tried on a copy of the choices shown, and a null reason means that it can
        // be offered. The second trial starts again from `c`, so that carries only in the sum do
        // not count against the zero unless they are really chosen.
        RicettaColonna somma = c;
        somma.riporti = RiportiColonna::Somma;
        // The count of entries is also the 1-based index of the last button, the one for carries
        // only in the sum; a new entry added after it would break this.
        opzione("OptRiporti", kRiportiColonna)->setEnabled(motivoRicettaColonna(somma) == nullptr);
        RicettaColonna zero = c;
        zero.zeroNelMoltiplicatore = true;
        casella("ChkZero")->setEnabled(motivoRicettaColonna(zero) == nullptr);
    }
    opzione("OptVirgola", posizione(kVociVirgola, c.virgola, &VoceVirgola::virgola))
        ->setChecked(true);
    ui::ElencoDiscesa *conte = m_ospite.finestra().elenco("ComboPerScheda");
    // The list is rebuilt each time because its length depends on the digits and squares; the text
    // is set last, once the entry for it exists.
    conte->clear();
    for (int n = 1, fino = operazioniCheStanno(c); n <= fino; ++n)
        conte->AddItem(QString::number(n));
    conte->SetText(QString::number(c.perScheda));
}

void PannelloColonna::mostraScelte()
{
    mostra(scelte(), true);
}

void PannelloColonna::mostraRicetta(const RicettaScheda &r)
{
    // A recipe of another kind leaves the controls untouched, since its column part does not
    // describe its sheet.
    if (serve(r.fonte))
        mostra(r.colonna, false);
}

void PannelloColonna::componi(Scelte &s) const
{
    s.cifre = m_scelte.cifre;
    s.riporti = m_scelte.riporti;
    s.quadretti = m_scelte.quadretti;
    s.provaDelNove = m_scelte.provaDelNove;
    s.zeroNelMoltiplicatore = m_scelte.zeroNelMoltiplicatore;
    s.virgola = m_scelte.virgola;
    // The count goes out as chosen, not cut to what fits; scelte() relies on ricettaPropria() for
    // that and makes its own cut only when there is no recipe.
    s.perScheda = m_perScheda;
}

} // namespace vorteno
