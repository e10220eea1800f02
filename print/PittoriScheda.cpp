// SPDX-License-Identifier: GPL-3.0-or-later
#include "PittoriScheda.h"

#include "PaginaAltaLeggibilita.h"
#include "PaginaColonna.h"
#include "PaginaScheda.h"
#include "PaginaSoluzioniColonnaCompatte.h"
#include "PaginaSoluzioniCompatte.h"

#include <algorithm>
#include <stdexcept>

namespace vorteno {

namespace {

// The frame with the four columns of items; a key page says at its top which sheet it solves,
// where a pupils' page asks for the name.
std::unique_ptr<const PittorePagina> paginaDiVoci(const SchedaClasse &scheda, bool soluzioni,
                                                  AdattaVoci adatta)
{
    const GrigliaTesti &testi = soluzioni ? scheda.dati.TestoDocenti : scheda.dati.TestoAlunni;
    return std::make_unique<PaginaScheda>(
        SchedaDaStampare {testi, scheda.ricetta.esercizi, scheda.ricetta.operazioni},
        impostazioniPagina(scheda, soluzioni),
        soluzioni ? rigaSoluzioni(scheda) : rigaCodice(scheda),
        soluzioni ? rigaSoluzioni(scheda) : rigaNome(scheda), adatta,
        soluzioni ? 0 : scheda.ricetta.esercizi * scheda.ricetta.operazioni);
}

// A drill sheet: its page for high readability, or the frame with its items.
std::unique_ptr<const PittorePagina>
paginaEsercizi(const SchedaClasse &scheda, bool soluzioni,
               const std::shared_ptr<FontAltaLeggibilita> &font)
{
    if (scheda.ricetta.altaLeggibilita)
        return std::make_unique<PaginaAltaLeggibilita>(scheda, soluzioni, font);
    return paginaDiVoci(scheda, soluzioni, AdattaVoci::No);
}

// Times 10, 100, 1000: the drill frame, its items' type made smaller where the widest would
// reach the next column.
std::unique_ptr<const PittorePagina> paginaPerDieci(const SchedaClasse &scheda, bool soluzioni,
                                                    const std::shared_ptr<FontAltaLeggibilita> &)
{
    return paginaDiVoci(scheda, soluzioni, AdattaVoci::AllaColonna);
}

std::unique_ptr<const PittorePagina> soluzioniEsercizi(std::span<const SchedaClasse> schede)
{
    return std::make_unique<PaginaSoluzioniCompatte>(schede);
}

std::unique_ptr<const PittorePagina> paginaColonna(const SchedaClasse &scheda, bool soluzioni,
                                                   const std::shared_ptr<FontAltaLeggibilita> &font)
{
    return std::make_unique<PaginaColonna>(scheda, soluzioni, font);
}

std::unique_ptr<const PittorePagina> soluzioniColonna(std::span<const SchedaClasse> schede)
{
    return std::make_unique<PaginaSoluzioniColonnaCompatte>(schede);
}

const PittoriScheda kPittori[] = {
    {FonteScheda::Livello, paginaEsercizi, blocchiInUnaPagina, soluzioniEsercizi},
    {FonteScheda::Tabelline, paginaEsercizi, blocchiInUnaPagina, soluzioniEsercizi},
    {FonteScheda::Colonna, paginaColonna, colonneCompatteInUnaPagina, soluzioniColonna},
    {FonteScheda::PerDieci, paginaPerDieci, blocchiInUnaPagina, soluzioniEsercizi},
};

} // namespace

const PittoriScheda &pittoriDi(FonteScheda tipo)
{
    const auto *riga = std::find_if(std::begin(kPittori), std::end(kPittori),
                                    [&](const PittoriScheda &p) { return p.tipo == tipo; });
    if (riga == std::end(kPittori))
        throw std::logic_error("a kind of sheet without its painters");
    return *riga;
}

} // namespace vorteno
