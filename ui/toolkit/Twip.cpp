// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twip.h"

#include "Descrizione.h"

#include <QGuiApplication>
#include <QScreen>

namespace vorteno::ui {

int twipInPixel(int twip)
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    // Without a screen 96 dpi is assumed, that is 15 twips a pixel.
    return twipInPixel(twip, schermo ? schermo->logicalDotsPerInch() : 96.0);
}

QRect rettangoloInPixel(int x, int y, int larghezza, int altezza)
{
    // Edges are converted, not sizes, so neighbouring controls stay flush.
    const int sinistra = twipInPixel(x);
    const int alto = twipInPixel(y);
    // At 96 dpi, x 10 and width 100 give edges 1 and 7, so 6 pixels, though 100 twips alone round
    // to 7. A neighbour at 110 starts at pixel 7.
    return QRect(sinistra, alto, twipInPixel(x + larghezza) - sinistra,
                 twipInPixel(y + altezza) - alto);
}

QRect rettangoloInPixel(const Rettangolo &r)
{
    return rettangoloInPixel(r.x, r.y, r.larghezza, r.altezza);
}

} // namespace vorteno::ui
