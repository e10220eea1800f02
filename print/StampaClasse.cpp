// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaClasse.h"

#include "PaginaBianca.h"
#include "PaginaTavolaPitagorica.h"
#include "PittoriScheda.h"
#include "StampanteImmagine.h"
#include "StampantePdf.h"

#include <algorithm>
#include <exception>
#include <span>

namespace vorteno {

std::unique_ptr<const PittorePagina> paginaAlunni(const SchedaClasse &scheda)
{
    return pittoriDi(scheda.ricetta.fonte).pagina(scheda, false, {});
}

std::unique_ptr<const PittorePagina> paginaSoluzioni(const SchedaClasse &scheda)
{
    return pittoriDi(scheda.ricetta.fonte).pagina(scheda, true, {});
}

// A set's sheets are all of one kind: the first one's painters lay out the compact keys.
std::size_t soluzioniInUnaPagina(std::span<const SchedaClasse> schede)
{
    if (schede.empty())
        return 0;
    return pittoriDi(schede.front().ricetta.fonte).soluzioniInUnaPagina(schede);
}

std::unique_ptr<const PittorePagina> paginaSoluzioniCompatte(std::span<const SchedaClasse> schede)
{
    return pittoriDi(schede.empty() ? FonteScheda::Livello : schede.front().ricetta.fonte)
        .soluzioniCompatte(schede);
}

PagineDocumento pagineClasse(const std::vector<SchedaClasse> &serie, Soluzioni soluzioni,
                             bool fronteRetro)
{
    PagineDocumento pagine;
    aggiungiPagineClasse(pagine, serie, soluzioni, fronteRetro);
    return pagine;
}

void aggiungiPagineClasse(PagineDocumento &pagine, const std::vector<SchedaClasse> &serie,
                          Soluzioni soluzioni, bool fronteRetro)
{
    // The high-readability pages of a document share the reading of its fonts.
    const auto font = std::make_shared<FontAltaLeggibilita>();
    // On both sides, what starts now starts on a front: after an odd count of pages, a back.
    const auto suUnFronte = [&pagine, fronteRetro] {
        if (fronteRetro && pagine.size() % 2 == 1)
            pagine.push_back(std::make_unique<PaginaBianca>());
    };
    for (const SchedaClasse &s : serie) {
        suUnFronte();
        pagine.push_back(pittoriDi(s.ricetta.fonte).pagina(s, false, font));
        // An adapted sheet leaves no room for the times table at a size that reads: it comes
        // right after (on the back, on both sides).
        if (s.ricetta.altaLeggibilita && s.ricetta.tavolaPitagorica)
            pagine.push_back(std::make_unique<PaginaTavolaPitagorica>(s, font));
    }
    if (soluzioni != Soluzioni::Nessuna)
        suUnFronte();
    if (soluzioni == Soluzioni::PaginaPerScheda) {
        for (const SchedaClasse &s : serie)
            pagine.push_back(pittoriDi(s.ricetta.fonte).pagina(s, true, font));
    } else if (soluzioni == Soluzioni::Compatte) {
        const std::span<const SchedaClasse> tutte(serie);
        std::size_t k = 0;
        while (k < tutte.size()) {
            const std::size_t n = soluzioniInUnaPagina(tutte.subspan(k));
            pagine.push_back(paginaSoluzioniCompatte(tutte.subspan(k, n)));
            k += n;
        }
    }
}

EsitoStampa StampaClasse(ServizioStampante &stampante, const std::vector<SchedaClasse> &serie,
                         Soluzioni soluzioni, std::string *motivo)
{
    // The list of pages is a temporary that lives until StampaDocumento returns, and serie must
    // stay unchanged for as long, since the pages refer to it.
    return StampaDocumento(stampante, pagineClasse(serie, soluzioni), motivo);
}

QImage anteprimaPagina(const PittorePagina &pagina, double puntiPerPollice)
{
    StampanteImmagine immagine(puntiPerPollice, formatoFoglioA4());
    try {
        // The font is chosen by the function that StampaDocumento uses, so the same font list
        // gives the same choice in preview and print.
        const std::string font = FontDellaScheda(immagine);
        if (!font.empty()) {
            immagine.SetFontName(font);
            pagina.disegna(immagine, font);
        } else {
            immagine.NewPage(); // just the sheet
        }
        immagine.EndDoc();
    } catch (const std::exception &) {
        // No KillDoc is needed here: the image printer is local and its unfinished pages go with
        // it.
        return {};
    }
    // Only the first page is shown, even if the painter made more. The image is returned by value,
    // so it outlives the local printer.
    return immagine.pagine().empty() ? QImage() : immagine.pagine().front();
}

QImage anteprimaPaginaAlunni(const SchedaClasse &scheda, double puntiPerPollice)
{
    return anteprimaPagina(*paginaAlunni(scheda), puntiPerPollice);
}

} // namespace vorteno
