// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the spooler keeps the jobs it accepted: no job is followed after its print ends.
#include "SeguiLavoro.h"

namespace vorteno {

void impostaAvvisoLavoroFallito(std::function<void(const LavoroFallito &)>) { }

bool attendiLavoriSeguiti(int)
{
    return true;
}

} // namespace vorteno
