// SPDX-License-Identifier: GPL-3.0-or-later
#include "AdattaPagina.h"

#include "ErroreStampa.h"

#include <algorithm>

namespace vorteno {

// Takes the tighter of the two sides and never enlarges: 12000 x 15000 twips on an area of 10800 x
// 15000 gives 0.9, on 9000 x 15000 it would be 0.75 and raises.
double scalaPerArea(double larghezza, double altezza, double areaLarghezza, double areaAltezza)
{
    if (!(areaLarghezza > 0) || !(areaAltezza > 0))
        throw ErroreFoglioPiccolo("nessuna area stampabile");
    double scala = 1;
    if (larghezza > areaLarghezza)
        scala = areaLarghezza / larghezza;
    if (altezza > areaAltezza)
        scala = std::min(scala, areaAltezza / altezza);
    if (scala < kScalaMinima)
        throw ErroreFoglioPiccolo("il foglio della stampante è troppo piccolo per la pagina");
    return scala;
}

} // namespace vorteno
