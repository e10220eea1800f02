// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "Modulo1.h"
#include "SorgenteCasuale.h"

namespace vorteno {

// Fills the five item grids with a new sheet of 12 x 10 items for the level and computation kind
// in the settings, reseeding the source first. Only the generator's own fields and the settings'
// SpazioA/B/P are written; Scheda, the counts and everything else stay as they are.
// The product range must hold at least one product of two factors 0..19, as every level does.
void GeneraScheda(DatiScheda &dati, Modulo1 &impostazioni, SorgenteCasuale &sorgente,
                  float seme = secondiDallaMezzanotte());
// The same for the production source, drawing without virtual calls.
void GeneraScheda(DatiScheda &dati, Modulo1 &impostazioni, SorgentePcg &sorgente,
                  float seme = secondiDallaMezzanotte());

} // namespace vorteno
