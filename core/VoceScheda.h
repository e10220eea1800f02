// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The part of making an item that every draw of a sheet shares: once the factors are chosen, the
// blanks, the number texts, the kind and the two item texts. Internal to the generators.

#include "DatiScheda.h"
#include "TestiOperazione.h"

#include <charconv>
#include <string>
#include <string_view>

namespace vorteno::voce {

// The whole part of scale x r. The product is exact in double, so r < 1 keeps it below scale.
inline int16_t parteIntera(int scala, float r)
{
    return static_cast<int16_t>(static_cast<double>(scala) * static_cast<double>(r));
}

inline std::string_view spazioPer(int n)
{
    return n < 10 ? " " : "";
}

// The number text: its leading blank, then its digits.
inline void scriviNumero(std::string &out, std::string_view spazio, int n)
{
    if (n < 100) { // every factor and every product of the levels: two places
        const char testo[2] = {spazio.empty() ? static_cast<char>('0' + n / 10) : ' ',
                               static_cast<char>('0' + n % 10)};
        assegnaTesto(out, std::string_view(testo, 2));
        return;
    }
    char testo[8];
    const std::size_t lunghezza = spazio.copy(testo, 1);
    const auto fine = std::to_chars(testo + lunghezza, testo + sizeof testo, n).ptr;
    assegnaTesto(out, std::string_view(testo, static_cast<std::size_t>(fine - testo)));
}

// The blanks of the item being made; the generators keep only the last item's in the settings,
// as nothing reads them in between.
struct Spazi
{
    std::string_view a, b, p;
};

// Item (i, j) from d.FattoreA, d.FattoreB and d.Prodotto: number texts, then the kind drawn
// from OpMin..OpMax - 1 with one value of the source (also when only one kind is possible),
// then the texts of that kind.
template<typename Sorgente>
inline void completa(DatiScheda &d, int16_t opMin, int16_t opMax, Sorgente &sorgente, int i, int j,
                     Spazi &spazi)
{
    spazi.a = spazioPer(d.FattoreA);
    spazi.b = spazioPer(d.FattoreB);
    spazi.p = spazioPer(d.Prodotto);

    scriviNumero(d.TestoA[i][j], spazi.a, d.FattoreA);
    scriviNumero(d.TestoB[i][j], spazi.b, d.FattoreB);
    scriviNumero(d.TestoP[i][j], spazi.p, d.Prodotto);

    d.Tipo = static_cast<int16_t>(opMin + parteIntera(opMax - opMin, sorgente.prossimo()));
    componiTesti(d.Tipo, d.TestoA[i][j], d.TestoB[i][j], d.TestoP[i][j], d.TestoAlunni[i][j],
                 d.TestoDocenti[i][j]);
}

} // namespace vorteno::voce
