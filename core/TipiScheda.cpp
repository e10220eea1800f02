// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the kinds of sheet: one row each, in the order of FonteScheda. A new kind is its
// FonteScheda, its file (a TipoScheda) and its row here.
#include "TipoColonna.h"
#include "TipoEsercizi.h"
#include "TipoPerDieci.h"

#include <algorithm>
#include <array>

namespace vorteno {

namespace {

const std::array<const TipoScheda *, 4> &righe()
{
    static const std::array<const TipoScheda *, 4> tipi = {
        &tipoLivello(),
        &tipoTabelline(),
        &tipoColonna(),
        &tipoPerDieci(),
    };
    return tipi;
}

template<typename T> bool tra(std::span<const T> elenco, T valore)
{
    return std::find(elenco.begin(), elenco.end(), valore) != elenco.end();
}

} // namespace

std::span<const TipoScheda *const> tipiScheda()
{
    return righe();
}

const TipoScheda &tipoScheda(FonteScheda fonte)
{
    return *righe().at(static_cast<std::size_t>(fonte));
}

const TipoScheda *tipoDellaVersione(std::uint8_t versione)
{
    for (const TipoScheda *t : righe())
        if (tra(t->campiVersione(), versione))
            return t;
    return nullptr;
}

std::string validaRicetta(const RicettaScheda &r)
{
    if (static_cast<std::size_t>(r.fonte) >= righe().size())
        return "tipo di scheda sconosciuto.";
    const TipoScheda &tipo = tipoScheda(r.fonte);
    if (!tra(tipo.versioni(), r.versione))
        return "versione della scheda sconosciuta per il suo tipo.";
    if (r.seme >= (std::uint64_t(1) << tipo.bitSeme(r)))
        return "seme della scheda fuori dal suo intervallo.";
    return tipo.valida(r);
}

} // namespace vorteno
