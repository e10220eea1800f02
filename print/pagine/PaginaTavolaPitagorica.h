// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FontPagine.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"
#include "ServizioStampante.h"

#include <memory>
#include <string>

namespace vorteno {

// The times table on a page of its own, for an adapted sheet whose page has no room for it at a
// size that reads: its title, the table across the page's width and the sheet's code line, in
// the high-readability type.
class PaginaTavolaPitagorica final : public PittorePagina
{
public:
    PaginaTavolaPitagorica(const SchedaClasse &scheda, std::shared_ptr<FontAltaLeggibilita> font);

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    const SchedaClasse &m_scheda;
    std::shared_ptr<FontAltaLeggibilita> m_font;
};

// The 10 x 10 multiplication table with its headings, framed, with its top-left corner at
// (x, y) twips, and the room it takes.
void StampaTavolaPitagorica(ServizioStampante &stampante, float x, float y);
float larghezzaTavolaPitagorica();
float altezzaTavolaPitagorica();

} // namespace vorteno
