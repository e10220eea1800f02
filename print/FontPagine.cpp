// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontPagine.h"

#include "StampaScheda.h"

#include <algorithm>
#include <vector>

namespace vorteno {

namespace {

#ifdef _WIN32
constexpr const char *kAvvisoFontLeggibile
    = "Per le schede ad alta leggibilità manca un carattere adatto: installare il carattere "
      "Andika oppure OpenDyslexic (gratuiti), o EasyReading o Biancoenero.";
#else
constexpr const char *kAvvisoFontLeggibile
    = "Per le schede ad alta leggibilità manca un carattere adatto: installare il pacchetto "
      "fonts-sil-andika oppure fonts-opendyslexic.";
#endif

} // namespace

// Reads the printer's names once into nomi and makes both choices from that copy. The first name
// fontAmmesso accepts, in the printer's order, becomes scheda; when none is accepted scheda stays
// empty.
FontPagine FontDellePagine(ServizioStampante &s)
{
    std::vector<std::string> nomi;
    const int16_t quanti = s.FontCount();
    nomi.reserve(static_cast<std::size_t>(std::max<int16_t>(quanti, 0)));
    for (int16_t n = 0; n < quanti; ++n)
        nomi.push_back(s.Fonts(n));
    FontPagine f;
    for (const std::string &nome : nomi) {
        if (fontAmmesso(nome)) {
            f.scheda = nome;
            break;
        }
    }
    f.leggibile = sceltaFontLeggibile(nomi, {});
    if (!f.leggibile.adatto)
        f.leggibile = sceltaFontLeggibile(nomi, famigliaSansSerif());
    if (f.leggibile.nome.empty())
        f.leggibile.nome = f.scheda;
    return f;
}

std::string avvisoFontLeggibile(const FontLeggibile &font)
{
    if (font.adatto)
        return {};
    return std::string(kAvvisoFontLeggibile) + " Intanto sono stampate in " + font.nome + ".";
}

// The first call fixes the answer: later calls return it whatever printer they pass, so one object
// serves one document on one printer.
const FontPagine &FontAltaLeggibilita::di(ServizioStampante &stampante)
{
    if (!m_font)
        m_font = FontDellePagine(stampante);
    return *m_font;
}

} // namespace vorteno
