// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraScheda.h"

#include "TestiOperazione.h"

#include <charconv>

namespace vorteno {

namespace {

constexpr int kFattoreLimite = 20; // factors are 0..19

// The whole part of scale x r. The product is exact in double, so r < 1 keeps it below scale.
int16_t parteIntera(int scala, float r)
{
    return static_cast<int16_t>(static_cast<double>(scala) * static_cast<double>(r));
}

// ProdMin <= p <= ProdMax as one unsigned comparison: whether a try is kept is a coin toss, and
// one unpredictable branch costs half of two.
bool nellIntervallo(int p, int minimo, int massimo)
{
    return static_cast<unsigned>(p - minimo) <= static_cast<unsigned>(massimo - minimo);
}

std::string_view spazioPer(int n)
{
    return n < 10 ? " " : "";
}

// The number text: its leading blank, then its digits.
void scriviNumero(std::string &out, std::string_view spazio, int n)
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

template<typename Sorgente> void genera(DatiScheda &d, Modulo1 &m, Sorgente &sorgente, float seme)
{
    d.Scarto = 0;
    sorgente.semina(seme);
    // The blanks of the item being made; only the last item's are kept in the settings, as
    // nothing reads them in between.
    std::string_view spazioA, spazioB, spazioP;
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            do {
                d.FattoreA = parteIntera(kFattoreLimite, sorgente.prossimo());
                d.FattoreB = parteIntera(kFattoreLimite, sorgente.prossimo());
                d.Prodotto = static_cast<int16_t>(d.FattoreA * d.FattoreB);
            } while (!nellIntervallo(d.Prodotto, m.ProdMin, m.ProdMax));

            spazioA = spazioPer(d.FattoreA);
            spazioB = spazioPer(d.FattoreB);
            spazioP = spazioPer(d.Prodotto);

            scriviNumero(d.TestoA[i][j], spazioA, d.FattoreA);
            scriviNumero(d.TestoB[i][j], spazioB, d.FattoreB);
            scriviNumero(d.TestoP[i][j], spazioP, d.Prodotto);

            d.Tipo = static_cast<int16_t>(m.OpMin
                                          + parteIntera(m.OpMax - m.OpMin, sorgente.prossimo()));
            componiTesti(d.Tipo, d.TestoA[i][j], d.TestoB[i][j], d.TestoP[i][j],
                         d.TestoAlunni[i][j], d.TestoDocenti[i][j]);
        }
    }
    m.SpazioA = spazioA;
    m.SpazioB = spazioB;
    m.SpazioP = spazioP;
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
