// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceltaScheda.h"

#include "TipoScheda.h"

namespace vorteno {

// The seed and choices go onto the kind's default recipe before validaRicetta runs, so the check
// sees the finished recipe; a kind beyond tipiScheda() is refused before tipoScheda is asked.
RicettaScelta ricettaDaScelte(const Scelte &scelte)
{
    if (static_cast<std::size_t>(scelte.fonte) >= tipiScheda().size())
        return {std::nullopt, "tipo di scheda sconosciuto."};
    const TipoScheda &tipo = tipoScheda(scelte.fonte);
    RicettaScheda r = tipo.predefinita();
    r.seme = scelte.seme;
    tipo.applica(scelte, r);
    if (std::string motivo = validaRicetta(r); !motivo.empty())
        return {std::nullopt, std::move(motivo)};
    return {r, {}};
}

} // namespace vorteno
