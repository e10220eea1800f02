// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisposizioneColonna.h"

#include <algorithm>
#include <array>

namespace vorteno {

namespace {

// Works out, in whole squares, how many operation blocks fit the body of a column sheet and where
// each one starts. Lengths are turned from millimetres to twips and then divided by the square's
// side, so fractions of a square are dropped before any block is counted. The capacity count and
// the placement share the same helpers, which keeps the number accepted for a recipe in step with
// the number placed.
constexpr double kTwipPerMm = 1440 / 25.4;

// Indexed by the value of CifreColonna, which is also what a sheet's code stores: reordering the
// rows would change the operations that existing codes give.
constexpr std::array<FormatoCifre, 6> kFormati = {{
    {2, 1},
    {3, 1},
    {4, 1},
    {2, 2},
    {3, 2},
    {3, 3},
}};

constexpr std::array<double, 3> kLatiMm = {10, 5, 4};

int quadrettiInteri(double lunghezza, double lato)
{
    // A hair of tolerance, so that a length of exactly n squares gives n.
    return static_cast<int>(lunghezza / lato + 1e-9);
}

// Blocks of `misura` squares, `tra` apart, in `spazio` squares.
int quantiNe(int spazio, int misura, int tra)
{
    // n blocks take n * misura + (n - 1) * tra squares, hence the extra gap added to the space: 35
    // squares with blocks of 6 and gaps of 2 give 37 / 8 = 4.
    return spazio < misura ? 0 : (spazio + tra) / (misura + tra);
}

} // namespace

FormatoCifre formatoCifre(CifreColonna cifre)
{
    return kFormati[static_cast<std::size_t>(cifre)];
}

double latoQuadrettoMm(QuadrettiColonna quadretti)
{
    return kLatiMm[static_cast<std::size_t>(quadretti)];
}

double latoQuadrettoTwip(QuadrettiColonna quadretti)
{
    return latoQuadrettoMm(quadretti) * kTwipPerMm;
}

namespace {

int cheStanno(const FormaBlocco &forma, QuadrettiColonna quadretti)
{
    const double lato = latoQuadrettoTwip(quadretti);
    const int perRiga = quantiNe(quadrettiInteri(kCorpoColonnaLarghezza, lato), forma.colonne(),
                                 kQuadrettiTraBlocchi);
    const int righe = quantiNe(quadrettiInteri(kCorpoColonnaAltezza, lato), forma.righe(),
                               kQuadrettiTraBlocchi);
    return std::min(perRiga * righe, kMassimoPerScheda);
}

FormaBlocco forma(const RicettaColonna &r)
{
    const FormatoCifre f = formatoCifre(r.cifre);
    const bool zero = r.zeroNelMoltiplicatore && f.secondo > 1;
    const FormaBlocco accanto {f.primo, f.secondo, r.provaDelNove, zero, false};
    if (!r.provaDelNove)
        return accanto;
    // Under the operation on the large squares, where beside it the cross takes a page's half;
    // elsewhere where that lets more fit.
    const FormaBlocco sotto {f.primo, f.secondo, true, zero, true};
    if (r.quadretti == QuadrettiColonna::Dieci
        || cheStanno(sotto, r.quadretti) > cheStanno(accanto, r.quadretti))
        return sotto;
    return accanto;
}

} // namespace

FormaBlocco formaBlocco(const RicettaColonna &r)
{
    return forma(r);
}

int operazioniCheStanno(CifreColonna cifre, QuadrettiColonna quadretti, bool provaDelNove)
{
    RicettaColonna r;
    r.cifre = cifre;
    r.quadretti = quadretti;
    r.provaDelNove = provaDelNove;
    return operazioniCheStanno(r);
}

int operazioniCheStanno(const RicettaColonna &r)
{
    return cheStanno(forma(r), r.quadretti);
}

DisposizioneColonna disponiColonna(const RicettaColonna &r)
{
    DisposizioneColonna d;
    d.lato = latoQuadrettoTwip(r.quadretti);
    d.colonne = quadrettiInteri(kCorpoColonnaLarghezza, d.lato);
    d.righe = quadrettiInteri(kCorpoColonnaAltezza, d.lato);
    d.forma = formaBlocco(r);
    const int bw = d.forma.colonne();
    const int bh = d.forma.righe();
    const int n = std::clamp<int>(r.perScheda, 0, operazioniCheStanno(r));
    if (n == 0)
        return d;
    // The squares left over go between the blocks and around them alike, as far as whole
    // squares allow; what is left of that, half on each side.
    const auto libere = [](int spazio, int misura, int quanti) {
        return std::max(kQuadrettiTraBlocchi, (spazio - misura * quanti) / (quanti + 1));
    };
    const auto passo = [&libere](int spazio, int misura, int quanti, int &margine) {
        const int tra = libere(spazio, misura, quanti);
        const int usato = misura * quanti + tra * (quanti - 1);
        margine = std::max(0, (spazio - usato) / 2);
        return misura + tra;
    };
    // Rows spread over the page rather than a few crowded bands with empty paper under them.
    const int massimoPerRiga = std::min(quantiNe(d.colonne, bw, kQuadrettiTraBlocchi), n);
    const int righeMassime = quantiNe(d.righe, bh, kQuadrettiTraBlocchi);
    int perRiga = massimoPerRiga;
    int meglio = -1;
    for (int k = massimoPerRiga; k >= 1; --k) {
        const int r = (n + k - 1) / k;
        if (r > righeMassime)
            break;
        const int minimo = std::min(libere(d.colonne, bw, k), libere(d.righe, bh, r));
        if (minimo > meglio) {
            meglio = minimo;
            perRiga = k;
        }
    }
    const int righe = (n + perRiga - 1) / perRiga;
    int margineX = 0;
    int margineY = 0;
    const int passoX = passo(d.colonne, bw, perRiga, margineX);
    const int passoY = passo(d.righe, bh, righe, margineY);
    for (int k = 0; k < n; ++k)
        d.blocchi.push_back({margineX + passoX * (k % perRiga), margineY + passoY * (k / perRiga)});
    return d;
}

} // namespace vorteno
