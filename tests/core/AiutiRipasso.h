// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The review tests' own reading of a sheet, worked out from the rules rather than taken from the
// code under test: which items a page shows and in what order, each item's numbers and kind, and
// the facts a recipe may draw.

#include "AiutiGeneratore.h"
#include "DatiScheda.h"
#include "MazzoFatti.h"
#include "Modulo1.h"
#include "RicettaScheda.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vorteno::prova {

using Coppia = std::pair<int, int>; // a fact, smaller factor first

inline Coppia coppia(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

// The pupils' page: exercises 1..esercizi, operations 1..operazioni, worked exercise after
// exercise; the adapted page shows the first four exercises' first five operations.
inline std::vector<std::pair<int, int>> ordineDiLavoro(const RicettaScheda &r)
{
    const int esercizi = r.altaLeggibilita ? 4 : r.esercizi;
    const int operazioni = r.altaLeggibilita ? 5 : r.operazioni;
    std::vector<std::pair<int, int>> ordine;
    for (int i = 1; i <= esercizi; ++i)
        for (int j = 1; j <= operazioni; ++j)
            ordine.emplace_back(i, j);
    return ordine;
}

struct VoceLetta
{
    int a = 0;
    int b = 0;
    int p = 0;
    int tipo = 0;
    Coppia fatto;
};

inline VoceLetta voceLetta(const DatiScheda &d, std::pair<int, int> posto)
{
    const auto i = static_cast<std::size_t>(posto.first);
    const auto j = static_cast<std::size_t>(posto.second);
    VoceLetta v;
    v.a = std::stoi(d.TestoA[i][j]);
    v.b = std::stoi(d.TestoB[i][j]);
    v.p = std::stoi(d.TestoP[i][j]);
    v.tipo = tipoDaTesto(d.TestoAlunni[i][j]);
    v.fatto = coppia(v.a, v.b);
    return v;
}

// The facts of the page, each once, in the order met.
inline std::vector<Coppia> fattiDellaPagina(const DatiScheda &d, const RicettaScheda &r)
{
    std::vector<Coppia> fatti;
    for (const auto &posto : ordineDiLavoro(r)) {
        const Coppia f = voceLetta(d, posto).fatto;
        if (std::find(fatti.begin(), fatti.end(), f) == fatti.end())
            fatti.push_back(f);
    }
    return fatti;
}

// The facts a recipe draws: its tables times 1..10, or its level's products over factors 0..19
// (without a factor 1 when asked).
inline std::set<Coppia> fattiDellaRicetta(const RicettaScheda &r)
{
    std::set<Coppia> fatti;
    if (r.fonte == FonteScheda::Tabelline) {
        for (int t = 1; t <= 10; ++t)
            if (r.tabelline & (1u << (t - 1)))
                for (int s = 1; s <= 10; ++s)
                    fatti.insert(coppia(t, s));
        return fatti;
    }
    const PresetLivello &livello = kLivelli[r.livello - 1];
    for (int a = 0; a < 20; ++a)
        for (int b = a; b < 20; ++b)
            if (a * b >= livello.ProdMin && a * b <= livello.ProdMax && !(r.senzaPerUno && a == 1))
                fatti.insert({a, b});
    return fatti;
}

// The kinds an item of the recipe may be: product, first or second factor.
inline bool tipoDelCalcolo(int calcolo, int tipo)
{
    switch (calcolo) {
    case 0:
        return tipo == TrovaProdotto;
    case 1:
        return tipo == TrovaPrimoFattore || tipo == TrovaSecondoFattore;
    default:
        return tipo >= TrovaProdotto && tipo <= TrovaSecondoFattore;
    }
}

} // namespace vorteno::prova
