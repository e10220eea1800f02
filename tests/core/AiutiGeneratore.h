// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the generator tests share: a scripted random source, the kind read back from an item's
// text, the chi-squared limit, table masks.

#include "SorgenteCasuale.h"
#include "Tabelline.h"
#include "TestiOperazione.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace vorteno::prova {

// Serves the given values in order, then repeats the tail; records every seed and every draw.
class SorgenteScriptata final : public SorgenteCasuale
{
public:
    SorgenteScriptata(std::vector<float> valori, std::vector<float> coda)
        : m_valori(std::move(valori))
        , m_coda(std::move(coda))
    { }

    void semina(float seme) override { semi.push_back(seme); }
    float prossimo() override
    {
        const std::size_t k = estratti++;
        if (k < m_valori.size())
            return m_valori[k];
        return m_coda[(k - m_valori.size()) % m_coda.size()];
    }

    std::vector<float> semi;
    std::size_t estratti = 0;

private:
    std::vector<float> m_valori;
    std::vector<float> m_coda;
};

// The kind an item was given, read back from its pupils' text.
inline int tipoDaTesto(const std::string &alunni)
{
    if (alunni.size() > 1 && alunni[1] == '.')
        return TrovaPrimoFattore;
    if (alunni.size() > 6 && alunni[6] == '.')
        return TrovaSecondoFattore;
    return TrovaProdotto;
}

// Upper tail of chi-squared at p ~ 1e-4 (Wilson-Hilferty).
inline double sogliaChiQuadro(int gradi)
{
    const double z = 3.719;
    const double k = 2.0 / (9.0 * gradi);
    return gradi * std::pow(1.0 - k + z * std::sqrt(k), 3);
}

// The mask of the listed tables.
inline MascheraTabelline tabelle(std::initializer_list<int> elenco)
{
    MascheraTabelline m = 0;
    for (int t : elenco)
        m |= MascheraTabelline(1u << (t - 1));
    return m;
}

} // namespace vorteno::prova
