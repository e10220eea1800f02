// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServizioStampante.h"

#include <string>

namespace vorteno {

// Prints a line of a fixed-pitch page at (x, y) in the size already set, each thin space of its
// numbers ("12 500") as a gap of a fifth of the size: the page's faces have no thin space of
// their own, and another face's would be as wide as a digit or be missing.
void stampaConSpaziSottili(ServizioStampante &stampante, float x, float y, float punti,
                           const std::string &testo);

} // namespace vorteno
