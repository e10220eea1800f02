// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedaAdattata.h"

#include <charconv>
#include <string_view>

namespace vorteno {

namespace {

// Turns a grid's number text back into an int. from_chars skips no blanks, so the leading one of a
// single digit has to go first: " 7" gives 7. A text with no digits leaves n at 0.
int numero(std::string_view testo)
{
    while (!testo.empty() && testo.front() == ' ')
        testo.remove_prefix(1);
    int n = 0;
    std::from_chars(testo.data(), testo.data() + testo.size(), n);
    return n;
}

// The grids keep the kind only in the pupils' text: the kind whose text it is.
TipoOperazione tipoDellaVoce(const DatiScheda &d, std::size_t i, std::size_t j)
{
    std::string alunni, docenti;
    // Rebuilds both texts for each kind and takes the first kind that matches the pupils' and the
    // teachers' cell alike. A cell that matches none, an empty one included, falls through to
    // TrovaProdotto.
    for (const TipoOperazione tipo : {TrovaProdotto, TrovaPrimoFattore, TrovaSecondoFattore}) {
        if (componiTesti(tipo, d.TestoA[i][j], d.TestoB[i][j], d.TestoP[i][j], alunni, docenti)
            && alunni == d.TestoAlunni[i][j] && docenti == d.TestoDocenti[i][j])
            return tipo;
    }
    return TrovaProdotto;
}

} // namespace

std::array<VoceAdattata, kVociAdattate> vociAdattate(const DatiScheda &d)
{
    std::array<VoceAdattata, kVociAdattate> voci;
    std::size_t k = 0;
    // The grids are read from index 1 while voci fills from 0, so with five operations an exercise
    // (2, 1) lands in voci[5].
    for (std::size_t i = 1; i <= kEserciziAdattati; ++i) {
        for (std::size_t j = 1; j <= kOperazioniAdattate; ++j) {
            VoceAdattata &v = voci[k++];
            v.i = static_cast<int>(i);
            v.j = static_cast<int>(j);
            v.tipo = tipoDellaVoce(d, i, j);
            v.a = numero(d.TestoA[i][j]);
            v.b = numero(d.TestoB[i][j]);
            v.p = numero(d.TestoP[i][j]);
        }
    }
    return voci;
}

} // namespace vorteno
