// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServizioStampante.h"

#include <memory>
#include <string>
#include <vector>

namespace vorteno {

// What is on one page: one painter per layout. A new layout is a painter of its own, in a file
// of its own with its table of positions beside it:
// - disegna draws the whole page through the printer service and nothing else: positions in
//   twips from the printable area's corner, in the font the document chose, whose name it is
//   given (StampaDocumento sets it; a layout of another type sets its own and checks it),
//   sizes as it likes;
// - it neither begins nor ends a page or the document: StampaDocumento does, for a list of
//   pages;
// - the name line, the instruction, the footer lines and a class set's code line are drawn
//   with Cornice.h, at the places of the layout's own Cornice table;
// - a painter refers to the sheet it draws and lives no longer than it; it may be drawn any
//   number of times (the preview, then the print).
class PittorePagina
{
public:
    virtual ~PittorePagina() = default;
    virtual void disegna(ServizioStampante &stampante, const std::string &font) const = 0;
};

// The pages of one document, in order.
using PagineDocumento = std::vector<std::unique_ptr<const PittorePagina>>;

} // namespace vorteno
