// SPDX-License-Identifier: GPL-3.0-or-later
#include "MazzoFatti.h"

#include "DatiScheda.h"

#include <algorithm>

namespace vorteno {

namespace {
// Fills a fixed array with unordered factor pairs, either table by table, where aggiungi drops
// pairs already held, or by scanning a product range, where the loops meet each pair once.
constexpr int kFattoreLimite = 20; // factors are 0..19
} // namespace

void MazzoFatti::aggiungi(int a, int b)
{
    const Fatto fatto {static_cast<int8_t>(std::min(a, b)), static_cast<int8_t>(std::max(a, b))};
    const auto presenti = fatti();
    // 7 x 6 of the 7 table is the 6 table's 6 x 7.
    if (std::find(presenti.begin(), presenti.end(), fatto) == presenti.end())
        m_fatti[m_quanti++] = fatto;
}

MazzoFatti MazzoFatti::daTabelline(MascheraTabelline tabelline)
{
    MazzoFatti mazzo;
    for (int t = 1; t <= kTabellaMassima; ++t)
        if (tabelline & (1u << (t - 1)))
            for (int s = 1; s <= kSecondoFattoreMassimo; ++s)
                mazzo.aggiungi(t, s);
    return mazzo;
}

MazzoFatti MazzoFatti::daIntervallo(int prodMin, int prodMax, bool senzaUno)
{
    MazzoFatti mazzo;
    // Starting b at a puts the smaller factor first and rules out duplicates without a search. The
    // widest range gives 20 x 21 / 2 = 210 pairs, exactly kFattiMassimi.
    for (int a = 0; a < kFattoreLimite; ++a)
        for (int b = a; b < kFattoreLimite; ++b)
            if (a * b >= prodMin && a * b <= prodMax && !(senzaUno && (a == 1 || b == 1)))
                mazzo.m_fatti[mazzo.m_quanti++] = {static_cast<int8_t>(a), static_cast<int8_t>(b)};
    return mazzo;
}

int MazzoFatti::coppieOrdinate() const
{
    int coppie = 0;
    // 6 x 7 counts twice, 7 x 7 once.
    for (const Fatto &f : fatti())
        coppie += f.minore == f.maggiore ? 1 : 2;
    return coppie;
}

bool MazzoFatti::piccolo() const
{
    return quanti() < kOperazioni;
}

} // namespace vorteno
