// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraSchedaDaMazzo.h"

#include "GeneraScheda.h"
#include "VoceScheda.h"

#include <algorithm>

namespace vorteno {

namespace {

using voce::parteIntera;

// The deal of one sheet: the facts of the current round not yet dealt, and how often each fact
// already stands in the exercise being made.
class Mano
{
public:
    explicit Mano(const MazzoFatti &mazzo)
        : m_quanti(mazzo.quanti())
        , m_piccolo(mazzo.piccolo())
    { }

    void nuovoEsercizio() { std::fill_n(m_volte.begin(), m_quanti, uint8_t(0)); }

    // The index of the next fact: one of the round's remaining facts that the exercise holds
    // least often, all such facts equally likely.
    template<typename Sorgente> int prossimo(Sorgente &sorgente)
    {
        if (m_resto == 0) {
            for (int k = 0; k < m_quanti; ++k)
                m_rimasti[k] = static_cast<uint8_t>(k);
            m_resto = m_quanti;
        }
        // With ten facts or more, some fact of the round is always still missing from the
        // exercise: only facts left over from the previous round can already stand in it, and
        // at most nine do. So the least count is 0 and the scan is needed for small decks only.
        uint8_t minimo = 0;
        if (m_piccolo) {
            minimo = m_volte[m_rimasti[0]];
            for (int k = 1; k < m_resto; ++k)
                minimo = std::min(minimo, m_volte[m_rimasti[k]]);
        }
        int k;
        do
            k = parteIntera(m_resto, sorgente.prossimo());
        while (m_volte[m_rimasti[k]] != minimo);
        const int fatto = m_rimasti[k];
        m_rimasti[k] = m_rimasti[--m_resto];
        ++m_volte[fatto];
        return fatto;
    }

private:
    int m_quanti;
    bool m_piccolo;
    int m_resto = 0;
    std::array<uint8_t, MazzoFatti::kFattiMassimi> m_rimasti {};
    std::array<uint8_t, MazzoFatti::kFattiMassimi> m_volte {};
};

template<typename Sorgente>
bool genera(DatiScheda &d, Modulo1 &m, Sorgente &sorgente, const MazzoFatti &mazzo,
            Ripetizioni ripetizioni, float seme)
{
    if (mazzo.vuoto())
        return false;
    d.Scarto = 0;
    sorgente.semina(seme);
    const auto fatti = mazzo.fatti();
    Mano mano(mazzo);
    voce::Spazi spazi;
    for (int i = 1; i <= kEsercizi; ++i) {
        mano.nuovoEsercizio();
        for (int j = 1; j <= kOperazioni; ++j) {
            const Fatto f = fatti[ripetizioni == Ripetizioni::Evitate
                                      ? mano.prossimo(sorgente)
                                      : parteIntera(mazzo.quanti(), sorgente.prossimo())];
            // Which way round, drawn for every item, also when both factors are equal.
            const bool girato = sorgente.prossimo() >= 0.5f;
            d.FattoreA = girato ? f.maggiore : f.minore;
            d.FattoreB = girato ? f.minore : f.maggiore;
            d.Prodotto = static_cast<int16_t>(d.FattoreA * d.FattoreB);
            voce::completa(d, m.OpMin, m.OpMax, sorgente, i, j, spazi);
        }
    }
    m.SpazioA = spazi.a;
    m.SpazioB = spazi.b;
    m.SpazioP = spazi.p;
    return true;
}

} // namespace

bool GeneraSchedaDaMazzo(DatiScheda &dati, Modulo1 &impostazioni, SorgenteCasuale &sorgente,
                         const MazzoFatti &mazzo, Ripetizioni ripetizioni, float seme)
{
    return genera(dati, impostazioni, sorgente, mazzo, ripetizioni, seme);
}

bool GeneraSchedaDaMazzo(DatiScheda &dati, Modulo1 &impostazioni, SorgentePcg &sorgente,
                         const MazzoFatti &mazzo, Ripetizioni ripetizioni, float seme)
{
    return genera(dati, impostazioni, sorgente, mazzo, ripetizioni, seme);
}

MazzoFatti mazzoDellaRicetta(const RicettaScheda &ricetta)
{
    if (ricetta.fonte == FonteScheda::Tabelline)
        return MazzoFatti::daTabelline(ricetta.tabelline);
    const PresetLivello &livello = kLivelli[ricetta.livello - 1];
    return MazzoFatti::daIntervallo(livello.ProdMin, livello.ProdMax);
}

bool ripeteNegliEsercizi(const RicettaScheda &ricetta)
{
    return ricetta.senzaRipetizioni && mazzoDellaRicetta(ricetta).piccolo();
}

void GeneraSchedaDaRicetta(DatiScheda &dati, Modulo1 &impostazioni, SorgenteCasuale &sorgente,
                           const RicettaScheda &ricetta)
{
    // The seed is the source's own affair: a reproducible source ignores the time of day.
    constexpr float kSeme = 0.0f;
    const Ripetizioni ripetizioni
        = ricetta.senzaRipetizioni ? Ripetizioni::Evitate : Ripetizioni::Ammesse;
    impostazioni.ImpostaCalcolo(ricetta.calcolo);
    if (ricetta.fonte == FonteScheda::Tabelline)
        impostaTabelline(impostazioni, ricetta.tabelline);
    else
        impostazioni.ImpostaLivello(ricetta.livello);
    if (ricetta.fonte == FonteScheda::Livello && ripetizioni == Ripetizioni::Ammesse)
        GeneraScheda(dati, impostazioni, sorgente, kSeme);
    else
        genera(dati, impostazioni, sorgente, mazzoDellaRicetta(ricetta), ripetizioni, kSeme);
}

} // namespace vorteno
