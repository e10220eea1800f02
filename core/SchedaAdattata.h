// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "TestiOperazione.h"

#include <array>

namespace vorteno {

// A high-readability sheet stands for a sheet of its set: fewer items from the same draw, so the
// pupil does the same work as the class. It holds the first operations of the first exercises,
// as that sheet printed with its smallest counts shows them.
inline constexpr int kEserciziAdattati = 4;
inline constexpr int kOperazioniAdattate = 5;
inline constexpr int kVociAdattate = kEserciziAdattati * kOperazioniAdattate;

struct VoceAdattata
{
    int i = 0; // exercise and operation of the sheet it comes from
    int j = 0;
    TipoOperazione tipo = TrovaProdotto;
    int a = 0;
    int b = 0;
    int p = 0;

    bool operator==(const VoceAdattata &) const = default;
};

// The items of the adapted sheet, exercise by exercise: (1, 1) .. (1, 5), (2, 1) .. (4, 5), each
// with its numbers and kind as the generator wrote them.
std::array<VoceAdattata, kVociAdattate> vociAdattate(const DatiScheda &dati);

} // namespace vorteno
