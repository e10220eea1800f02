// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

namespace vorteno {

// The start window's 300 x 300 decorative picture (DisegnoInizio.h says what it shows).
QPixmap immagineInizio();

} // namespace vorteno
