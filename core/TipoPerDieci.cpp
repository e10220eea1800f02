// SPDX-License-Identifier: GPL-3.0-or-later
#include "TipoPerDieci.h"

#include "GeneraPerDieci.h"
#include "LetturaValori.h"
#include "SchedaClasse.h"
#include "TipoEsercizi.h"

#include <utility>

namespace vorteno {

namespace {

// Version 6's fields after the version: kind 2, exercises 2, operations 1, decimals 1, powers 3,
// seed 33.
constexpr int kBitCalcolo = 2;
// Holds a position in kEserciziAmmessi, not the count itself. Three counts take positions 0 to 2,
// so two bits leave the value 3 without a meaning.
constexpr int kBitEsercizi = 2;
constexpr int kBitOperazioni = 1;
constexpr int kBitDecimali = 1;
constexpr int kBitPotenze = 3;
// The widths must fill the code's number exactly: a field that grows by one bit has to take that
// bit from another, and codes already written would then read back differently.
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitDecimali
                  + kBitPotenze + kBitSemePerDieci
              == kBitNumeroCodice);

// Serves both as the draws a recipe may name and as the version fields of the codes, since this
// kind has one layout for its one draw.
constexpr std::uint8_t kVersioni[] = {kVersionePerDieci};

// Its own two, then the drill sheets' it shares (the help lists those once, with theirs).
constexpr OpzioneComando kOpzioni[] = {
    {"--per-dieci", "interi|decimali",
     "moltiplicazioni per 10, 100 e 1000: numeri interi da 1 a 999, o\ndecimali da 0,1 a 99,99 con "
     "una o due cifre dopo la virgola"},
    {"--per", "10,100,1000",
     "con --per-dieci: per quali di 10, 100 e 1000 (predefinito tutti\ne tre)"},
    {"--calcolo", "0|1|2", ""},
    {"--esercizi", "4|8|12", ""},
    {"--operazioni", "5|10", ""},
};

constexpr Scelta<bool> kValoriNumeri[] = {{"interi", false}, {"decimali", true}};

// Whole or decimal numbers times the chosen powers of ten, in exercises of operations as the
// drill sheets.
class TipoPerDieci final : public TipoScheda
{
public:
    FonteScheda fonte() const override { return FonteScheda::PerDieci; }

    RicettaScheda predefinita() const override
    {
        RicettaScheda r;
        r.versione = kVersionePerDieci;
        r.fonte = FonteScheda::PerDieci;
        return r;
    }

    void applica(const Scelte &s, RicettaScheda &r) const override
    {
        // A choice left unset keeps what the recipe already holds, so the caller starts from
        // predefinita() to get the defaults.
        r.calcolo = s.calcolo.value_or(r.calcolo);
        r.esercizi = s.esercizi.value_or(r.esercizi);
        r.operazioni = s.operazioni.value_or(r.operazioni);
        r.perDieci.decimali = s.decimaliPerDieci.value_or(r.perDieci.decimali);
        r.perDieci.per = s.perDieci.value_or(r.perDieci.per);
    }

    std::string valida(const RicettaScheda &r) const override
    {
        // The fields compared here have no place in the code. Were one allowed to differ from its
        // default, scriviCampi would drop it and leggiCampi would give back another recipe.
        const RicettaScheda nuova;
        if (r.colonna != nuova.colonna || r.livello != nuova.livello
            || r.tabelline != nuova.tabelline || r.senzaRipetizioni != nuova.senzaRipetizioni
            || r.senzaPerUno != nuova.senzaPerUno)
            return "una scheda per 10, 100, 1000 non ha le scelte delle altre schede.";
        if (r.altaLeggibilita || r.tavolaPitagorica)
            return "le schede per 10, 100, 1000 non hanno la forma ad alta leggibilità.";
        if (std::string motivo = validaCalcoloEConte(r); !motivo.empty())
            return motivo;
        if (std::string motivo = motivoPerDieciNonValida(r.perDieci); !motivo.empty()) {
            // A clause as the others', from the windows' sentence.
            if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z')
                motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
            return motivo;
        }
        return {};
    }

    std::span<const OpzioneComando> opzioni() const override { return kOpzioni; }
    std::string_view opzioneDelTipo() const override { return "--per-dieci"; }
    void leggiOpzioni(const OpzioniLette &lette, Scelte &s) const override
    {
        // The option must be among those read, because its entry is used without a test; it is the
        // one that opzioneDelTipo() names for this kind.
        s.decimaliPerDieci
            = scegli("--per-dieci", lette.find("--per-dieci")->second, kValoriNumeri);
        // Without --per the choice stays unset, and applica then keeps the recipe's powers.
        if (const auto v = lette.find("--per"); v != lette.end()) {
            const auto per = leggiPotenze(v->second);
            if (!per)
                throw ErroreOpzione {valoreNonValido(
                    "--per", v->second, "ammessi 10, 100 e 1000, separati da virgole")};
            s.perDieci = *per;
        }
        leggiCalcoloEConte(lette, s);
    }
    void scriviOpzioni(const RicettaScheda &r, std::vector<std::string> &a) const override
    {
        const RicettaScheda nuova = predefinita();
        // Written even for whole numbers, since this option also chooses the kind; the others are
        // left out when they equal the defaults.
        a.insert(a.end(), {"--per-dieci", r.perDieci.decimali ? "decimali" : "interi"});
        if (r.perDieci.per != nuova.perDieci.per) {
            std::string per;
            // The powers are a mask: 1 for 10, 2 for 100, 4 for 1000. A mask of 5 gives "10,1000".
            // The first element names std::pair so that the list's type can be deduced from it.
            for (const auto &[bit, testo] : {std::pair {1, "10"}, {2, "100"}, {4, "1000"}})
                if (r.perDieci.per & bit)
                    per += (per.empty() ? "" : ",") + std::string(testo);
            a.insert(a.end(), {"--per", per});
        }
        if (r.calcolo != nuova.calcolo)
            a.insert(a.end(), {"--calcolo", std::to_string(r.calcolo)});
        if (r.esercizi != nuova.esercizi)
            a.insert(a.end(), {"--esercizi", std::to_string(r.esercizi)});
        if (r.operazioni != nuova.operazioni)
            a.insert(a.end(), {"--operazioni", std::to_string(r.operazioni)});
    }

    std::span<const std::uint8_t> versioni() const override { return kVersioni; }
    std::span<const std::uint8_t> campiVersione() const override { return kVersioni; }
    int bitSeme(const RicettaScheda &) const override { return kBitSemePerDieci; }

    void scriviCampi(const RicettaScheda &r, CampiCodice &c) const override
    {
        // The order of the writes is the code's layout, and leggiCampi must read in the same
        // order. It starts from the field after this one, as its caller hands it the version
        // already read.
        c.scrivi(kBitVersione, r.versione);
        c.scrivi(kBitCalcolo, static_cast<std::uint64_t>(r.calcolo));
        // 4, 8 and 12 exercises are written as 0, 1 and 2. The recipe must have passed valida: a
        // count not offered has position -1, which the cast turns into a huge unsigned value.
        c.scrivi(kBitEsercizi, static_cast<std::uint64_t>(posizioneEsercizi(r.esercizi)));
        c.scrivi(kBitOperazioni, static_cast<std::uint64_t>(posizioneOperazioni(r.operazioni)));
        c.scrivi(kBitDecimali, r.perDieci.decimali ? 1 : 0);
        c.scrivi(kBitPotenze, r.perDieci.per);
        c.scrivi(kBitSemePerDieci, r.seme);
    }

    RicettaScheda leggiCampi(std::uint8_t versione, CampiCodice &c) const override
    {
        // What the code does not carry stays at its default, as valida requires.
        RicettaScheda r;
        r.versione = versione;
        r.fonte = FonteScheda::PerDieci;
        // Two bits can also give 3, which is none of the option's values; it is kept as read for
        // the later check.
        r.calcolo = static_cast<std::int16_t>(c.leggi(kBitCalcolo));
        const auto esercizi = c.leggi(kBitEsercizi);
        const auto operazioni = c.leggi(kBitOperazioni);
        // The fourth value of the field names no count: the check refuses the recipe.
        r.esercizi = esercizi < kEserciziAmmessi.size() ? kEserciziAmmessi[esercizi] : 0;
        // One bit gives 0 or 1, both positions of the array, so no bounds test is needed here.
        r.operazioni = kOperazioniAmmesse[operazioni];
        r.perDieci.decimali = c.leggi(kBitDecimali) != 0;
        r.perDieci.per = static_cast<std::uint8_t>(c.leggi(kBitPotenze));
        r.seme = c.leggi(kBitSemePerDieci);
        return r;
    }

    void componi(SorgenteRiproducibile &sorgente, SchedaClasse &s) const override
    {
        // The recipe is taken from the sheet itself, so it must be in place before this call.
        const RicettaScheda &r = s.ricetta;
        s.impostazioni.ImpostaCalcolo(r.calcolo);
        s.impostazioni.Obiettivo = kObiettivoPerDieci;
        s.impostazioni.Livello = testoRicettaPerDieci(r.perDieci);
        // The draw receives the numbers' kind, the powers and the computation, but not the counts
        // of exercises and operations, which are set on the data separately.
        scriviPerDieci(s.dati, generaPerDieci(sorgente, r.perDieci, r.calcolo));
        s.dati.NumEsercizi = r.esercizi;
        s.dati.NumOperazioni = r.operazioni;
    }
};

} // namespace

const TipoScheda &tipoPerDieci()
{
    // Built at the first call and shared by all later ones, so the reference stays good until the
    // program ends. The object has no fields of its own.
    static const TipoPerDieci tipo;
    return tipo;
}

} // namespace vorteno
