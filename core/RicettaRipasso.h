// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MazzoFatti.h"
#include "RicettaScheda.h"

#include <cstdint>
#include <vector>

namespace vorteno {

// What makes a review sheet: the recipe of the sheet the pupil did, the facts missed on it and
// which review of that sheet it is. The same recipe always makes the same review sheet.
struct RicettaRipasso
{
    RicettaScheda base;
    // Each fact once, minore <= maggiore, in ascending order (by minore, then maggiore). None: a
    // sheet done without a mistake, whose review is a fresh sheet of its recipe.
    std::vector<Fatto> sbagliati;
    // 0 for the review of a set's sheet, one more (round 0..3) for the review of a review, so
    // that the same facts missed again make another sheet.
    std::uint8_t giro = 0;

    bool operator==(const RicettaRipasso &) const = default;
};

inline constexpr std::uint8_t kGiriRipasso = 4;

// Each missed fact comes back this many times at least, with this many items of facts the pupil
// knows for each of its items, and two items of missed facts are at least kDistanzaRipasso apart
// in the order the pupil works (three items or more between them).
inline constexpr int kRipetizioniMinime = 2;
inline constexpr int kConosciutePerSbagliata = 3;
inline constexpr int kDistanzaRipasso = 1 + kConosciutePerSbagliata;

} // namespace vorteno
