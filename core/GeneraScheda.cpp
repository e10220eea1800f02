// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraScheda.h"

#include "VoceScheda.h"

namespace vorteno {

namespace {

constexpr int kFattoreLimite = 20; // factors are 0..19

using voce::parteIntera;

// ProdMin <= p <= ProdMax as one unsigned comparison: whether a try is kept is a coin toss, and
// one unpredictable branch costs half of two.
bool nellIntervallo(int p, int minimo, int massimo)
{
    return static_cast<unsigned>(p - minimo) <= static_cast<unsigned>(massimo - minimo);
}

template<typename Sorgente> void genera(DatiScheda &d, Modulo1 &m, Sorgente &sorgente, float seme)
{
    d.Scarto = 0;
    sorgente.semina(seme);
    voce::Spazi spazi;
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            do {
                d.FattoreA = parteIntera(kFattoreLimite, sorgente.prossimo());
                d.FattoreB = parteIntera(kFattoreLimite, sorgente.prossimo());
                d.Prodotto = static_cast<int16_t>(d.FattoreA * d.FattoreB);
            } while (!nellIntervallo(d.Prodotto, m.ProdMin, m.ProdMax));
            voce::completa(d, m.OpMin, m.OpMax, sorgente, i, j, spazi);
        }
    }
    m.SpazioA = spazi.a;
    m.SpazioB = spazi.b;
    m.SpazioP = spazi.p;
}

} // namespace

void GeneraScheda(DatiScheda &dati, Modulo1 &impostazioni, SorgenteCasuale &sorgente, float seme)
{
    genera(dati, impostazioni, sorgente, seme);
}

void GeneraScheda(DatiScheda &dati, Modulo1 &impostazioni, SorgentePcg &sorgente, float seme)
{
    genera(dati, impostazioni, sorgente, seme);
}

} // namespace vorteno
