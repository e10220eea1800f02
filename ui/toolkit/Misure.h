// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

namespace vorteno::ui {

struct Carattere;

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

// The installed font nearest to a font the windows were designed with, at its size.
QFont carattere(const Carattere &c);
// The installed family that stands for a design family (the family itself when installed).
QString famigliaEquivalente(const char *famiglia);

} // namespace vorteno::ui
