// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampantePredefinita.h"

#include "AttesaServer.h"
#include "CodaCups.h"
#include "LibreriaCups.h"
#include "PaginaPdf.h"
#include "SeguiLavoro.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <utility>

namespace vorteno {

namespace {

constexpr const char *kTitoloLavoro = "Vorteno.1 - scheda";

std::function<std::unique_ptr<ServizioStampante>()> &fabbrica()
{
    static std::function<std::unique_ptr<ServizioStampante>()> f;
    return f;
}

} // namespace

StampantePredefinita::StampantePredefinita()
    : StampantePredefinita(&LibreriaCups::diSistema)
{ }

StampantePredefinita::StampantePredefinita(std::function<const LibreriaCups &()> libreria)
    : m_libreria(std::move(libreria))
{ }

StampantePredefinita::~StampantePredefinita() = default;

const std::vector<VoceFont> &StampantePredefinita::elenco()
{
    if (!m_elenco)
        m_elenco = fontStampabili();
    return *m_elenco;
}

int16_t StampantePredefinita::FontCount()
{
    // The list is read afresh for each document, so a font installed meanwhile is seen.
    m_elenco.reset();
    const std::size_t n = elenco().size();
    return static_cast<int16_t>(std::min<std::size_t>(n, std::numeric_limits<int16_t>::max()));
}

std::string StampantePredefinita::Fonts(int16_t n)
{
    const auto &voci = elenco();
    if (n < 0 || static_cast<std::size_t>(n) >= voci.size())
        throw ErroreStampa("font numero " + std::to_string(n) + " inesistente");
    return voci[static_cast<std::size_t>(n)].nome;
}

void StampantePredefinita::SetFontName(const std::string &nome)
{
    const auto &voci = elenco();
    const auto voce
        = std::find_if(voci.begin(), voci.end(), [&](const VoceFont &v) { return v.nome == nome; });
    if (voce == voci.end())
        throw ErroreStampa("font non disponibile: " + nome);
    m_famiglia = voce->famiglia;
}

void StampantePredefinita::SetFontSize(float punti)
{
    if (!(punti > 0))
        throw ErroreStampa("dimensione del carattere non valida");
    m_punti = punti;
}

void StampantePredefinita::SetCurrentX(float twip)
{
    m_x = twip;
}

void StampantePredefinita::SetCurrentY(float twip)
{
    m_y = twip;
}

PaginaPdf &StampantePredefinita::pagina()
{
    // The document starts with its first text; the paper is read when it ends.
    if (!m_pagina)
        m_pagina = std::make_unique<PaginaPdf>();
    return *m_pagina;
}

void StampantePredefinita::Print(const std::string &testo, bool aCapo)
{
    const PaginaPdf::Misure m = pagina().scrivi(m_famiglia, m_punti, m_x, m_y, testo);
    if (aCapo) {
        m_x = 0;
        m_y += static_cast<float>(m.interlinea);
    } else {
        m_x += static_cast<float>(m.larghezza);
    }
}

void StampantePredefinita::NewPage()
{
    pagina().nuovaPagina();
    m_x = 0;
    m_y = 0;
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
        } catch (const ErroreStampa &) {
            if (annullato)
                throw StampaAnnullata("stampa annullata");
            throw;
        }
    };
    std::unique_ptr<CodaCups> coda;
    conIlServer([&] { coda = std::make_unique<CodaCups>(m_libreria(), &annullato); });
    if (annullato)
        throw StampaAnnullata("stampa annullata");
    const QByteArray pdf = documento->chiudi(coda->formato());
    int lavoro = 0;
    conIlServer([&] {
        lavoro = coda->invia(
            std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), kTitoloLavoro);
        if (annullato) {
            // Cancelled as the server took it: the teacher asked for no page.
            coda->annulla(lavoro);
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

void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova)
{
    fabbrica() = std::move(nuova);
}

std::unique_ptr<ServizioStampante> stampantePredefinita()
{
    if (fabbrica())
        return fabbrica()();
    return std::make_unique<StampantePredefinita>();
}

} // namespace vorteno
