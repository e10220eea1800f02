// SPDX-License-Identifier: GPL-3.0-or-later
#include "TipoEsercizi.h"

#include "GeneraSchedaDaMazzo.h"
#include "LetturaValori.h"
#include "SchedaClasse.h"

#include <array>

namespace vorteno {

namespace {

// Version 0, sheets of a level or of tables: the fields after the version, from the top bit
// down: kind 2, exercises 2, operations 1, no repeats 1, source 1, then level 2 and seed 33, or
// tables 10 and seed 25.
constexpr int kBitCalcolo = 2;
// The field holds the place of the count in kEserciziAmmessi, not the count. Reordering that list
// would change the meaning of existing codes.
constexpr int kBitEsercizi = 2;
constexpr int kBitOperazioni = 1;
constexpr int kBitRipetizioni = 1;
constexpr int kBitFonte = 1;
constexpr int kBitLivello = 2;
// One bit for each table, so any selection from 1 to 10 fits.
constexpr int kBitTabelline = 10;
// The shared fields take 2 + 2 + 1 + 1 + 1 = 7 bits. What follows the source bit must come to 35
// in either form, here 2 for the level and 33 for the seed.
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitRipetizioni
                  + kBitFonte + kBitLivello + kBitSemeLivelloPrima
              == kBitNumeroCodice);
// The same 35 bits with tables: 10 for the mask and 25 for the seed.
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitRipetizioni
                  + kBitFonte + kBitTabelline + kBitSemeTabelline
              == kBitNumeroCodice);

// Version 5, sheets of a level: kind 2, exercises 2, operations 1, no repeats 1, without x 1 1,
// high readability 1, times table 1, level 2, seed 31.
constexpr int kBitPerUno = 1;
constexpr int kBitLeggibilita = 1;
constexpr int kBitTavola = 1;
// Here the choices take 11 bits and the seed 31, again 42 after the version. There is no source
// bit, as this version is for levels only.
static_assert(kBitVersione + kBitCalcolo + kBitEsercizi + kBitOperazioni + kBitRipetizioni
                  + kBitPerUno + kBitLeggibilita + kBitTavola + kBitLivello + kBitSemeLivello
              == kBitNumeroCodice);

// Sheets printed for high readability share version 0's fields and draw: the version field
// tells them apart, with or without the times table, at no cost in seed bits.
constexpr std::uint8_t kCampoAltaLeggibilita = 2;
constexpr std::uint8_t kCampoAltaLeggibilitaTavola = 3;
// These are versions a recipe can have, while kCampiVersione lists what can stand in a code's
// version field. The two high readability values belong only to the second list: leggiCampi turns
// them into version 0 with its flags set.
constexpr std::uint8_t kVersioni[] = {kVersioneCorrente, kVersioneLivello};
constexpr std::uint8_t kCampiVersione[]
    = {kVersioneCorrente, kCampoAltaLeggibilita, kCampoAltaLeggibilitaTavola, kVersioneLivello};

// The two-bit field can also give 3, which validaCalcoloEConte refuses by this limit.
constexpr int kCalcoliAmmessi = 3;

// Gives the index of the first equal entry, or -1 when the value is not allowed. The checks rely
// on the -1 and scriviCampi writes the index: in a list 4, 8, 12 the value 8 gives 1 and 6 gives
// -1.
template<std::size_t N> int posizione(const std::array<std::int16_t, N> &valori, std::int16_t v)
{
    for (std::size_t k = 0; k < N; ++k)
        if (valori[k] == v)
            return static_cast<int>(k);
    return -1;
}

// Level and tables share one list, so leggiOpzioni has to refuse the options that exclude each
// other.
constexpr OpzioneComando kOpzioni[] = {
    {"--calcolo", "0|1|2",
     "0 calcolo del prodotto, 1 di un fattore, 2 dell'uno o dell'altro\na caso (predefinito 0)"},
    {"--livello", "1|2|3|4",
     "1 numeri da 1 a 30, 2 da 30 a 60, 3 da 60 a 99, 4 da 1 a 99\n(predefinito 1)"},
    {"--tabelline", "LISTA",
     "al posto del livello, le tabelline da 1 a 10 (7, 6-9, 2,5,10),\nciascuna per 1..10"},
    {"--senza-ripetizioni", "",
     "nessuna operazione due volte nello stesso esercizio, e tutte le\noperazioni prima che una "
     "torni (predefinito)"},
    {"--con-ripetizioni", "", "ogni operazione estratta a sé"},
    {"--anche-per-uno", "",
     "con --livello: anche le operazioni con un fattore 1 (senza\nquesta opzione restano fuori)"},
    {"--esercizi", "4|8|12", "esercizi per scheda (predefinito 12)"},
    {"--operazioni", "5|10", "operazioni per esercizio (predefinito 10)"},
};

constexpr Scelta<std::int16_t> kValoriCalcolo[] = {{"0", 0}, {"1", 1}, {"2", 2}};
constexpr Scelta<std::int16_t> kValoriLivello[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
// These counts must agree with kEserciziAmmessi and kOperazioniAmmesse: one accepted here but
// absent there would be refused later by validaCalcoloEConte, and it would have no place in a
// code.
constexpr Scelta<std::int16_t> kValoriEsercizi[] = {{"4", 4}, {"8", 8}, {"12", 12}};
constexpr Scelta<std::int16_t> kValoriOperazioni[] = {{"5", 5}, {"10", 10}};

} // namespace

int posizioneEsercizi(std::int16_t esercizi)
{
    return posizione(kEserciziAmmessi, esercizi);
}

int posizioneOperazioni(std::int16_t operazioni)
{
    return posizione(kOperazioniAmmesse, operazioni);
}

// Returns the first reason found, or an empty text when all three values are allowed. It also
// stops the 0 exercises that leggiCampi sets for a field value without a count.
std::string validaCalcoloEConte(const RicettaScheda &r)
{
    if (r.calcolo < 0 || r.calcolo >= kCalcoliAmmessi)
        return "calcolo non valido (ammessi: 0, 1, 2).";
    if (posizioneEsercizi(r.esercizi) < 0)
        return "esercizi per scheda non validi (ammessi: 4, 8, 12).";
    if (posizioneOperazioni(r.operazioni) < 0)
        return "operazioni per esercizio non valide (ammesse: 5, 10).";
    return {};
}

// Choices not made keep the recipe's values. applicaProprie comes last and so finds the shared
// choices already in place.
void TipoEsercizi::applica(const Scelte &s, RicettaScheda &r) const
{
    r.calcolo = s.calcolo.value_or(r.calcolo);
    r.senzaRipetizioni = s.senzaRipetizioni.value_or(r.senzaRipetizioni);
    r.esercizi = s.esercizi.value_or(r.esercizi);
    r.operazioni = s.operazioni.value_or(r.operazioni);
    applicaProprie(s, r);
}

std::string TipoEsercizi::valida(const RicettaScheda &r) const
{
    // A code carries only its kind's fields: the others must be as a new recipe has them, so
    // that a recipe and the one its code gives back are the same.
    if (r.colonna != RicettaColonna {})
        return "una scheda di esercizi non ha le scelte delle moltiplicazioni in colonna.";
    // Neither version of these sheets has a field for this, so a value other than the default
    // would vanish in the code.
    if (r.perDieci != RicettaPerDieci {})
        return "una scheda di esercizi non ha le scelte delle schede per 10, 100, 1000.";
    // Version 0 tells three cases apart by its version field: plain, high readability, and high
    // readability with the times table. The table alone has no value there and would be lost.
    if (r.tavolaPitagorica && !r.altaLeggibilita)
        return "la tavola pitagorica è solo sulle schede ad alta leggibilità.";
    // Only version 5 has a bit for this choice; under version 0 the code would give back a recipe
    // with the facts times 1 let in.
    if (r.senzaPerUno && r.versione != kVersioneLivello)
        return "le schede senza × 1 sono solo di un livello, nella versione che le sorteggia.";
    // The shared values are checked before validaProprie, which therefore runs only on a recipe
    // whose kind of calculation and counts are allowed.
    if (std::string motivo = validaCalcoloEConte(r); !motivo.empty())
        return motivo;
    return validaProprie(r);
}

std::span<const OpzioneComando> TipoEsercizi::opzioni() const
{
    return kOpzioni;
}

// Tables in place of the level; without repeats unless asked otherwise (the kind's default).
void TipoEsercizi::leggiOpzioni(const OpzioniLette &lette, Scelte &s) const
{
    // Points to the text inside lette, or is null for an option not given; nothing is copied, and
    // lette outlives the pointer.
    const auto valore = [&](std::string_view o) -> const std::string * {
        const auto v = lette.find(o);
        return v == lette.end() ? nullptr : &v->second;
    };
    leggiCalcoloEConte(lette, s);
    if (const auto *v = valore("--livello"))
        s.livello = scegli("--livello", *v, kValoriLivello);
    if (const auto *v = valore("--tabelline")) {
        if (lette.contains("--livello"))
            throw ErroreOpzione {"indicare --livello oppure --tabelline, non entrambi."};
        // The list becomes a mask with bit t - 1 for table t: "6-9" sets bits 5 to 8, which is 32
        // + 64 + 128 + 256 = 480.
        const auto tabelline = leggiTabelline(*v);
        if (!tabelline)
            throw ErroreOpzione {"valore non valido per --tabelline: \"" + *v
                                 + "\" (ammessi numeri da 1 a 10, separati da virgole, e intervalli"
                                   " come 6-9)."};
        if (lette.contains("--anche-per-uno"))
            throw ErroreOpzione {"--anche-per-uno vale solo con --livello."};
        s.tabelline = *tabelline;
    }
    // A level leaves facts times 1 out unless asked for them; tables take no such choice.
    s.senzaPerUno = !lette.contains("--anche-per-uno");
    // There are three outcomes: either option settles the choice, and with neither it stays unset,
    // so that applica keeps the recipe's value.
    const bool senza = lette.contains("--senza-ripetizioni");
    const bool con = lette.contains("--con-ripetizioni");
    if (senza && con)
        throw ErroreOpzione {
            "indicare --senza-ripetizioni oppure --con-ripetizioni, non entrambi."};
    // Both together were refused above, so senza alone tells which of the two was given.
    if (senza || con)
        s.senzaRipetizioni = senza;
}

// An option left out leaves its choice unset, not at a default, so that applica can tell "not
// asked" from a value.
void leggiCalcoloEConte(const OpzioniLette &lette, Scelte &s)
{
    if (const auto v = lette.find("--calcolo"); v != lette.end())
        s.calcolo = scegli("--calcolo", v->second, kValoriCalcolo);
    if (const auto v = lette.find("--esercizi"); v != lette.end())
        s.esercizi = scegli("--esercizi", v->second, kValoriEsercizi);
    if (const auto v = lette.find("--operazioni"); v != lette.end())
        s.operazioni = scegli("--operazioni", v->second, kValoriOperazioni);
}

// The reverse of leggiOpzioni. Calculation, repeats and counts are compared with the kind's own
// default recipe and written only where they differ, since reading the command back starts from
// those defaults.
void TipoEsercizi::scriviOpzioni(const RicettaScheda &r, std::vector<std::string> &a) const
{
    const RicettaScheda nuova = predefinita();
    if (r.fonte == FonteScheda::Tabelline) {
        std::string elenco;
        // The tables are written one by one without ranges: mask 480 gives "6,7,8,9", which
        // leggiTabelline turns into 480 again.
        for (int t = 1; t <= 10; ++t)
            if (r.tabelline & (1u << (t - 1)))
                elenco += (elenco.empty() ? "" : ",") + std::to_string(t);
        a.insert(a.end(), {"--tabelline", elenco});
    } else {
        a.insert(a.end(), {"--livello", std::to_string(r.livello)});
        // Reading takes the absence of this option as facts times 1 left out, so letting them in
        // must be written every time.
        if (!r.senzaPerUno)
            a.emplace_back("--anche-per-uno");
    }
    if (r.calcolo != nuova.calcolo)
        a.insert(a.end(), {"--calcolo", std::to_string(r.calcolo)});
    // Both directions have a word, so the command is right whichever of the two the default is.
    if (r.senzaRipetizioni != nuova.senzaRipetizioni)
        a.emplace_back(r.senzaRipetizioni ? "--senza-ripetizioni" : "--con-ripetizioni");
    if (r.esercizi != nuova.esercizi)
        a.insert(a.end(), {"--esercizi", std::to_string(r.esercizi)});
    if (r.operazioni != nuova.operazioni)
        a.insert(a.end(), {"--operazioni", std::to_string(r.operazioni)});
}

std::span<const std::uint8_t> TipoEsercizi::versioni() const
{
    return kVersioni;
}

// More values than versioni has: tipoDellaVersione looks here for the field read from a code,
// while validaRicetta compares the recipe's version with versioni.
std::span<const std::uint8_t> TipoEsercizi::campiVersione() const
{
    return kCampiVersione;
}

// 31 bits for version 5, otherwise 25 for tables and 33 for a level. The answer depends on version
// and source, so both must be set in the recipe before the call.
int TipoEsercizi::bitSeme(const RicettaScheda &r) const
{
    if (r.versione == kVersioneLivello)
        return kBitSemeLivello;
    return r.fonte == FonteScheda::Tabelline ? kBitSemeTabelline : kBitSemeLivelloPrima;
}

// The recipe must have passed valida. A count that is not allowed would give position -1, and its
// cast to an unsigned type is a number far too large for the field.
void TipoEsercizi::scriviCampi(const RicettaScheda &r, CampiCodice &c) const
{
    // Under version 0 the version field carries the two flags as well, as 2 or 3. Version 5 writes
    // itself, because it has a bit for each flag further on.
    if (r.versione == kVersioneCorrente && r.altaLeggibilita)
        c.scrivi(kBitVersione,
                 r.tavolaPitagorica ? kCampoAltaLeggibilitaTavola : kCampoAltaLeggibilita);
    else
        c.scrivi(kBitVersione, r.versione);
    c.scrivi(kBitCalcolo, static_cast<std::uint64_t>(r.calcolo));
    c.scrivi(kBitEsercizi, static_cast<std::uint64_t>(posizione(kEserciziAmmessi, r.esercizi)));
    c.scrivi(kBitOperazioni,
             static_cast<std::uint64_t>(posizione(kOperazioniAmmesse, r.operazioni)));
    c.scrivi(kBitRipetizioni, r.senzaRipetizioni ? 1 : 0);
    if (r.versione == kVersioneLivello) {
        c.scrivi(kBitPerUno, r.senzaPerUno ? 1 : 0);
        c.scrivi(kBitLeggibilita, r.altaLeggibilita ? 1 : 0);
        c.scrivi(kBitTavola, r.tavolaPitagorica ? 1 : 0);
        // Levels 1 to 4 are stored as 0 to 3 to fit two bits; leggiCampi adds the 1 back.
        c.scrivi(kBitLivello, static_cast<std::uint64_t>(r.livello - 1));
        c.scrivi(kBitSemeLivello, r.seme);
        return;
    }
    // The source goes before the rest because the reader needs it to know whether 2 bits of level
    // or 10 of tables follow.
    c.scrivi(kBitFonte, r.fonte == FonteScheda::Tabelline ? 1 : 0);
    if (r.fonte == FonteScheda::Livello)
        c.scrivi(kBitLivello, static_cast<std::uint64_t>(r.livello - 1));
    else
        c.scrivi(kBitTabelline, r.tabelline);
    c.scrivi(bitSeme(r), r.seme);
}

RicettaScheda TipoEsercizi::leggiCampi(std::uint8_t versione, CampiCodice &c) const
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(c.leggi(kBitCalcolo));
    // Both fields are taken out in the order they were written, before being turned into counts;
    // swapping the two reads would shift the bits of each.
    const auto esercizi = c.leggi(kBitEsercizi);
    const auto operazioni = c.leggi(kBitOperazioni);
    // The fourth value of the field names no count: the check refuses the recipe.
    r.esercizi = esercizi < kEserciziAmmessi.size() ? kEserciziAmmessi[esercizi] : 0;
    // One bit gives only 0 or 1, so no check is needed as long as the list has two counts.
    r.operazioni = kOperazioniAmmesse[operazioni];
    r.senzaRipetizioni = c.leggi(kBitRipetizioni) != 0;
    // In this version the flags have bits of their own and no source is read, so the source stays
    // that of a new recipe.
    if (versione == kVersioneLivello) {
        r.versione = kVersioneLivello;
        r.senzaPerUno = c.leggi(kBitPerUno) != 0;
        r.altaLeggibilita = c.leggi(kBitLeggibilita) != 0;
        r.tavolaPitagorica = c.leggi(kBitTavola) != 0;
        r.livello = static_cast<std::int16_t>(c.leggi(kBitLivello) + 1);
        r.seme = c.leggi(kBitSemeLivello);
        return r;
    }
    r.versione = kVersioneCorrente;
    // Of the version 0 family only the field values 0, 2 and 3 reach this point: 0 is a plain
    // sheet, 2 and 3 are high readability, and 3 adds the times table.
    r.altaLeggibilita = versione != kVersioneCorrente;
    r.tavolaPitagorica = versione == kCampoAltaLeggibilitaTavola;
    // The version field does not tell a level from tables, so the source comes from this bit,
    // whichever kind's object does the reading.
    r.fonte = c.leggi(kBitFonte) != 0 ? FonteScheda::Tabelline : FonteScheda::Livello;
    if (r.fonte == FonteScheda::Livello)
        r.livello = static_cast<std::int16_t>(c.leggi(kBitLivello) + 1);
    else
        r.tabelline = static_cast<std::uint16_t>(c.leggi(kBitTabelline));
    // Must stay after version and source are set, since bitSeme looks at both to choose between 33
    // and 25 bits.
    r.seme = c.leggi(bitSeme(r));
    return r;
}

void TipoEsercizi::componi(SorgenteRiproducibile &sorgente, SchedaClasse &s) const
{
    // Everything drawn depends on the recipe in the sheet and on the source, so the recipe must be
    // complete before this call. The counts are set after the draw, so that those left in the data
    // are the recipe's.
    GeneraSchedaDaRicetta(s.dati, s.impostazioni, sorgente, s.ricetta);
    s.dati.NumEsercizi = s.ricetta.esercizi;
    s.dati.NumOperazioni = s.ricetta.operazioni;
}

} // namespace vorteno
