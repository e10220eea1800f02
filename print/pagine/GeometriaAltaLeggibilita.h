// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cornice.h"
#include "ServizioStampante.h"

namespace vorteno {

// The places of the high-readability layout that its pages share.

// After the heading of an adapted sheet's block of compact keys, which holds its items only.
inline constexpr const char *kMarcaAltaLeggibilita = ", alta leggibilità";

// The name line, instruction and footer of every high-readability page.
extern const Cornice kCorniceAltaLeggibilita;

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
    float yPiede[4];         // objective, audience, level, code line
    float puntiTesto;        // name line, instruction and items
    float puntiPiede;
    float puntiTavola; // the times table on its own page
    // The rule the pupil writes the name on, from past its label to the items' right edge,
    // under the baseline of every type offered.
    float xNomeDa;
    float xNomeA;
    float sottoNome; // below the name line's top
};
extern const GeometriaAltaLeggibilita kGeometriaAltaLeggibilita;

// That rule, on every pupils' page of the layout, ending before the score strip of a page of
// that many items (0: none).
void lineaNomeAltaLeggibilita(ServizioStampante &stampante, int vociPunteggio = 0);

} // namespace vorteno
