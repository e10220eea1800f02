// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <array>
#include <cstdint>

namespace vorteno {

// The written algorithm of a multiplication a x b, column by column. Columns are counted from
// the units (0) leftwards; a has at most four digits, b at most three.
inline constexpr int kCifreMassimePrimo = 4;
inline constexpr int kCifreMassimeSecondo = 3;
inline constexpr int kColonneMassime = kCifreMassimePrimo + kCifreMassimeSecondo;

// a times one digit of b. A carry is the tens of a digit's product carried to the next digit of
// a: it is written above a, over the column of that digit (1 .. digits of a - 1). What the last
// digit of a gives is written out whole and is no carry.
struct ProdottoParziale
{
    int valore = 0;                                         // a times the digit, not shifted
    int spostamento = 0;                                    // the digit's column: placeholder zeros
    std::array<std::int8_t, kCifreMassimePrimo> riporti {}; // by column of a; [0] always 0
};

struct SoluzioneColonna
{
    int a = 0;
    int b = 0;
    int cifreA = 0;
    int cifreB = 0;
    // Digits after the comma of each factor; the result has as many as both together, the
    // partial products none (they are written as whole numbers and the comma is put at the end).
    int decimaliA = 0;
    int decimaliB = 0;
    int decimaliRisultato() const { return decimaliA + decimaliB; }
    std::array<ProdottoParziale, kCifreMassimeSecondo> parziali {}; // units digit of b first
    // Carries of adding the partial products up, by column of the result (for two or three
    // digits of b; [0] and [1] always 0).
    std::array<std::int8_t, kColonneMassime> riportiSomma {};
    int risultato = 0;

    // The check by nines: a, b, the product of those two and the result, each reduced to its
    // remainder by nine. The last two agree.
    int novePrimo() const { return a % 9; }
    int noveSecondo() const { return b % 9; }
    int noveProdotto() const { return novePrimo() * noveSecondo() % 9; }
    int noveRisultato() const { return risultato % 9; }

    // Whether some partial product has a carry; whether adding the partial products up has.
    bool conRiporto() const;
    bool riportoNellaSomma() const;
    // Whether no digit's product, nor any column of the sum, reaches ten: what the first draw of
    // column sheets took for "senza riporto", a leading product of ten or more included.
    bool senzaRiporto() const;
};

// Digits of n > 0.
int cifre(int n);

// The digit of n in column k.
int cifra(int n, int k);

// a x b as written on squared paper, for a and b > 0 of at most the digits above, with the
// factors' decimal places. The check by nines works on the digits and ignores the commas.
SoluzioneColonna risolviColonna(int a, int b, int decimaliA = 0, int decimaliB = 0);

// Whether the operation meets the recipe's rule on carries: as sheets are drawn now, "senza" when
// nothing is carried into another column (the leading digit's product written whole is no carry),
// "con" when something is, "somma" when only adding up carries; as the first draw took them,
// with senzaRiporto() for "senza". "Misti" takes any operation.
bool rispettaRiporti(const SoluzioneColonna &soluzione, RiportiColonna riporti);
bool rispettaRiportiPrima(const SoluzioneColonna &soluzione, RiportiColonna riporti);

} // namespace vorteno
