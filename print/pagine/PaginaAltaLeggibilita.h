// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FontPagine.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"
#include "ServizioStampante.h"

#include <memory>
#include <string>

namespace vorteno {

// The page of a sheet for high readability, for its pupil or as its key, in the font already
// chosen (a type made for readers with dyslexia): large type, left-aligned, generous spacing;
// the adapted sheet's 20 items in two columns, "×" and "=", a drawn line for each product to
// find and a box for each factor (on the key, the answers written in them); the footer and the
// code line. The "×" is set as tall as the digits of the face `font` (the printer's current one).
void StampaPaginaAltaLeggibilita(ServizioStampante &stampante, const SchedaClasse &scheda,
                                 bool soluzioni, const std::string &font);

// The page for high readability as a page of a document: drawn in the high-readability type,
// the document's own font chosen again after it.
class PaginaAltaLeggibilita final : public PittorePagina
{
public:
    // Without `font`, the page reads the printer's fonts for itself.
    PaginaAltaLeggibilita(const SchedaClasse &scheda, bool soluzioni,
                          std::shared_ptr<FontAltaLeggibilita> font = {});

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    const SchedaClasse &m_scheda;
    bool m_soluzioni;
    std::shared_ptr<FontAltaLeggibilita> m_font;
};

} // namespace vorteno
