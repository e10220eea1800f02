// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TipoScheda.h"

namespace vorteno {

// Multiplying by 10, 100 and 1000 (TipoPerDieci.cpp).
const TipoScheda &tipoPerDieci();

} // namespace vorteno
