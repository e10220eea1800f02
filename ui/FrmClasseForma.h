// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's look, shared by its description and the tables of its panels.
#pragma once

#include "Descrizione.h"

namespace vorteno::formaClasse {

inline constexpr ui::Colore kSfondoCornice = ui::rgb(128, 255, 255);
inline constexpr ui::Colore kSfondoElenco = ui::rgb(255, 255, 192);
inline constexpr ui::Colore kBianco = ui::rgb(255, 255, 255);

inline constexpr ui::FontProgetto kArial9 {"Arial", 9.75};
inline constexpr ui::FontProgetto kArial9Grassetto {"Arial", 9.75, true};

// The room of the choices that belong to one kind of sheet, between the kind list and the
// number of sheets: a panel shown in place of others lies within it.
inline constexpr ui::Rettangolo kAreaScelte {240, 840, 6240, 3540};

} // namespace vorteno::formaClasse
