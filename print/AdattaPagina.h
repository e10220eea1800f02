// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vorteno {

// Below this a sheet would be too small to write on.
inline constexpr double kScalaMinima = 0.8;

// The uniform scale that brings a page using larghezza x altezza twips from its origin into a
// printable area of areaLarghezza x areaAltezza twips: exactly 1 when it fits, so the page is
// drawn at its own twips. Raises ErroreFoglioPiccolo when it would be below kScalaMinima.
double scalaPerArea(double larghezza, double altezza, double areaLarghezza, double areaAltezza);

} // namespace vorteno
