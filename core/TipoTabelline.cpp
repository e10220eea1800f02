// SPDX-License-Identifier: GPL-3.0-or-later
#include "TipoEsercizi.h"

#include "Tabelline.h"

namespace vorteno {

namespace {

// Sheets of chosen times tables, each over 1..10: without repeats unless asked otherwise, as a
// few tables soon repeat their facts. The level stays at its default, which a code leaves out.
class TipoTabelline final : public TipoEsercizi
{
public:
    FonteScheda fonte() const override { return FonteScheda::Tabelline; }
    RicettaScheda predefinita() const override
    {
        RicettaScheda r;
        r.fonte = FonteScheda::Tabelline;
        r.tabelline = kTabellineTutte; // all ten until narrowed
        r.senzaRipetizioni = true;
        return r;
    }
    std::string_view opzioneDelTipo() const override { return "--tabelline"; }

protected:
    void applicaProprie(const Scelte &s, RicettaScheda &r) const override
    {
        r.tabelline = s.tabelline.value_or(r.tabelline);
    }
    std::string validaProprie(const RicettaScheda &r) const override
    {
        if (r.versione != kVersioneCorrente)
            return "versione della scheda sconosciuta per il suo tipo.";
        if (!tabellineValide(r.tabelline))
            return "tabelline non valide (almeno una, da 1 a 10).";
        return {};
    }
};

} // namespace

const TipoScheda &tipoTabelline()
{
    static const TipoTabelline tipo;
    return tipo;
}

} // namespace vorteno
