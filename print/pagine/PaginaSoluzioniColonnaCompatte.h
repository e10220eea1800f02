// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <span>

namespace vorteno {

// One page of compact keys of column sheets (no more than schedeColonnaPerPagina): each sheet's
// heading line, then its filled blocks without the grid.
class PaginaSoluzioniColonnaCompatte final : public PittorePagina
{
public:
    explicit PaginaSoluzioniColonnaCompatte(std::span<const SchedaClasse> schede);

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    std::span<const SchedaClasse> m_schede;
};
int schedeColonnaPerPagina(const RicettaColonna &ricetta);
// How many of the sheets from the first on take one page of compact keys (at least one): the
// block of a sheet for high readability holds only the operations of its page.
std::size_t colonneCompatteInUnaPagina(std::span<const SchedaClasse> schede);

// The compact keys' squares: where a sheet's blocks begin below its heading at y `inizio`, how
// tall its part of the page is.
double latoCompatto();
double altezzaColonnaCompatta(const RicettaColonna &ricetta);

} // namespace vorteno
