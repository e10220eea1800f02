// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace vorteno {

// The start window's picture is square, this many pixels a side.
inline constexpr int kLatoImmagineInizio = 300;

// Draws the picture: the title and three sample items on a white ground sprinkled with faint
// dots. Run at build time (GeneraImmagineInizio), so that the program only shows the pixels.
QImage disegnaImmagineInizio();

} // namespace vorteno
