// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vorteno {

// What the teacher chose for the sheets of a set, in the class window or on a command line (or a
// line of a plan): the kind, then only what she chose; the rest is the kind's default.
struct Scelte
{
    FonteScheda fonte = FonteScheda::Livello;
    std::uint64_t seme = 0; // of the set's first sheet (semeNuovaSerie)

    // Sheets of a level or of tables.
    std::optional<std::int16_t> calcolo;
    std::optional<std::int16_t> livello;
    std::optional<std::uint16_t> tabelline;
    std::optional<bool> senzaRipetizioni;
    std::optional<bool> senzaPerUno; // of a level
    std::optional<std::int16_t> esercizi;
    std::optional<std::int16_t> operazioni;

    // Column multiplications.
    std::optional<CifreColonna> cifre;
    std::optional<RiportiColonna> riporti;
    std::optional<QuadrettiColonna> quadretti;
    std::optional<bool> provaDelNove;
    std::optional<bool> zeroNelMoltiplicatore;
    // As many as wanted, fewer when fewer fit; without it, every one that fits.
    std::optional<int> perScheda;
    std::optional<VirgolaColonna> virgola;

    // Times 10, 100, 1000 (and the computation, exercises and operations above).
    std::optional<bool> decimaliPerDieci;
    std::optional<std::uint8_t> perDieci; // bit 0 for 10, bit 1 for 100, bit 2 for 1000
};

// A recipe, or why the choices make none.
struct RicettaScelta
{
    std::optional<RicettaScheda> ricetta;
    std::string motivo;
};

// The recipe of the set's first sheet: the kind's new recipe with the choices on it, checked
// (validaRicetta). The one place where choices become a recipe.
RicettaScelta ricettaDaScelte(const Scelte &scelte);

} // namespace vorteno
