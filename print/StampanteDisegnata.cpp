// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampanteDisegnata.h"

#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorteno {

// Turns the printer operations into drawing calls: it keeps the font, size, grey and position,
// checks the values that could not be drawn, and hands the work to the subclass through disegna,
// traccia and paginaNuova. The font list is loaded at first need and reread by FontCount, so
// numbers for Fonts hold only until the next count. SetFontName must come before the first Print,
// which draws in the family last set. Refused values raise ErroreStampa and leave the state as it
// was.
const std::vector<VoceFont> &StampanteDisegnata::elenco()
{
    if (!m_elenco) {
        try {
            m_elenco = fontStampabili();
        } catch (const ErroreFont &e) {
            throw ErroreStampa(e.what());
        }
    }
    return *m_elenco;
}

int16_t StampanteDisegnata::FontCount()
{
    // The list is read afresh for each document, so a font installed meanwhile is seen.
    m_elenco.reset();
    const std::size_t n = elenco().size();
    // The count is 16-bit, so a longer list is reported as 32767 fonts; SetFontName still searches
    // all of it.
    return static_cast<int16_t>(std::min<std::size_t>(n, std::numeric_limits<int16_t>::max()));
}

std::string StampanteDisegnata::Fonts(int16_t n)
{
    const auto &voci = elenco();
    // The sign is tested first, since a negative n would become a huge index once cast.
    if (n < 0 || static_cast<std::size_t>(n) >= voci.size())
        throw ErroreStampa("font numero " + std::to_string(n) + " inesistente");
    return voci[static_cast<std::size_t>(n)].nome;
}

void StampanteDisegnata::SetFontName(const std::string &nome)
{
    const auto &voci = elenco();
    const auto voce
        = std::find_if(voci.begin(), voci.end(), [&](const VoceFont &v) { return v.nome == nome; });
    if (voce == voci.end())
        throw ErroreStampa("font non disponibile: " + nome);
    // Callers choose by the listed name, but drawing needs the family that goes with it.
    m_famiglia = voce->famiglia;
}

void StampanteDisegnata::SetFontSize(float punti)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too; the other
    // range checks here do the same.
    if (!(punti > 0))
        throw ErroreStampa("dimensione del carattere non valida");
    m_punti = punti;
}

void StampanteDisegnata::SetCurrentX(float twip)
{
    m_x = twip;
}

void StampanteDisegnata::SetCurrentY(float twip)
{
    m_y = twip;
}

void StampanteDisegnata::SetForeColor(float nero)
{
    if (!(nero >= 0 && nero <= 1))
        throw ErroreStampa("colore del testo non valido");
    m_nero = nero;
}

void StampanteDisegnata::Print(const std::string &testo, bool aCapo)
{
    // The drawing itself tells how far to move. From (100, 200), a text 500 wide with a line
    // distance of 240 leaves the position at (600, 200), or at (0, 440) with aCapo.
    const Misure m = disegna(m_famiglia, m_punti, m_x, m_y, testo);
    if (aCapo) {
        m_x = 0;
        m_y += static_cast<float>(m.interlinea);
    } else {
        m_x += static_cast<float>(m.larghezza);
    }
}

void StampanteDisegnata::Line(float x1, float y1, float x2, float y2, const Tratto &tratto)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        throw ErroreStampa("estremi della linea non validi");
    // An infinite width passes the first test, hence the second.
    if (!(tratto.punti > 0) || !std::isfinite(tratto.punti))
        throw ErroreStampa("spessore della linea non valido");
    if (!(tratto.nero >= 0 && tratto.nero <= 1))
        throw ErroreStampa("grigio della linea non valido");
    traccia(x1, y1, x2, y2, tratto);
}

QColor coloreDelNero(float nero)
{
    // Colour components run from 0 for black to 1 for white, the reverse of nero: 0.6 gives 0.4.
    const float chiaro = 1 - nero;
    return QColor::fromRgbF(chiaro, chiaro, chiaro);
}

QPen pennaDelTratto(const Tratto &tratto, double unitaPerPunto)
{
    QPen p(coloreDelNero(tratto.nero));
    const double larghezza = tratto.punti * unitaPerPunto;
    p.setWidthF(larghezza);
    // A flat cap stops at the end point; Qt's default square cap would lengthen the line and every
    // dash.
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    // The unit cancels out: a 0.5 point line gets dashes of 4 pen widths and gaps of 3 on any
    // device. The width must not be zero, which Line has already checked for its own calls.
    if (tratto.tratteggiato) {
        // Qt measures dashes in pen widths.
        p.setDashPattern({kTrattinoPunti * unitaPerPunto / larghezza,
                          kSpazioTrattinoPunti * unitaPerPunto / larghezza});
    }
    return p;
}

void StampanteDisegnata::NewPage()
{
    // The position is reset only after the subclass has made the page, so a failure there leaves
    // it unchanged.
    paginaNuova();
    m_x = 0;
    m_y = 0;
}

} // namespace vorteno
