// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampantePredefinita.h"

#include "AttesaServer.h"
#include "CodaCups.h"
#include "FabbricaStampante.h"
#include "LibreriaCups.h"
#include "PaginaPdf.h"
#include "SeguiLavoroCups.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <utility>

namespace vorteno {

namespace {

constexpr const char *kTitoloLavoro = "Vorteno.1 - scheda";

} // namespace

StampantePredefinita::StampantePredefinita()
    : StampantePredefinita(&LibreriaCups::diSistema)
{ }

StampantePredefinita::StampantePredefinita(std::function<const LibreriaCups &()> libreria,
                                           ScelteStampa scelte)
    : m_libreria(std::move(libreria))
    , m_scelte(std::move(scelte))
{ }

StampantePredefinita::StampantePredefinita(ScelteStampa scelte)
    : StampantePredefinita(&LibreriaCups::diSistema, std::move(scelte))
{ }

StampantePredefinita::~StampantePredefinita() = default;

PaginaPdf &StampantePredefinita::pagina()
{
    // The document starts with its first text; the paper is read when it ends.
    if (!m_pagina)
        m_pagina = std::make_unique<PaginaPdf>();
    return *m_pagina;
}

StampanteDisegnata::Misure StampantePredefinita::disegna(const std::string &famiglia, double punti,
                                                         double x, double y,
                                                         const std::string &testo)
{
    const PaginaPdf::Misure m = pagina().scrivi(famiglia, punti, x, y, testo, neroTesto());
    return {m.larghezza, m.interlinea};
}

void StampantePredefinita::traccia(double x1, double y1, double x2, double y2, const Tratto &tratto)
{
    pagina().traccia(x1, y1, x2, y2, tratto);
}

void StampantePredefinita::paginaNuova()
{
    pagina().nuovaPagina();
}

void StampantePredefinita::EndDoc()
{
    if (!m_pagina)
        return; // nothing printed, no document
    std::unique_ptr<PaginaPdf> documento = std::move(m_pagina);

    // The talk with the server runs beside the window, which keeps painting; the drawing,
    // with Qt's fonts, stays on this thread.
    std::atomic<bool> annullato {false};
    const auto conIlServer = [&annullato](const std::function<void()> &lavoro) {
        try {
            eseguiInDisparte(lavoro, annullato);
        } catch (const StampaIncerta &) {
            throw; // it says itself whether the teacher cancelled
        } catch (const ErroreStampa &) {
            if (annullato)
                throw StampaAnnullata("stampa annullata");
            throw;
        }
    };
    std::unique_ptr<CodaCups> coda;
    conIlServer([&] { coda = std::make_unique<CodaCups>(m_libreria(), &annullato, m_scelte); });
    if (annullato)
        throw StampaAnnullata("stampa annullata");
    const QByteArray pdf = documento->chiudi(coda->formato());
    int lavoro = 0;
    conIlServer([&] {
        lavoro = coda->invia(
            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), kTitoloLavoro);
        if (annullato) {
            // Cancelled as the server took it: the teacher asked for no page.
            if (!coda->annulla(lavoro))
                throw StampaIncerta("stampa annullata, annullo non confermato", {}, true);
            throw StampaAnnullata("stampa annullata");
        }
    });
    seguiLavoro(std::move(coda), lavoro);
}

void StampantePredefinita::KillDoc()
{
    // Nothing reaches the printer before EndDoc, and a failed EndDoc cancels its own job.
    m_pagina.reset();
}

std::unique_ptr<ServizioStampante> stampanteDiSistema(const ScelteStampa &scelte)
{
    return std::make_unique<StampantePredefinita>(scelte);
}

} // namespace vorteno
