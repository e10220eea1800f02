// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cornice.h"
#include "FontLeggibile.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"
#include "ServizioStampante.h"

#include <memory>
#include <optional>
#include <string>

namespace vorteno {

// The page of a sheet for high readability, for its pupil or as its key, in the font already
// chosen (a type made for readers with dyslexia): large type, left-aligned, generous spacing;
// the adapted sheet's 20 items in two columns, "×" and "=", a drawn line for each product to
// find and a box for each factor (on the key, the answers written in them); the times table
// framed in a band below the items when the recipe asks for it; the footer and the code line.
void StampaPaginaAltaLeggibilita(ServizioStampante &stampante, const SchedaClasse &scheda,
                                 bool soluzioni);

// The fonts of a document with pages for high readability, from one reading of the printer's
// list: the sheet's own (as FontDellaScheda gives it) and the high-readability type
// (sceltaFontLeggibile, with the system's sans-serif as the stand-in; the sheet's own when
// even that is missing).
struct FontPagine
{
    std::string scheda;
    FontLeggibile leggibile;
};
FontPagine FontDellePagine(ServizioStampante &stampante);

// The fonts of one document's high-readability pages, read from the printer for the first of
// them; the pages of a document share one, so the list is read once.
class FontAltaLeggibilita
{
public:
    const FontPagine &di(ServizioStampante &stampante);

private:
    std::optional<FontPagine> m_font;
};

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

// The times table on a page of its own, for a sheet whose page has no room for it: its title,
// the table and the sheet's code line, in the high-readability type.
class PaginaTavolaPitagorica final : public PittorePagina
{
public:
    PaginaTavolaPitagorica(const SchedaClasse &scheda, std::shared_ptr<FontAltaLeggibilita> font);

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    const SchedaClasse &m_scheda;
    std::shared_ptr<FontAltaLeggibilita> m_font;
};

// After the heading of an adapted sheet's block of compact keys, which holds its items only.
inline constexpr const char *kMarcaAltaLeggibilita = ", alta leggibilità";

// The name line, instruction and footer of every high-readability page.
extern const Cornice kCorniceAltaLeggibilita;

// What the teacher is told when the type is a stand-in: which packages to install and what the
// pages are printed in meanwhile. Empty for a type made for it.
std::string avvisoFontLeggibile(const FontLeggibile &font);

// The 10 x 10 multiplication table with its headings, framed, with its top-left corner at
// (x, y) twips, and the room it takes.
void StampaTavolaPitagorica(ServizioStampante &stampante, float x, float y);
float larghezzaTavolaPitagorica();
float altezzaTavolaPitagorica();

// Where things go on the page, twips from the printable area's corner, for the tests that
// measure it.
struct GeometriaAltaLeggibilita
{
    float x;     // left edge of every line of text
    float yNome; // name line, then the instruction
    float yConsegna;
    float yVoci;            // top of the first row of items
    float passoRiga;        // from one row of items to the next
    float traBande;         // more between the two bands of exercises
    float xColonne[2];      // left edge of each column of exercises
    float larghezzaCasella; // the box of a factor to find
    float altezzaCasella;
    float lunghezzaRisposta; // the line of a product to find
    float yTavola;           // top of the times table's band
    float yPiede[4];         // objective, audience, level, code line
    float puntiTesto;        // name line, instruction and items
    float puntiPiede;
    float puntiTavola;
};
extern const GeometriaAltaLeggibilita kGeometriaAltaLeggibilita;

} // namespace vorteno
