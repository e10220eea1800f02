// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <vector>

namespace vorteno {

// Where the squares of a column sheet go: the grid over the page's body, the blocks of the
// operations in it, and the rows and columns within a block, all in whole squares.

// The body the grid covers, twips from the printable area's corner, between the instruction
// and the footer of the page.
inline constexpr double kCorpoColonnaX = 1000;
inline constexpr double kCorpoColonnaY = 2000;
inline constexpr double kCorpoColonnaLarghezza = 10000;
inline constexpr double kCorpoColonnaAltezza = 13000;

inline constexpr int kMassimoPerScheda = 12;
inline constexpr int kQuadrettiTraBlocchi = 2; // free squares at least, between two blocks

struct FormatoCifre
{
    int primo;   // digits of the first factor
    int secondo; // of the second
};
FormatoCifre formatoCifre(CifreColonna cifre);

double latoQuadrettoMm(QuadrettiColonna quadretti);
double latoQuadrettoTwip(QuadrettiColonna quadretti);

// One operation's block. Rows from its top: the column letters, one carry row per digit of the
// second factor that gives a partial product (that of the units nearest the first factor), the
// first factor with "x" in the square to its right, the second with "="; then, for two or more
// such digits, the carries of the sum, one row per partial product and the result; for one the
// result only. With the zero in the second factor, its 0 gives no row: the next digit's partial
// product takes the next row, one more place to the left. Columns from its left: the widest
// product's, units last, then the signs' column; then, with the check by nines beside the
// operation, a free column and the cross's four. With the cross under the operation (where that
// lets more operations fit), a free half row under the result and the cross's four rows, its
// right arm ending at the signs' column.
struct FormaBlocco
{
    int cifreA = 2;
    int cifreB = 1;
    bool provaDelNove = false;
    bool zero = false; // one digit of the second factor, not its first, is 0
    bool croceSotto = false;

    int colonneCifre() const { return cifreA + cifreB; }
    int colonne() const { return colonneCifre() + 1 + (provaDelNove && !croceSotto ? 5 : 0); }
    int righe() const { return rigaRisultato() + 1 + (provaDelNove && croceSotto ? 4 : 0); }

    // Column, from the block's left, of digit k (k = 0 the units) and of the signs.
    int colonna(int k) const { return colonneCifre() - 1 - k; }
    int colonnaSegni() const { return colonneCifre(); }

    // The partial products, one a digit of the second factor but its 0.
    int parziali() const { return cifreB - (zero ? 1 : 0); }

    static constexpr int rigaLettere() { return 0; }
    int rigaRiporti(int r) const { return parziali() - r; } // of partial product r, from 0
    int rigaPrimo() const { return parziali() + 1; }
    int rigaSecondo() const { return parziali() + 2; }
    bool conSomma() const { return parziali() > 1; }
    int rigaRiportiSomma() const { return parziali() + 3; }
    int rigaParziale(int r) const { return parziali() + 4 + r; }
    int rigaRisultato() const { return conSomma() ? parziali() + 4 + parziali() : parziali() + 3; }

    // The cross's centre: the top-left corner of square (colonnaCroce, rigaCroce). Its arms
    // reach one square and a half each way; the first factor's number goes in the square above
    // and left of the centre, the second's above right, their product's below left, the
    // result's below right.
    int colonnaCroce() const { return croceSotto ? colonneCifre() - 1 : colonneCifre() + 3; }
    int rigaCroce() const { return righe() - 2; }

    // Columns of the first factor that can take a carry; columns of the sum that can.
    bool riportoPossibile(int k) const { return k >= 1 && k < cifreA; }
    bool riportoSommaPossibile(int k) const { return conSomma() && k >= 2 && k < colonneCifre(); }
};

FormaBlocco formaBlocco(const RicettaColonna &ricetta);

struct Quadretto
{
    int colonna;
    int riga;
};

struct DisposizioneColonna
{
    double lato = 0; // of a square, twips
    int colonne = 0; // squares of the grid across the body
    int righe = 0;   // and down it
    FormaBlocco forma;
    std::vector<Quadretto> blocchi; // the top-left square of each operation's block, in order
};

// How many blocks the grid holds, at most kMassimoPerScheda: without the zero in the second
// factor, or with the recipe's choice.
int operazioniCheStanno(CifreColonna cifre, QuadrettiColonna quadretti, bool provaDelNove);
int operazioniCheStanno(const RicettaColonna &ricetta);

// The grid and the blocks of the recipe's operations, in rows from the top: as many blocks a row
// as leave the widest free squares between the blocks both across and down (on a tie, more a
// row), the squares left over spread between and around them.
DisposizioneColonna disponiColonna(const RicettaColonna &ricetta);

} // namespace vorteno
