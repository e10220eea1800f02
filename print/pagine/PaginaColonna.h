// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <memory>
#include <span>
#include <string>

namespace vorteno {

// Where a digit's ink lies in its face, in ems: the pages centre each digit in its square by
// it, whichever of the page's fonts the printer has.
struct MisureCifre
{
    double ascesa = 0.8325; // from the text's top to its baseline
    double centro = 0.332;  // from the baseline up to the middle of the digits' ink
    double larghezza = 0.6; // advance of a glyph of the fixed-pitch face
};

// The measures of the installed face drawn for a page font ("Courier", "Courier New"); those of
// a Courier-metric face when it cannot be had.
MisureCifre misureCifre(const std::string &font);

class FontAltaLeggibilita;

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
