// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modulo1.h"

#include <iterator>

namespace vorteno {

// Copies preset rows into the shared settings, which stay untouched when the position is out of
// range: levels count from 1, computation kinds from 0.
void Modulo1::ImpostaLivello(int16_t n)
{
    if (n < 1 || n > static_cast<int16_t>(std::size(kLivelli)))
        return;
    const PresetLivello &p = kLivelli[n - 1];
    ProdMin = p.ProdMin;
    ProdMax = p.ProdMax;
    Livello = p.Livello;
}

void Modulo1::ImpostaCalcolo(int16_t k)
{
    if (k < 0 || k >= static_cast<int16_t>(std::size(kCalcoli)))
        return;
    const PresetCalcolo &p = kCalcoli[k];
    OpMin = p.OpMin;
    OpMax = p.OpMax;
    Consegna = p.Consegna;
    Obiettivo = kObiettivo;
}

Modulo1 &modulo1()
{
    // Built on the first call; later calls return the same object.
    static Modulo1 instance;
    return instance;
}

} // namespace vorteno
