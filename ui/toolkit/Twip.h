// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

namespace vorteno::ui {

struct Rettangolo;

inline constexpr int kTwipPerPollice = 1440;

// Twips to device pixels at the given logical dpi (15 twips a pixel at 96 dpi), to nearest.
constexpr int twipInPixel(int twip, double dpi)
{
    const double px = twip * dpi / kTwipPerPollice;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

// The same at the primary screen's logical dpi.
int twipInPixel(int twip);
QRect rettangoloInPixel(int x, int y, int larghezza, int altezza);
QRect rettangoloInPixel(const Rettangolo &r);

} // namespace vorteno::ui
