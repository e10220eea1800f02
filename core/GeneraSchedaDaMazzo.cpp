// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneraSchedaDaMazzo.h"

#include "GeneraScheda.h"
#include "SchedaAdattata.h"
#include "VoceScheda.h"

#include <algorithm>

namespace vorteno {

namespace {

using voce::parteIntera;

// The deal of one sheet: the facts of the current round not yet dealt, and how often each fact
// already stands in each exercise.
class Mano
{
public:
    explicit Mano(const MazzoFatti &mazzo)
        : m_quanti(mazzo.quanti())
        , m_piccolo(mazzo.piccolo())
    { }

    // The index of the next fact for exercise i: one of the round's remaining facts that the
    // exercise holds least often, all such facts equally likely.
    template<typename Sorgente> int prossimo(Sorgente &sorgente, int i)
    {
        if (m_resto == 0) {
            for (int k = 0; k < m_quanti; ++k)
                m_rimasti[k] = static_cast<uint8_t>(k);
            m_resto = m_quanti;
        }
        std::array<uint8_t, MazzoFatti::kFattiMassimi> &volte = m_volte[i - 1];
        // An exercise holds at most nine facts before its last: with ten facts left or more, some
        // fact left is still missing from it, so the least count is 0 and the scan is needed for
        // small decks and the end of a round only.
        uint8_t minimo = 0;
        if (m_piccolo || m_resto < kOperazioni) {
            minimo = volte[m_rimasti[0]];
            for (int k = 1; k < m_resto; ++k)
                minimo = std::min(minimo, volte[m_rimasti[k]]);
        }
        int k;
        do
            k = parteIntera(m_resto, sorgente.prossimo());
        while (volte[m_rimasti[k]] != minimo);
        const int fatto = m_rimasti[k];
        m_rimasti[k] = m_rimasti[--m_resto];
        ++volte[fatto];
        return fatto;
    }

private:
    int m_quanti;
    bool m_piccolo;
    int m_resto = 0;
    std::array<uint8_t, MazzoFatti::kFattiMassimi> m_rimasti {};
    std::array<std::array<uint8_t, MazzoFatti::kFattiMassimi>, kEsercizi> m_volte {};
};

// The order the items are made in: exercise by exercise, or the items an adapted sheet takes
// first (so that a round of the deck covers them before any fact comes again), then the rest
// exercise by exercise; item (12, 10) is made last either way.
enum class Ordine {
    PerEsercizio,
    AdattateIPrime,
};

struct Posto
{
    int i;
    int j;
};

constexpr std::array<Posto, kEsercizi * kOperazioni> postiInOrdine(Ordine ordine)
{
    std::array<Posto, kEsercizi * kOperazioni> posti {};
    std::size_t n = 0;
    const bool adattate = ordine == Ordine::AdattateIPrime;
    if (adattate)
        for (int i = 1; i <= kEserciziAdattati; ++i)
            for (int j = 1; j <= kOperazioniAdattate; ++j)
                posti[n++] = {i, j};
    for (int i = 1; i <= kEsercizi; ++i)
        for (int j = adattate && i <= kEserciziAdattati ? kOperazioniAdattate + 1 : 1;
             j <= kOperazioni; ++j)
            posti[n++] = {i, j};
    return posti;
}

constexpr std::array<std::array<Posto, kEsercizi * kOperazioni>, 2> kPosti
    = {postiInOrdine(Ordine::PerEsercizio), postiInOrdine(Ordine::AdattateIPrime)};
static_assert(kPosti[1].back().i == kEsercizi && kPosti[1].back().j == kOperazioni);

template<typename Sorgente>
bool genera(DatiScheda &d, Modulo1 &m, Sorgente &sorgente, const MazzoFatti &mazzo,
            Ripetizioni ripetizioni, float seme, Ordine ordine = Ordine::PerEsercizio)
{
    if (mazzo.vuoto())
        return false;
    d.Scarto = 0;
    sorgente.semina(seme);
    const auto fatti = mazzo.fatti();
    Mano mano(mazzo);
    voce::Spazi spazi;
    for (const auto &[i, j] : kPosti[static_cast<std::size_t>(ordine)]) {
        const Fatto f = fatti[ripetizioni == Ripetizioni::Evitate
                                  ? mano.prossimo(sorgente, i)
                                  : parteIntera(mazzo.quanti(), sorgente.prossimo())];
        // Which way round, drawn for every item, also when both factors are equal.
        const bool girato = sorgente.prossimo() >= 0.5f;
        d.FattoreA = girato ? f.maggiore : f.minore;
        d.FattoreB = girato ? f.minore : f.maggiore;
        d.Prodotto = static_cast<int16_t>(d.FattoreA * d.FattoreB);
        voce::completa(d, m.OpMin, m.OpMax, sorgente, i, j, spazi);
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
    return MazzoFatti::daIntervallo(livello.ProdMin, livello.ProdMax, ricetta.senzaPerUno);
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
    if (ricetta.versione == kVersioneLivello)
        genera(dati, impostazioni, sorgente, mazzoDellaRicetta(ricetta), ripetizioni, kSeme,
               Ordine::AdattateIPrime);
    else if (ricetta.fonte == FonteScheda::Livello && ripetizioni == Ripetizioni::Ammesse)
        GeneraScheda(dati, impostazioni, sorgente, kSeme);
    else
        genera(dati, impostazioni, sorgente, mazzoDellaRicetta(ricetta), ripetizioni, kSeme);
}

} // namespace vorteno
