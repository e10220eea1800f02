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

const char *spazioPer(int n)
{
    return n < 10 ? " " : "";
}

void scriviNumero(std::string &out, const std::string &spazio, int n)
{
    char cifre[8];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, n).ptr;
    out.assign(spazio);
    out.append(cifre, fine);
}

} // namespace

void GeneraScheda(DatiScheda &d, Modulo1 &m, SorgenteCasuale &sorgente, float seme)
{
    d.Scarto = 0;
    sorgente.semina(seme);
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            do {
                d.FattoreA = parteIntera(kFattoreLimite, sorgente.prossimo());
                d.FattoreB = parteIntera(kFattoreLimite, sorgente.prossimo());
                d.Prodotto = static_cast<int16_t>(d.FattoreA * d.FattoreB);
            } while (d.Prodotto > m.ProdMax || d.Prodotto < m.ProdMin);

            m.SpazioA = spazioPer(d.FattoreA);
            m.SpazioB = spazioPer(d.FattoreB);
            m.SpazioP = spazioPer(d.Prodotto);

            scriviNumero(d.TestoA[i][j], m.SpazioA, d.FattoreA);
            scriviNumero(d.TestoB[i][j], m.SpazioB, d.FattoreB);
            scriviNumero(d.TestoP[i][j], m.SpazioP, d.Prodotto);

            d.Tipo = static_cast<int16_t>(m.OpMin + parteIntera(m.OpMax - m.OpMin, sorgente.prossimo()));
            componiTesti(d.Tipo, d.TestoA[i][j], d.TestoB[i][j], d.TestoP[i][j], d.TestoAlunni[i][j],
                         d.TestoDocenti[i][j]);
        }
    }
}

} // namespace vorteno
