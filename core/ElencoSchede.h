// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <bitset>
#include <string>
#include <string_view>

namespace vorteno {

// Sheets of a set by number: bit n - 1 for sheet n = 1..kCopieMassime.
using InsiemeSchede = std::bitset<kCopieMassime>;

// A list of sheets as a teacher types it, or why it cannot be read. The reason is a clause in
// lower case ending with a full stop, for a window's or a terminal's lead-in.
struct LetturaSchede
{
    InsiemeSchede schede;
    std::string errore; // empty when the list was read
};

// Sheets of a set of `copie`: numbers ("3, 17"), ranges ("3-5") and blanks around them, or
// "tutte" for every sheet. Every number must lie in 1..copie; a list names at least one sheet.
LetturaSchede leggiElencoSchede(std::string_view testo, int copie);

} // namespace vorteno
