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

// The operations of a column sheet, drawn from the source as it is given: factors of exactly
// the recipe's digits, each pair that meets its rule on carries equally likely, no pair twice.
// No digit of the second factor is 0 or 1: every recipe has enough operations without them.
// With a comma, a factor that takes one has one or two decimal places (as likely, where its
// digits allow two and leave one before the comma) and does not end in 0.
std::vector<OperazioneColonna> generaColonna(SorgenteCasuale &sorgente,
                                             const RicettaColonna &ricetta);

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
};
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
