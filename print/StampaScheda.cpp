// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaScheda.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <string_view>

namespace vorteno {

namespace {

// The fixed-pitch fonts the page is laid out for; the name must match exactly.
constexpr std::array<std::string_view, 2> kFontAmmessi = {"Courier", "Courier New"};

constexpr const char *kMessaggioFontMancante
    = "Devi installare il font Courier o il font Courier New";
constexpr const char *kMessaggioProblema = "Problema di stampa nella stampante utilizzata.";
constexpr const char *kMessaggioForseInUscita
    = "La stampa non è riuscita, ma il foglio potrebbe uscire quando la stampante riprende.";
constexpr const char *kMessaggioAnnullataForseInUscita
    = "La stampa è stata annullata, ma il foglio potrebbe uscire quando la stampante riprende.";
constexpr const char *kMessaggioFoglioPiccolo
    = "Il foglio della stampante è troppo piccolo per la scheda.";

// The outcome of a print that the printer failed with this error.
EsitoStampa esitoDelGuasto(const std::exception &guasto)
{
    // A pointer cast gives null on a mismatch instead of throwing, so each test falls through to
    // the next. Whatever matches none, even an exception that is no ErroreStampa, ends as
    // ProblemaStampa.
    if (const auto *incerta = dynamic_cast<const StampaIncerta *>(&guasto))
        return incerta->annullata() ? EsitoStampa::AnnullataForseInUscita
                                    : EsitoStampa::ForseInUscita;
    if (dynamic_cast<const ErroreFoglioPiccolo *>(&guasto))
        return EsitoStampa::FoglioPiccolo;
    if (dynamic_cast<const StampaAnnullata *>(&guasto))
        return EsitoStampa::Annullata;
    return EsitoStampa::ProblemaStampa;
}

} // namespace

bool fontAmmesso(const std::string &nome)
{
    // The whole name is compared, case included: "courier" and "Courier New Bold" are both
    // refused.
    return std::find(kFontAmmessi.begin(), kFontAmmessi.end(), nome) != kFontAmmessi.end();
}

std::string FontDellaScheda(ServizioStampante &stampante)
{
    // Asked once, before the names: StampantePredefinita rereads its list at each FontCount, and
    // the indexes below must refer to a single reading.
    const int16_t numeroFont = stampante.FontCount();
    for (int16_t n = 0; n < numeroFont; ++n) {
        std::string nome = stampante.Fonts(n);
        // The printer's order decides, not that of kFontAmmessi: a list of "Arial", "Courier New",
        // "Courier" gives "Courier New".
        if (fontAmmesso(nome))
            return nome;
    }
    return {};
}

EsitoStampa StampaScheda(ServizioStampante &stampante, const SchedaDaStampare &scheda,
                         const Modulo1 &impostazioni, std::string *motivo)
{
    PagineDocumento pagine;
    pagine.push_back(std::make_unique<PaginaScheda>(scheda, impostazioni));
    return StampaDocumento(stampante, pagine, motivo);
}

EsitoStampa StampaDocumento(ServizioStampante &stampante, const PagineDocumento &pagine,
                            std::string *motivo)
{
    try {
        const std::string font = FontDellaScheda(stampante);
        // No page has been drawn yet, so this return needs no KillDoc.
        if (font.empty())
            return EsitoStampa::FontMancante;
        stampante.SetFontName(font);
        for (std::size_t n = 0; n < pagine.size(); ++n) {
            // Only between two pages: three pages call it twice, and EndDoc closes the last, so no
            // empty page trails the document.
            if (n > 0)
                stampante.NewPage();
            pagine[n]->disegna(stampante, font);
        }
        stampante.EndDoc();
        return EsitoStampa::Stampata;
    } catch (const std::exception &e) {
        // Whatever the printer managed so far must not come out as a page of its own.
        try {
            // A failure while abandoning is swallowed, so that the first error still decides the
            // outcome and nothing escapes.
            stampante.KillDoc();
        } catch (const std::exception &) { }
        // Other exceptions carry no printer's reason and leave the caller's string as it was, as
        // does a successful print; pass it in empty to tell the cases apart.
        if (const auto *guasto = dynamic_cast<const ErroreStampa *>(&e); guasto && motivo)
            *motivo = guasto->motivo();
        return esitoDelGuasto(e);
    }
}

const char *messaggioEsito(EsitoStampa esito)
{
    switch (esito) {
    case EsitoStampa::Stampata:
        return "";
    case EsitoStampa::FontMancante:
        return kMessaggioFontMancante;
    case EsitoStampa::ProblemaStampa:
        return kMessaggioProblema;
    case EsitoStampa::FoglioPiccolo:
        return kMessaggioFoglioPiccolo;
    case EsitoStampa::Annullata:
        return "";
    case EsitoStampa::ForseInUscita:
        return kMessaggioForseInUscita;
    case EsitoStampa::AnnullataForseInUscita:
        return kMessaggioAnnullataForseInUscita;
    }
    // Reached only by a value outside the enumeration, since every outcome has its case.
    return "";
}

std::string testoDelGuasto(EsitoStampa esito, const std::string &motivo)
{
    const std::string messaggio = messaggioEsito(esito);
    if (motivo.empty())
        return messaggio;
    const bool incerta
        = esito == EsitoStampa::ForseInUscita || esito == EsitoStampa::AnnullataForseInUscita;
    // With the reason "carta finita", ProblemaStampa gives just that, while ForseInUscita gives it
    // followed by a space and the warning that the sheet may still come out.
    return incerta ? motivo + " " + messaggio : motivo;
}

std::string messaggioFinestra(EsitoStampa esito, const std::string &motivo)
{
    // The whole reason must equal this constant; with any other, the window shows the outcome's
    // message and drops the reason.
    if (motivo == kMotivoServerMuto)
        return testoDelGuasto(esito, motivo);
    return messaggioEsito(esito);
}

} // namespace vorteno
