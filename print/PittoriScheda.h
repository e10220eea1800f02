// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FontPagine.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <memory>
#include <span>

namespace vorteno {

// The painters of one kind of sheet: the print side's row of the table of kinds (TipoScheda),
// PittoriScheda.cpp lists them. The high-readability pages of a document share `font`.
struct PittoriScheda
{
    FonteScheda tipo;
    // The pupils' page of a sheet, or its key.
    std::unique_ptr<const PittorePagina> (*pagina)(
        const SchedaClasse &scheda, bool soluzioni,
        const std::shared_ptr<FontAltaLeggibilita> &font);
    // How many of the sheets from the first on one page of compact keys takes (at least one),
    // and that page.
    std::size_t (*soluzioniInUnaPagina)(std::span<const SchedaClasse> schede);
    std::unique_ptr<const PittorePagina> (*soluzioniCompatte)(std::span<const SchedaClasse> schede);
};

// The painters of the kind; every kind of the table has its row.
const PittoriScheda &pittoriDi(FonteScheda tipo);

} // namespace vorteno
