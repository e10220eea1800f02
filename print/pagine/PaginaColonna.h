// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FontPagine.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <memory>
#include <string>

namespace vorteno {

// A column sheet's page: the pupils' one (header, the squared grid over the body, a block of
// squares per operation, footer) or its key (the same with every square filled). A sheet for
// high readability has its first operations only (kOperazioniColonnaLeggibili at most) in 1 cm
// squares, digits of 16 points, all in the high-readability type at that layout's places.
class PaginaColonna final : public PittorePagina
{
public:
    PaginaColonna(const SchedaClasse &scheda, bool soluzioni,
                  std::shared_ptr<FontAltaLeggibilita> font = {});

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    void disegnaNelFont(ServizioStampante &stampante, const std::string &font) const;

    const SchedaClasse &m_scheda;
    bool m_soluzioni;
    std::shared_ptr<FontAltaLeggibilita> m_font;
};

inline constexpr int kOperazioniColonnaLeggibili = 4;
inline constexpr float kPuntiCifreLeggibili = 16;

// The column recipe a high-readability page is laid out by: 1 cm squares, no more operations
// than it allows and fit.
RicettaColonna colonnaLeggibile(const RicettaColonna &ricetta);

} // namespace vorteno
