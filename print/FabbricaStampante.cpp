// SPDX-License-Identifier: GPL-3.0-or-later
#include "FabbricaStampante.h"

#include <utility>

namespace vorteno {

namespace {

using Fabbrica = std::function<std::unique_ptr<ServizioStampante>(const ScelteStampa &)>;

// Keeps one replaceable factory, shared by both setters, that makes the printer for each print;
// while it is empty the system's printer is used.
Fabbrica &fabbrica()
{
    static Fabbrica f;
    return f;
}

} // namespace

void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova)
{
    // Wrapping an empty function would give a non-empty lambda that throws when called, so
    // emptiness is stored as such.
    if (!nuova)
        fabbrica() = nullptr;
    else
        fabbrica() = [nuova = std::move(nuova)](const ScelteStampa &) { return nuova(); };
}

void impostaFabbricaStampanteScelta(Fabbrica nuova)
{
    fabbrica() = std::move(nuova);
}

std::unique_ptr<ServizioStampante> stampanteScelta(const ScelteStampa &scelte)
{
    if (fabbrica())
        return fabbrica()(scelte);
    return stampanteDiSistema(scelte);
}

std::unique_ptr<ServizioStampante> stampantePredefinita()
{
    return stampanteScelta({});
}

} // namespace vorteno
