// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"
#include "SorgenteCasuale.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorteno {

// One operation of a column sheet: first factor times second factor, each written with its
// digits and, with a comma, that many of them after it (a = 375, decimaliA = 2 is 3,75).
struct OperazioneColonna
{
    int a = 0;
    int b = 0;
    int decimaliA = 0;
    int decimaliB = 0;
    bool operator==(const OperazioneColonna &) const = default;
};

// The operations of a column sheet as sheets are drawn now, from the source as it is given:
// factors of exactly the recipe's digits, no digit of the second factor 1, nor 0 but for the one
// "zero nel moltiplicatore" asks for; no pair twice, and at most one first factor made of 0s and
// 1s only (10, 101: little to work out). Each operation is drawn evenly from the pairs that meet
// its rule on carries (rispettaRiporti); "misti" takes 40 to 60 % without any carry, the rest
// with one, in places drawn at random. The recipe must be valid (motivoRicettaColonna).
// With a comma, a factor that takes one has one or two decimal places (as likely, where its
// digits allow two and leave one before the comma) and does not end in 0.
std::vector<OperazioneColonna> generaColonna(SorgenteCasuale &sorgente,
                                             const RicettaColonna &ricetta);

// The first draw of column sheets, which codes of its version still make: each pair drawn evenly
// from all of them (no 0 or 1 in the second factor) and kept when it meets rispettaRiportiPrima;
// never with a comma.
std::vector<OperazioneColonna> generaColonnaPrima(SorgenteCasuale &sorgente,
                                                  const RicettaColonna &ricetta);

// How many operations of a sheet of `n` "misti" come without any carry, at least and at most:
// 40 to 60 %, or the two nearest halves when no whole number lies in between.
struct SenzaNeiMisti
{
    int minimo;
    int massimo;
};
SenzaNeiMisti senzaNeiMisti(int n);

// Why the choices of a column sheet cannot go together, in the windows' words; nullptr when they
// can. Carries only in the sum and a 0 in the second factor ask for more than one of its digits.
const char *motivoRicettaColonna(const RicettaColonna &ricetta);
inline constexpr const char *kMotivoSommaUnaCifra
    = "Il riporto solo nella somma vuole un secondo fattore di 2 o 3 cifre.";
inline constexpr const char *kMotivoZeroUnaCifra
    = "Lo zero nel moltiplicatore vuole un secondo fattore di 2 o 3 cifre.";
inline constexpr const char *kMotivoZeroVirgolaDueCifre
    = "Con lo zero nel moltiplicatore e la virgola in entrambi i fattori il secondo fattore deve "
      "avere 3 cifre.";
inline constexpr const char *kMotivoSommaZeroDueCifre
    = "Con lo zero nel moltiplicatore, il riporto solo nella somma vuole un secondo fattore di 3 "
      "cifre.";

// 0 <= k < n, every value equally likely (n <= 2^24).
std::uint32_t indiceUniforme(SorgenteCasuale &sorgente, std::uint32_t n);

// The choices as the windows and the command line name them.
struct VoceCifre
{
    CifreColonna cifre;
    const char *voce;    // "2 per 1"
    const char *opzione; // "2x1"
};
inline constexpr VoceCifre kVociCifre[] = {
    {CifreColonna::DuePerUno, "2 per 1", "2x1"},     {CifreColonna::TrePerUno, "3 per 1", "3x1"},
    {CifreColonna::QuattroPerUno, "4 per 1", "4x1"}, {CifreColonna::DuePerDue, "2 per 2", "2x2"},
    {CifreColonna::TrePerDue, "3 per 2", "3x2"},     {CifreColonna::TrePerTre, "3 per 3", "3x3"},
};
struct VoceRiporti
{
    RiportiColonna riporti;
    const char *voce;
    const char *opzione;
};
inline constexpr VoceRiporti kVociRiporti[] = {
    {RiportiColonna::Senza, "Senza riporto", "senza"},
    {RiportiColonna::Con, "Con riporto", "con"},
    {RiportiColonna::Misti, "Misti", "misti"},
    {RiportiColonna::Somma, "Riporto solo nella somma", "somma"},
};
inline constexpr const char *kVoceZeroColonna = "Zero nel moltiplicatore";
struct VoceQuadretti
{
    QuadrettiColonna quadretti;
    const char *voce;
    const char *opzione; // millimetres
};
inline constexpr VoceQuadretti kVociQuadretti[] = {
    {QuadrettiColonna::Dieci, "1 cm", "10"},
    {QuadrettiColonna::Cinque, "5 mm", "5"},
    {QuadrettiColonna::Quattro, "4 mm", "4"},
};

inline constexpr const char *kVoceColonna = "Moltiplicazioni in colonna";
inline constexpr const char *kConsegnaColonna = "Esegui le moltiplicazioni in colonna.";
inline constexpr const char *kObiettivoColonna = "Saper eseguire moltiplicazioni in colonna";

// Whether the recipe's comma can be placed: in both factors the second needs two digits, so
// that one stays before the comma. An Italian reason, or nothing.
std::string motivoVirgolaNonValida(const RicettaColonna &ricetta);
inline constexpr const char *kMotivoVirgolaSecondo
    = "Con la virgola in entrambi i fattori il secondo fattore deve avere almeno 2 cifre.";

struct VoceVirgola
{
    VirgolaColonna virgola;
    const char *voce;
    const char *opzione; // of --decimali; none for "Nessuna"
};
inline constexpr VoceVirgola kVociVirgola[] = {
    {VirgolaColonna::Nessuna, "Nessuna", ""},
    {VirgolaColonna::NelPrimo, "Nel primo fattore", "primo"},
    {VirgolaColonna::InEntrambi, "In entrambi", "entrambi"},
};

// The recipe line of the footer: "Moltiplicazioni di 3 cifre per 1 cifra, con riporto".
std::string testoRicettaColonna(const RicettaColonna &ricetta);

} // namespace vorteno
