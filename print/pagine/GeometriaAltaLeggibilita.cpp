// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeometriaAltaLeggibilita.h"

#include <algorithm>

namespace vorteno {

namespace {

constexpr float kTwipPerMm = 1440 / 25.4f;

} // namespace

// Items 16 pt with rows 14 mm apart: more than 1.5 times the type, and over 12 mm of room above
// each answer line; boxes of 14 x 12 mm, lines of 30 mm. Footer 10 pt at 15 pt pitch. The times
// table has a page of its own: the items leave no room for it at a size that reads.
constexpr GeometriaAltaLeggibilita kGeometriaAltaLeggibilita = {
    .x = 1000,
    .yNome = 1000,
    .yConsegna = 1600,
    .yVoci = 2600,
    .passoRiga = 800,
    .traBande = 300,
    .xColonne = {1000, 6100},
    .larghezzaCasella = 14 * kTwipPerMm,
    .altezzaCasella = 12 * kTwipPerMm,
    .lunghezzaRisposta = 30 * kTwipPerMm,
    .yPiede = {14600, 14900, 15200, 15500},
    .puntiTesto = 16,
    .puntiPiede = 10,
    .puntiTavola = 22,
    .xNomeDa = 4600,
    .xNomeA = 10600,
    .sottoNome = 480,
};

namespace {
constexpr Tratto kTrattoNome = {0.75f, 1, false};
} // namespace

void lineaNomeAltaLeggibilita(ServizioStampante &s, int vociPunteggio)
{
    const GeometriaAltaLeggibilita &g = kGeometriaAltaLeggibilita;
    const float fine = std::min(g.xNomeA, finePrimaRiga(kCorniceAltaLeggibilita, vociPunteggio));
    s.Line(g.xNomeDa, g.yNome + g.sottoNome, fine, g.yNome + g.sottoNome, kTrattoNome);
}

namespace {

// The frame at this layout's own places: its type, larger, for the header.
constexpr Cornice kCornice = {
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yNome,
     kGeometriaAltaLeggibilita.puntiTesto},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yConsegna,
     kGeometriaAltaLeggibilita.puntiTesto},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[0],
     kGeometriaAltaLeggibilita.puntiPiede},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[1],
     kGeometriaAltaLeggibilita.puntiPiede},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[2],
     kGeometriaAltaLeggibilita.puntiPiede},
    {kGeometriaAltaLeggibilita.x, kGeometriaAltaLeggibilita.yPiede[3],
     kGeometriaAltaLeggibilita.puntiPiede},
};

} // namespace

const Cornice kCorniceAltaLeggibilita = kCornice;

} // namespace vorteno
