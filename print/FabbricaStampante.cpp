// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabbricaStampante.h"

#include <utility>

namespace vorteno {

namespace {

// Holds the one replaceable maker of printers, built at first use: impostaFabbricaStampante stores
// it, and stampantePredefinita calls it or, while it is empty, turns to stampanteDiSistema.
std::function<std::unique_ptr<ServizioStampante>()> &fabbrica()
{
    static std::function<std::unique_ptr<ServizioStampante>()> f;
    return f;
}

} // namespace

void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova)
{
    fabbrica() = std::move(nuova);
}

std::unique_ptr<ServizioStampante> stampantePredefinita()
{
    if (fabbrica())
        return fabbrica()();
    return stampanteDiSistema();
}

} // namespace vorteno
