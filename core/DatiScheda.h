// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorteno {

inline constexpr int kEsercizi = 12;   // exercises of a sheet
inline constexpr int kOperazioni = 10; // operations of an exercise

// A grid of item texts, indexed by exercise 0..30 and operation 0..10; exercises 1..12 and
// operations 1..10 are used.
using GrigliaTesti = std::array<std::array<std::string, 11>, 31>;

// The worksheet window's data. It outlives the window's controls: closing the window keeps it.
struct DatiScheda
{
    // Written by the generator.
    int16_t Tipo = 0;
    int16_t Scarto = 0; // label-index offset of the exercise being previewed
    int16_t FattoreA = 0;
    int16_t FattoreB = 0;
    int16_t Prodotto = 0;
    GrigliaTesti TestoA;
    GrigliaTesti TestoB;
    GrigliaTesti TestoP;
    GrigliaTesti TestoAlunni;
    GrigliaTesti TestoDocenti;

    // Written by the window; printing reads the counts.
    int16_t NumEsercizi = 0;   // 4, 8 or 12
    int16_t NumOperazioni = 0; // 5 or 10
    GrigliaTesti Scheda;       // the texts last previewed
};

} // namespace vorteno
