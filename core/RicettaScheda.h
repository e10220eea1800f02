// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace vorteno {

// Where the items of a sheet come from: a level's product range, chosen times tables, or
// multiplications written out in columns on squared paper.
enum class FonteScheda : std::uint8_t {
    Livello,
    Tabelline,
    Colonna,
    PerDieci,
};

// Column multiplications: the digits of the first and the second factor.
enum class CifreColonna : std::uint8_t {
    DuePerUno,
    TrePerUno,
    QuattroPerUno,
    DuePerDue,
    TrePerDue,
    TrePerTre,
};

// Which operations a column sheet takes: none with a carry, each with a carry, some of each, or
// (for a second factor of two or three digits) carries in adding the partial products up only.
// What counts as a carry depends on the sheet's draw (generaColonna).
enum class RiportiColonna : std::uint8_t {
    Senza,
    Con,
    Misti,
    Somma,
};

// The side of the squares of the paper: 10, 5 or 4 mm.
enum class QuadrettiColonna : std::uint8_t {
    Dieci,
    Cinque,
    Quattro,
};

// Where column multiplications have a decimal comma: nowhere, in the first factor (one or two
// decimal places), or in both.
enum class VirgolaColonna : std::uint8_t {
    Nessuna,
    NelPrimo,
    InEntrambi,
};

// What makes a column sheet besides its seed; the count is at most what fits the page.
struct RicettaColonna
{
    CifreColonna cifre = CifreColonna::DuePerUno;
    RiportiColonna riporti = RiportiColonna::Senza;
    QuadrettiColonna quadretti = QuadrettiColonna::Cinque;
    bool provaDelNove = false;
    std::int16_t perScheda = 12; // operations on the sheet, 1..12
    VirgolaColonna virgola = VirgolaColonna::Nessuna;
    // Every second factor with a 0 in one place other than its first (20, 305, 470).
    bool zeroNelMoltiplicatore = false;

    bool operator==(const RicettaColonna &) const = default;
};

// Multiplying by 10, 100 and 1000: whole numbers 1..999, or numbers with one or two decimal
// places from 0,1 to 99,99, each times one of the chosen powers of ten.
struct RicettaPerDieci
{
    bool decimali = false;
    std::uint8_t per = 0b111; // bit 0 for 10, bit 1 for 100, bit 2 for 1000

    bool operator==(const RicettaPerDieci &) const = default;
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
    bool senzaPerUno = false;     // no fact with a factor 1, with FonteScheda::Livello
    std::int16_t esercizi = 12;   // 4, 8 or 12
    std::int16_t operazioni = 10; // 5 or 10
    RicettaColonna colonna;       // with FonteScheda::Colonna
    RicettaPerDieci perDieci;     // with FonteScheda::PerDieci
    // Pages for pupils who read with difficulty, and a times table beside the items.
    bool altaLeggibilita = false;
    bool tavolaPitagorica = false;
    // Of the deterministic source. Its low bits number the sheet within its set (from 0), the
    // rest tell the set apart; how many bits it may use depends on the source (kBitSeme).
    std::uint64_t seme = 0;

    bool operator==(const RicettaScheda &) const = default;
};

inline constexpr std::uint8_t kVersioneCorrente = 0; // sheets of a level or of tables
// Column multiplications: the first draw, kept for its codes, and the one new sheets get.
inline constexpr std::uint8_t kVersioneColonnaPrima = 1;
inline constexpr std::uint8_t kVersioneColonna = 4;
// Sheets of a level in a class set: facts with a factor 1 left out on request.
inline constexpr std::uint8_t kVersioneLivello = 5;
inline constexpr std::uint8_t kVersionePerDieci = 6; // times 10, 100, 1000

// Sheets of one set: at most this many, numbered by the low bits of their seeds.
inline constexpr int kCopieMassime = 40;
inline constexpr int kBitNumeroScheda = 6; // 2^6 >= kCopieMassime
inline constexpr int kCopieIniziali = 25;

// Seed bits a code has room for, by source, in the versions new sheets get: a table mask and a
// column recipe take more than a level. The first versions of levels and columns had
// more (kBitSemeLivelloPrima, kBitSemeColonnaPrima).
inline constexpr int kBitSemeLivello = 31;
inline constexpr int kBitSemeTabelline = 25;
inline constexpr int kBitSemeColonna = 25;
inline constexpr int kBitSemePerDieci = 33;
inline constexpr int kBitSemeLivelloPrima = 33;
inline constexpr int kBitSemeColonnaPrima = 28;

constexpr int bitSeme(FonteScheda fonte)
{
    switch (fonte) {
    case FonteScheda::Livello:
        return kBitSemeLivello;
    case FonteScheda::Tabelline:
        return kBitSemeTabelline;
    case FonteScheda::Colonna:
        return kBitSemeColonna;
    case FonteScheda::PerDieci:
        return kBitSemePerDieci;
    }
    return kBitSemeTabelline;
}

inline constexpr std::uint16_t kTabellineTutte = 0x3ff; // tables 1..10

} // namespace vorteno
