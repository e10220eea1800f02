// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ServizioStampante.h"

#include <functional>
#include <memory>

namespace vorteno {

// The printer each print runs on: the system's default printer, a new service (one document)
// for each print, unless a test has plugged in its own.
std::unique_ptr<ServizioStampante> stampantePredefinita();

// The platform's own default printer (CUPS on Linux, the spooler on Windows).
std::unique_ptr<ServizioStampante> stampanteDiSistema();

// Makes stampantePredefinita() return what nuova makes (tests plug in a recording printer);
// an empty function restores the system's default printer.
void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova);

} // namespace vorteno
