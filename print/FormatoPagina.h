// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vorteno {

// A page size with its printable area, as the print server describes a destination's medium.
struct FormatoPagina
{
    std::string media; // IPP media name, e.g. "iso_a4_210x297mm"
    double larghezzaMm = 0;
    double altezzaMm = 0;
    // Margins of the printable area.
    double sinistraMm = 0;
    double altoMm = 0;
    double destraMm = 0;
    double bassoMm = 0;
};

} // namespace vorteno
