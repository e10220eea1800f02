// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the column tests share: a number's digits, the written algorithm worked out again from
// the digits, and the rules on carries of both draws, each from its own definition.

#include "MoltiplicazioneColonna.h"

#include <QString>

#include <vector>

namespace vorteno::prova {

inline int dieciAlla(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The digits of n, units first.
inline std::vector<int> cifreDi(int n)
{
    std::vector<int> c;
    do {
        c.push_back(n % 10);
        n /= 10;
    } while (n > 0);
    return c;
}

// What a pupil does, column by column, checked against the solution: each partial product's
// digits from the first factor's digits and the carries written above them, the sum's digits
// from the partial products and its carries. Reports the first disagreement.
inline QString controllaSoluzione(const SoluzioneColonna &s)
{
    const std::vector<int> a = cifreDi(s.a), b = cifreDi(s.b);
    if (s.cifreA != int(a.size()) || s.cifreB != int(b.size()) || s.risultato != s.a * s.b)
        return QStringLiteral("fattori o risultato");
    long somma = 0;
    for (int j = 0; j < s.cifreB; ++j) {
        const ProdottoParziale &p = s.parziali[std::size_t(j)];
        if (p.spostamento != j)
            return QStringLiteral("spostamento %1").arg(j);
        std::vector<int> scritte;
        int riporto = 0;
        for (int i = 0; i < s.cifreA; ++i) {
            if (p.riporti[std::size_t(i)] != riporto)
                return QStringLiteral("riporto %1 del parziale %2").arg(i).arg(j);
            const int t = a[std::size_t(i)] * b[std::size_t(j)] + riporto;
            scritte.push_back(t % 10);
            riporto = t / 10;
        }
        for (; riporto > 0; riporto /= 10)
            scritte.push_back(riporto % 10);
        int valore = 0;
        for (std::size_t k = scritte.size(); k-- > 0;)
            valore = valore * 10 + scritte[k];
        if (p.valore != valore)
            return QStringLiteral("parziale %1").arg(j);
        somma += long(valore) * dieciAlla(j);
    }
    if (somma != s.risultato)
        return QStringLiteral("somma dei parziali");
    if (s.cifreB > 1) {
        int riporto = 0;
        for (int k = 0; k < kColonneMassime; ++k) {
            if (s.riportiSomma[std::size_t(k)] != riporto)
                return QStringLiteral("riporto %1 della somma").arg(k);
            int colonna = riporto;
            for (int j = 0; j < s.cifreB; ++j)
                colonna += k >= j ? cifra(s.parziali[std::size_t(j)].valore, k - j) : 0;
            if (colonna % 10 != cifra(s.risultato, k))
                return QStringLiteral("cifra %1 del risultato").arg(k);
            riporto = colonna / 10;
        }
    }
    const auto ridotto = [](int n) {
        while (n > 9) {
            int somma = 0;
            for (int c : cifreDi(n))
                somma += c;
            n = somma;
        }
        return n == 9 ? 0 : n;
    };
    if (s.novePrimo() != ridotto(s.a) || s.noveSecondo() != ridotto(s.b)
        || s.noveProdotto() != ridotto(ridotto(s.a) * ridotto(s.b))
        || s.noveRisultato() != ridotto(s.risultato) || s.noveProdotto() != s.noveRisultato())
        return QStringLiteral("prova del nove");
    return {};
}

// "Senza riporto" as the first draw took it: no digit's product reaches ten, nor any column's
// sum.
inline bool nessunRiporto(int a, int b)
{
    const std::vector<int> ca = cifreDi(a), cb = cifreDi(b);
    std::vector<int> colonne(ca.size() + cb.size(), 0);
    for (std::size_t j = 0; j < cb.size(); ++j)
        for (std::size_t i = 0; i < ca.size(); ++i) {
            if (ca[i] * cb[j] >= 10)
                return false;
            colonne[i + j] += ca[i] * cb[j];
        }
    for (int c : colonne)
        if (c >= 10)
            return false;
    return true;
}

// "Con riporto" as the first draw took it: some digit of a times a digit of b, except a's last,
// gives a carry to a's next digit.
inline bool qualcheRiporto(int a, int b)
{
    const std::vector<int> ca = cifreDi(a);
    for (int d : cifreDi(b)) {
        int riporto = 0;
        for (std::size_t i = 0; i + 1 < ca.size(); ++i) {
            riporto = (ca[i] * d + riporto) / 10;
            if (riporto > 0)
                return true;
        }
    }
    return false;
}

inline bool rispetta(int a, int b, RiportiColonna r)
{
    switch (r) {
    case RiportiColonna::Senza:
        return nessunRiporto(a, b);
    case RiportiColonna::Con:
        return qualcheRiporto(a, b);
    case RiportiColonna::Misti:
        return true;
    case RiportiColonna::Somma:
        break;
    }
    return false;
}

// What a pupil carries writing a x b out, as sheets are drawn now: into the next digit's column
// within a partial product (what the first factor's last digit gives is written whole), and from
// one column of the sum into the next.
struct Riportati
{
    bool neiParziali = false;
    bool nellaSomma = false;
};

inline Riportati riportati(int a, int b)
{
    const std::vector<int> ca = cifreDi(a), cb = cifreDi(b);
    Riportati r;
    std::vector<std::vector<int>> righe; // the partial products' digits, units first, shifted
    for (std::size_t j = 0; j < cb.size(); ++j) {
        std::vector<int> riga(j, 0);
        int riporto = 0;
        for (std::size_t i = 0; i < ca.size(); ++i) {
            const int t = ca[i] * cb[j] + riporto;
            riga.push_back(t % 10);
            riporto = t / 10;
            r.neiParziali |= riporto > 0 && i + 1 < ca.size();
        }
        riga.push_back(riporto);
        righe.push_back(riga);
    }
    if (righe.size() > 1) {
        int riporto = 0;
        for (std::size_t k = 0; k < ca.size() + cb.size() + 1; ++k) {
            int colonna = riporto;
            for (const std::vector<int> &riga : righe)
                colonna += k < riga.size() ? riga[k] : 0;
            riporto = colonna / 10;
            r.nellaSomma |= riporto > 0;
        }
    }
    return r;
}

inline bool rispettaOra(int a, int b, RiportiColonna regola)
{
    const Riportati r = riportati(a, b);
    switch (regola) {
    case RiportiColonna::Senza:
        return !r.neiParziali && !r.nellaSomma;
    case RiportiColonna::Con:
        return r.neiParziali || r.nellaSomma;
    case RiportiColonna::Misti:
        return true;
    case RiportiColonna::Somma:
        return !r.neiParziali && r.nellaSomma;
    }
    return false;
}

} // namespace vorteno::prova
