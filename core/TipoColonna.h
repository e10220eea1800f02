// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TipoScheda.h"

namespace vorteno {

// Column multiplications on squared paper (TipoColonna.cpp).
const TipoScheda &tipoColonna();

} // namespace vorteno
