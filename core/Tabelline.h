// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorteno {

struct Modulo1;

// The tables chosen, as a mask: bit t - 1 stands for the t table, t = 1..10.
using MascheraTabelline = std::uint16_t;
inline constexpr int kTabellaMassima = 10;        // tables 1..10
inline constexpr int kSecondoFattoreMassimo = 10; // each table runs over 1..10

// Whether the mask holds only tables 1..10 and at least one of them.
bool tabellineValide(MascheraTabelline tabelline);

// "Tabelline del 6, 7, 8, 9", "Tabellina del 7": the chosen tables in ascending order.
std::string testoTabelline(MascheraTabelline tabelline);

// The products' range in the words of the levels: "Numeri da 6 a 90" for 6 to 9.
std::string numeriTabelline(MascheraTabelline tabelline);

// A whole number as every number of the program is read: decimal digits only, blanks (spaces,
// tabs) around it ignored, within minimo..massimo. Nothing for anything else.
std::optional<int> leggiIntero(std::string_view testo, int minimo, int massimo);

// A list of tables as a teacher types it: numbers 1..10, commas, ranges ("7", "6-9", "2,5,10",
// "1-3, 7"), blanks around the numbers. Nothing for anything else.
std::optional<MascheraTabelline> leggiTabelline(std::string_view testo);

// What the start window's level preset is for a level, for a valid mask: the products' range,
// the level text and, in place of the kind's objective, the tables (so that the page names them).
// Comes after ImpostaCalcolo, which writes the objective of the kind.
void impostaTabelline(Modulo1 &impostazioni, MascheraTabelline tabelline);

} // namespace vorteno
