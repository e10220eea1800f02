// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FontLeggibile.h"
#include "ServizioStampante.h"

#include <optional>
#include <string>

namespace vorteno {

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

// What the teacher is told when the type is a stand-in: which packages to install and what the
// pages are printed in meanwhile. Empty for a type made for it.
std::string avvisoFontLeggibile(const FontLeggibile &font);

} // namespace vorteno
