// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tabelline.h"

#include <array>
#include <cstdint>
#include <span>

namespace vorteno {

// One multiplication fact: a x b and b x a are the same fact, kept with minore <= maggiore.
struct Fatto
{
    int8_t minore;
    int8_t maggiore;
    friend bool operator==(const Fatto &, const Fatto &) = default;
};

// The facts a sheet may draw from, in a fixed order (so that a seed always makes the same
// sheet): either the chosen tables, each times 1..10, or a product range over factors 0..19.
class MazzoFatti
{
public:
    static constexpr int kFattiMassimi = 210; // unordered pairs of 0..19

    static MazzoFatti daTabelline(MascheraTabelline tabelline);
    // Products from prodMin to prodMax, both included; without the facts with a factor 1 on
    // request.
    static MazzoFatti daIntervallo(int prodMin, int prodMax, bool senzaUno = false);

    std::span<const Fatto> fatti() const { return {m_fatti.data(), m_quanti}; }
    int quanti() const { return static_cast<int>(m_quanti); }
    bool vuoto() const { return m_quanti == 0; }
    // How many ordered pairs a x b the facts stand for.
    int coppieOrdinate() const;
    // Fewer facts than the operations of an exercise: an exercise cannot do without repeats.
    bool piccolo() const;

private:
    void aggiungi(int a, int b);

    std::array<Fatto, kFattiMassimi> m_fatti {};
    std::size_t m_quanti = 0;
};

} // namespace vorteno
