// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoltiplicazioneColonna.h"

namespace vorteno {

// Works a multiplication out as it is done by hand, then judges its carries. risolviColonna takes
// the factors apart with cifre and cifra, makes one partial product for each digit of b, adds
// these up column by column and keeps the carries of both stages. The queries and the two rispetta
// functions read that solution without changing it, so it has to be filled first.
int cifre(int n)
{
    int k = 1;
    for (; n >= 10; n /= 10)
        ++k;
    return k;
}

int cifra(int n, int k)
{
    // A column past the last digit gives 0, as n has run down to 0 by then: cifra(47, 5) is 0. The
    // sum in risolviColonna relies on it.
    for (; k > 0; --k)
        n /= 10;
    return n % 10;
}

SoluzioneColonna risolviColonna(int a, int b, int decimaliA, int decimaliB)
{
    SoluzioneColonna s;
    s.a = a;
    s.b = b;
    s.decimaliA = decimaliA;
    s.decimaliB = decimaliB;
    s.cifreA = cifre(a);
    s.cifreB = cifre(b);
    s.risultato = a * b;
    for (int j = 0; j < s.cifreB; ++j) {
        ProdottoParziale &p = s.parziali[static_cast<std::size_t>(j)];
        const int d = cifra(b, j);
        p.valore = a * d;
        p.spostamento = j;
        int riporto = 0;
        for (int i = 0; i < s.cifreA; ++i) {
            // In 47 x 6 the units give 42, so riporti[1] is 4. The tens then give 24 + 4 = 28, and
            // the 2 left after the loop is not stored.
            if (i > 0)
                p.riporti[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(riporto);
            riporto = (cifra(a, i) * d + riporto) / 10;
        }
    }
    if (s.cifreB > 1) {
        int riporto = 0;
        // 47 x 26 adds 282 and 94 moved by one column: column 1 holds 8 + 4 = 12 and column 2
        // holds 2 + 9 + 1 = 12, so riportiSomma[2] and [3] are both 1.
        for (int k = 0; k < kColonneMassime; ++k) {
            s.riportiSomma[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(riporto);
            int somma = riporto;
            for (int j = 0; j < s.cifreB; ++j) {
                const ProdottoParziale &p = s.parziali[static_cast<std::size_t>(j)];
                if (k >= p.spostamento)
                    somma += cifra(p.valore, k - p.spostamento);
            }
            riporto = somma / 10;
        }
    }
    return s;
}

bool SoluzioneColonna::conRiporto() const
{
    for (int j = 0; j < cifreB; ++j)
        for (const std::int8_t r : parziali[static_cast<std::size_t>(j)].riporti)
            if (r != 0)
                return true;
    return false;
}

bool SoluzioneColonna::riportoNellaSomma() const
{
    for (const std::int8_t r : riportiSomma)
        if (r != 0)
            return true;
    return false;
}

bool SoluzioneColonna::senzaRiporto() const
{
    // Incoming carries need no test: the first carry of a row can only come from a product of ten
    // or more.
    for (int j = 0; j < cifreB; ++j)
        for (int i = 0; i < cifreA; ++i)
            if (cifra(a, i) * cifra(b, j) >= 10)
                return false;
    for (const std::int8_t r : riportiSomma)
        if (r != 0)
            return false;
    return true;
}

bool rispettaRiporti(const SoluzioneColonna &s, RiportiColonna riporti)
{
    switch (riporti) {
    case RiportiColonna::Senza:
        return !s.conRiporto() && !s.riportoNellaSomma();
    case RiportiColonna::Con:
        return s.conRiporto() || s.riportoNellaSomma();
    case RiportiColonna::Misti:
        return true;
    case RiportiColonna::Somma:
        return !s.conRiporto() && s.riportoNellaSomma();
    }
    return false;
}

bool rispettaRiportiPrima(const SoluzioneColonna &s, RiportiColonna riporti)
{
    switch (riporti) {
    case RiportiColonna::Senza:
        // 40 x 3 fits neither this case nor Con: 4 x 3 reaches ten, but as the leading product it
        // carries nothing.
        return s.senzaRiporto();
    case RiportiColonna::Con:
        return s.conRiporto();
    case RiportiColonna::Misti:
        return true;
    case RiportiColonna::Somma:
        break;
    }
    return false;
}

} // namespace vorteno
