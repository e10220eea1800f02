// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "NumeroDecimale.h"
#include "RicettaScheda.h"
#include "SorgenteCasuale.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorteno {

// One item of a sheet times 10, 100, 1000: a number times a power of ten, in the order drawn,
// with the place of the number the pupil finds.
struct VocePerDieci
{
    NumeroDecimale numero; // the factor that is not the power of ten, without trailing zeros
    int esponente = 1;     // the other factor is 10^esponente: 1, 2 or 3
    bool potenzaPrima = false;
    std::int16_t tipo = 1; // TrovaProdotto, TrovaPrimoFattore, TrovaSecondoFattore as written

    NumeroDecimale potenza() const { return {potenzaDiDieci(esponente), 0}; }
    NumeroDecimale prodotto() const { return senzaZeriFinali(per(numero, potenza())); }
};

using VociPerDieci = std::array<std::array<VocePerDieci, kOperazioni>, kEsercizi>;

inline constexpr std::uint8_t kPerDieciTutti = 0b111;
inline constexpr std::int64_t kProdottoMassimoPerDieci = 999999;

// Whether the choices make a sheet, and if not why, in the windows' Italian: at least one of
// 10, 100 and 1000, and enough different numbers for every exercise.
std::string motivoPerDieciNonValida(const RicettaPerDieci &ricetta);

// The 12 x 10 items from the source as it is given, for the computation kind k of the start
// window's list (0 product, 1 factor, 2 either): for each item the power among the chosen ones,
// the number, the order of the two factors, then the kind, as the level draw gives it. Within
// an exercise no two numbers are the same digits with the comma moved (3,5 and 35 and 350), so
// no answer there is another's with a moved comma either, and no product exceeds 999 999.
VociPerDieci generaPerDieci(SorgenteCasuale &sorgente, const RicettaPerDieci &ricetta,
                            std::int16_t calcolo);

// The pupils' and the teachers' text of an item: "3,5 × 100 = .", ". × 100 = 350",
// "3,5 × . = 350", and for the teachers the number found in parentheses in its place:
// "3,5 × 100 = (350)".
std::string testoAlunniPerDieci(const VocePerDieci &voce);
std::string testoDocentiPerDieci(const VocePerDieci &voce);

// The item grids (TestoA, TestoB, TestoP with the numbers as written, the pupils' and the
// teachers' texts) of the items, and the last item's kind and factors where they fit.
void scriviPerDieci(DatiScheda &dati, const VociPerDieci &voci);

// The level of the sheet, as the footer's "Livello di difficoltà " goes on: "Numeri decimali,
// per 10, 100 e 1000".
std::string testoRicettaPerDieci(const RicettaPerDieci &ricetta);

// The powers of a list as a teacher types it, "10,100,1000", "100" or "10, 1000": each of 10,
// 100 and 1000 at most once, blanks around them; nothing for anything else.
std::optional<std::uint8_t> leggiPotenze(std::string_view testo);

inline constexpr const char *kVocePerDieci = "Per 10, 100, 1000";
inline constexpr const char *kVoceNumeriInteri = "Numeri interi";
inline constexpr const char *kVoceNumeriDecimali = "Numeri decimali";
inline constexpr const char *kObiettivoPerDieci = "Saper moltiplicare i numeri per 10, 100 e 1000";
inline constexpr const char *kMotivoPerDieciVuoto = "Scegliere almeno uno tra 10, 100 e 1000.";

} // namespace vorteno
