// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vorteno {

// Where the items of a sheet come from: a level's product range, or chosen times tables.
enum class FonteScheda : std::uint8_t {
    Livello,
    Tabelline,
};

// Everything that makes one sheet of a class set, and nothing more: the same recipe always makes
// the same sheet, item by item. A sheet's code is this recipe written in ten characters.
struct RicettaScheda
{
    // Which draw makes the sheet. A code keeps it, so that a later program still draws old codes'
    // sheets the way they were drawn.
    std::uint8_t versione = 0;
    std::int16_t calcolo = 0; // position in the start window's list: 0 product, 1 factor, 2 either
    FonteScheda fonte = FonteScheda::Livello;
    std::int16_t livello = 1; // 1..4, with FonteScheda::Livello
    std::uint16_t tabelline
        = 0; // bit t - 1 for the table of t = 1..10, with FonteScheda::Tabelline
    bool senzaRipetizioni = false;
    std::int16_t esercizi = 12;   // 4, 8 or 12
    std::int16_t operazioni = 10; // 5 or 10
    // Of the deterministic source. Its low bits number the sheet within its set (from 0), the
    // rest tell the set apart; how many bits it may use depends on the source (kBitSeme).
    std::uint64_t seme = 0;

    bool operator==(const RicettaScheda &) const = default;
};

inline constexpr std::uint8_t kVersioneCorrente = 0;

// Sheets of one set: at most this many, numbered by the low bits of their seeds.
inline constexpr int kCopieMassime = 40;
inline constexpr int kBitNumeroScheda = 6; // 2^6 >= kCopieMassime
inline constexpr int kCopieIniziali = 25;

// Seed bits a code has room for, by source: a table mask takes eight bits more than a level.
inline constexpr int kBitSemeLivello = 33;
inline constexpr int kBitSemeTabelline = 25;

constexpr int bitSeme(FonteScheda fonte)
{
    return fonte == FonteScheda::Livello ? kBitSemeLivello : kBitSemeTabelline;
}

inline constexpr std::uint16_t kTabellineTutte = 0x3ff; // tables 1..10

} // namespace vorteno
