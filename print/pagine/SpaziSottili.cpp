// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpaziSottili.h"

#include "NumeroDecimale.h"

#include <algorithm>
#include <string_view>

namespace vorteno {

namespace {

// Prints a text piece by piece between its thin spaces, working out where each piece starts from
// the characters before it. The widths are computed, not asked of the printer, so they hold only
// for faces that advance 0.6 of their size.
constexpr float kTwipPerPunto = 20;
constexpr float kAvanzamentoEm = 0.6f; // of a character of the page's fixed-pitch faces
constexpr float kSpazioSottileEm = 0.2f;

float caratteri(std::string_view t)
{
    return static_cast<float>(
        std::count_if(t.begin(), t.end(), [](char c) { return (c & 0xc0) != 0x80; }));
}

} // namespace

void stampaConSpaziSottili(ServizioStampante &stampante, float x, float y, float punti,
                           const std::string &testo)
{
    const std::string_view sottile = kSpazioSottile;
    std::string_view resto = testo;
    for (;;) {
        const std::size_t k = resto.find(sottile);
        stampante.SetCurrentX(x);
        stampante.SetCurrentY(y);
        // The last piece, or a text without thin spaces, ends the line; the earlier ones leave it
        // open.
        if (k == std::string_view::npos) {
            stampante.Print(std::string(resto), true);
            return;
        }
        const std::string_view pezzo = resto.substr(0, k);
        stampante.Print(std::string(pezzo), false);
        // At 10 points "12" and its gap take (2 * 0.6 + 0.2) * 10 * 20 = 280 twips.
        x += (caratteri(pezzo) * kAvanzamentoEm + kSpazioSottileEm) * punti * kTwipPerPunto;
        resto.remove_prefix(k + sottile.size());
    }
}

} // namespace vorteno
