// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloLeggibilita.h"

#include "Controlli.h"
#include "Finestra.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vorteno {

namespace {

// Before the reason a list of sheets cannot be read, in the status line and its message box.
constexpr const char *kPrefissoLeggibili = "Schede ad alta leggibilità: ";

} // namespace

PannelloLeggibilita::PannelloLeggibilita(OspitePannelli &ospite)
    : PannelloClasse(ospite, formaClasse::kControlliLeggibilita,
                     {FonteScheda::Livello, FonteScheda::Tabelline, FonteScheda::Colonna})
{
    using ui::Evento;
    m_ospite.collega("ChkAltaLeggibilita", Evento::Click,
                     [this](int) { ChkAltaLeggibilita_Click(); });
    m_ospite.collega("TxtLeggibili", Evento::Change, [this](int) { TxtLeggibili_Change(); });
    m_ospite.collega("ChkTavola", Evento::Click, [this](int) { ChkTavola_Click(); });
    m_ospite.collega("CmdAnteprima", Evento::Click, [this](int) { CmdAnteprima_Click(); });
}

// The list is enabled at once and is the next stop of Tab; the focus stays on the box, so that
// Space then Tab reaches the list by keyboard as the mouse does.
void PannelloLeggibilita::ChkAltaLeggibilita_Click()
{
    m_altaLeggibilita = casella("ChkAltaLeggibilita")->isChecked();
    m_ospite.scelteCambiate();
}

// Only the preview follows: showing the choices again would move the cursor of the list.
void PannelloLeggibilita::TxtLeggibili_Change()
{
    m_elenco = m_ospite.finestra().campo("TxtLeggibili")->text();
    m_ospite.schedeCambiate();
}

void PannelloLeggibilita::ChkTavola_Click()
{
    m_tavola = casella("ChkTavola")->isChecked();
    m_ospite.schedeCambiate();
}

// The next sheet of the set, after the last the first again.
void PannelloLeggibilita::CmdAnteprima_Click()
{
    m_scheda = m_scheda % m_ospite.copie() + 1;
    m_ospite.scelteCambiate();
}

void PannelloLeggibilita::copieScelte()
{
    m_scheda = std::min(m_scheda, m_ospite.copie());
}

void PannelloLeggibilita::mostra(bool altaLeggibilita, const QString &elenco, bool tavola,
                                 int scheda)
{
    const ui::Finestra &finestra = m_ospite.finestra();
    casella("ChkAltaLeggibilita")->setChecked(altaLeggibilita);
    finestra.campo("TxtLeggibili")->setText(elenco);
    casella("ChkTavola")->setChecked(tavola);
    finestra.pulsante("CmdAnteprima")->setText(QStringLiteral("Scheda %1 \u25b8").arg(scheda));
}

// The list and the times table are for the sheets the box chooses.
void PannelloLeggibilita::mostraScelte()
{
    mostra(m_altaLeggibilita, m_elenco, m_tavola, m_scheda);
    m_ospite.finestra().campo("TxtLeggibili")->setEnabled(m_altaLeggibilita);
    casella("ChkTavola")->setEnabled(m_altaLeggibilita);
}

// A code carries its own layout, of its one sheet; the hint under the list stays readable.
void PannelloLeggibilita::mostraRicetta(const RicettaScheda &r)
{
    mostra(r.altaLeggibilita, QString(), r.tavolaPitagorica, 1);
    m_ospite.finestra().etichetta("Label5")->setEnabled(true);
}

void PannelloLeggibilita::componi(Scelte &) const { }

LetturaSchede PannelloLeggibilita::schedeLeggibili() const
{
    if (!m_altaLeggibilita)
        return {};
    return leggiElencoSchede(m_elenco.toStdString(), m_ospite.copie());
}

std::optional<ImpaginazioneSerie> PannelloLeggibilita::impaginazione() const
{
    const LetturaSchede leggibili = schedeLeggibili();
    if (!leggibili.errore.empty())
        return std::nullopt;
    return ImpaginazioneSerie {leggibili.schede, m_tavola};
}

RicettaScheda PannelloLeggibilita::inAnteprima(RicettaScheda r) const
{
    r.seme += static_cast<std::uint64_t>(m_scheda - 1);
    if (schedeLeggibili().schede.test(static_cast<std::size_t>(m_scheda - 1))) {
        r.altaLeggibilita = true;
        r.tavolaPitagorica = m_tavola;
    }
    return r;
}

QString PannelloLeggibilita::motivo() const
{
    const LetturaSchede leggibili = schedeLeggibili();
    if (leggibili.errore.empty())
        return {};
    return QString::fromUtf8(kPrefissoLeggibili) + QString::fromStdString(leggibili.errore);
}

} // namespace vorteno
