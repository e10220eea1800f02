// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CampiCodice.h"
#include "RicettaScheda.h"
#include "SceltaScheda.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

struct SchedaClasse;
class SorgenteRiproducibile;

// One option of the command line (and of a line of a plan): its name, the values it takes as
// the help writes them (empty: it takes none) and its help, lines joined by '\n'.
struct OpzioneComando
{
    std::string_view nome;
    std::string_view valori;
    std::string_view aiuto;
};

// The options as read, name to value ("" for one that takes none).
using OpzioniLette = std::map<std::string, std::string, std::less<>>;

// One kind of sheet: everything the program knows of it lives in its row, TipiScheda.cpp lists
// the rows. The windows, the command line and the printer ask the row, never the kind.
class TipoScheda
{
public:
    virtual ~TipoScheda() = default;

    virtual FonteScheda fonte() const = 0;

    // The recipe of a new sheet of the kind: the draw it is made with, its defaults.
    virtual RicettaScheda predefinita() const = 0;
    // The choices made for it onto the recipe; what was not chosen keeps its default.
    virtual void applica(const Scelte &scelte, RicettaScheda &ricetta) const = 0;
    // The seed bits its code has room for, by the recipe's version.
    virtual int bitSeme(const RicettaScheda &ricetta) const = 0;
    // Why a recipe of the kind cannot be drawn (or written as a code), in the program's Italian;
    // empty when it can. The version and the seed are checked before it.
    virtual std::string valida(const RicettaScheda &ricetta) const = 0;

    // Its options, in the order the help lists them; kinds that share their options share the
    // span. The option that chooses the kind (empty for the kind chosen when none does).
    virtual std::span<const OpzioneComando> opzioni() const = 0;
    virtual std::string_view opzioneDelTipo() const = 0;
    // Its options' values into the choices; a value it cannot take throws ErroreOpzione
    // (LetturaValori.h) with the reason.
    virtual void leggiOpzioni(const OpzioniLette &lette, Scelte &scelte) const = 0;
    // The options that make a recipe like this one (its choices, in the kind's own draw), as a
    // plan's line holds them; leggiOpzioni reads them back to the same choices.
    virtual void scriviOpzioni(const RicettaScheda &ricetta,
                               std::vector<std::string> &argomenti) const = 0;

    // The draws its recipes may name (RicettaScheda::versione), and the version fields its codes
    // carry (a field may also tell a layout, as 2 and 3 do for drill sheets).
    virtual std::span<const std::uint8_t> versioni() const = 0;
    virtual std::span<const std::uint8_t> campiVersione() const = 0;
    // A valid recipe's fields, its version field first; and back from the fields after a
    // version field of campiVersione() (the recipe still to be checked).
    virtual void scriviCampi(const RicettaScheda &ricetta, CampiCodice &campi) const = 0;
    virtual RicettaScheda leggiCampi(std::uint8_t versione, CampiCodice &campi) const = 0;

    // The sheet's items drawn from the source, its page's settings.
    virtual void componi(SorgenteRiproducibile &sorgente, SchedaClasse &scheda) const = 0;

protected:
    TipoScheda() = default;
};

// Every kind, in the order of FonteScheda.
std::span<const TipoScheda *const> tipiScheda();
const TipoScheda &tipoScheda(FonteScheda fonte);
// The kind whose codes carry this version field; none for a later program's.
const TipoScheda *tipoDellaVersione(std::uint8_t versione);

// Why a recipe cannot be drawn, in the program's Italian, empty when it can: a version its kind
// knows, the times table only on high-readability pages, the seed within its bits, then the
// kind's own rules (TipoScheda::valida).
std::string validaRicetta(const RicettaScheda &ricetta);

} // namespace vorteno
