// SPDX-License-Identifier: GPL-3.0-or-later
#include "TipoEsercizi.h"

namespace vorteno {

namespace {

constexpr int kLivelli = 4;

// Sheets of a level's product range: the kind chosen when no option chooses another.
class TipoLivello final : public TipoEsercizi
{
public:
    FonteScheda fonte() const override { return FonteScheda::Livello; }
    // Level sets are made in the level's new draw: no facts times 1, no repeats, unless chosen.
    RicettaScheda predefinita() const override
    {
        RicettaScheda r;
        r.versione = kVersioneLivello;
        r.senzaRipetizioni = true;
        r.senzaPerUno = true;
        return r;
    }
    std::string_view opzioneDelTipo() const override { return {}; }

protected:
    void applicaProprie(const Scelte &s, RicettaScheda &r) const override
    {
        r.livello = s.livello.value_or(r.livello);
        r.senzaPerUno = s.senzaPerUno.value_or(r.senzaPerUno);
    }
    std::string validaProprie(const RicettaScheda &r) const override
    {
        if (r.livello < 1 || r.livello > kLivelli)
            return "livello non valido (ammessi: 1, 2, 3, 4).";
        if (r.tabelline != 0)
            return "una scheda di un livello non ha tabelline.";
        return {};
    }
};

} // namespace

const TipoScheda &tipoLivello()
{
    static const TipoLivello tipo;
    return tipo;
}

} // namespace vorteno
