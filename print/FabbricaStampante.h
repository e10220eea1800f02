// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScelteStampa.h"
#include "ServizioStampante.h"

#include <functional>
#include <memory>

namespace vorteno {

// The printer each print runs on: the system's default printer, a new service (one document)
// for each print, unless a test has plugged in its own.
std::unique_ptr<ServizioStampante> stampantePredefinita();
// The same for a chosen printer and sides.
std::unique_ptr<ServizioStampante> stampanteScelta(const ScelteStampa &scelte);

// The platform's own printer (CUPS on Linux, the spooler on Windows), chosen or the default.
std::unique_ptr<ServizioStampante> stampanteDiSistema(const ScelteStampa &scelte = {});

// Makes stampantePredefinita() and stampanteScelta() return what nuova makes (tests plug in a
// recording printer, which may look at the choices); an empty function restores the system's.
void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova);
void impostaFabbricaStampanteScelta(
    std::function<std::unique_ptr<ServizioStampante>(const ScelteStampa &)> nuova);

} // namespace vorteno
