// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TipoScheda.h"

#include <array>
#include <cstdint>
#include <string>

namespace vorteno {

// Drill sheets, of a level or of tables: the start window's computations in exercises of
// operations. The two kinds share their options, their code's format and their draw; each says
// where its products come from.
class TipoEsercizi : public TipoScheda
{
public:
    void applica(const Scelte &scelte, RicettaScheda &ricetta) const override;
    std::string valida(const RicettaScheda &ricetta) const override;
    std::span<const OpzioneComando> opzioni() const override;
    void leggiOpzioni(const OpzioniLette &lette, Scelte &scelte) const override;
    void scriviOpzioni(const RicettaScheda &ricetta,
                       std::vector<std::string> &argomenti) const override;
    std::span<const std::uint8_t> versioni() const override;
    std::span<const std::uint8_t> campiVersione() const override;
    int bitSeme(const RicettaScheda &ricetta) const override;
    void scriviCampi(const RicettaScheda &ricetta, CampiCodice &campi) const override;
    RicettaScheda leggiCampi(std::uint8_t versione, CampiCodice &campi) const override;
    void componi(SorgenteRiproducibile &sorgente, SchedaClasse &scheda) const override;

protected:
    // Its own part: the level or the tables.
    virtual void applicaProprie(const Scelte &scelte, RicettaScheda &ricetta) const = 0;
    virtual std::string validaProprie(const RicettaScheda &ricetta) const = 0;
};

// What every sheet of exercises of operations has: the counts offered, the computation among
// the start window's three, and the check of them with its reason.
inline constexpr std::array<std::int16_t, 3> kEserciziAmmessi = {4, 8, 12};
inline constexpr std::array<std::int16_t, 2> kOperazioniAmmesse = {5, 10};
int posizioneEsercizi(std::int16_t esercizi);     // -1 when not offered
int posizioneOperazioni(std::int16_t operazioni); // -1 when not offered
std::string validaCalcoloEConte(const RicettaScheda &ricetta);
// --calcolo, --esercizi and --operazioni, as every such sheet reads them.
void leggiCalcoloEConte(const OpzioniLette &lette, Scelte &scelte);

const TipoScheda &tipoLivello();
const TipoScheda &tipoTabelline();

} // namespace vorteno
