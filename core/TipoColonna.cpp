// SPDX-License-Identifier: GPL-3.0-or-later
#include "TipoColonna.h"

#include "DisposizioneColonna.h"
#include "GeneraColonna.h"
#include "LetturaValori.h"
#include "SchedaClasse.h"

#include <algorithm>

namespace vorteno {

namespace {

// Versions 1 and 4's fields after the version: digits 3, carries 2, squares 2, check by nines 1,
// operations - 1 4, high readability 1, times table 1, then seed 28 (version 1, the first draw),
// or a 0 in the second factor 1, the comma 2 and seed 25 (version 4).
constexpr int kBitCifre = 3;
// Each width must hold every value that leggiCampi has to give back: two bits for the carries take
// 0 to 3, which is just enough for the four choices of version 4.
constexpr int kBitRiporti = 2;
constexpr int kBitQuadretti = 2;
constexpr int kBitProva = 1;
constexpr int kBitPerScheda = 4;
constexpr int kBitLeggibilita = 1;
constexpr int kBitTavola = 1;
constexpr int kBitZero = 1;
constexpr int kBitVirgola = 2;
// The choices after the version take 3 + 2 + 2 + 1 + 4 + 1 + 1 = 14 bits, and with the 28 of the
// seed they must fill the number exactly. Widening a field therefore has to take bits from the
// seed, and that would change what codes already printed mean.
static_assert(kBitVersione + kBitCifre + kBitRiporti + kBitQuadretti + kBitProva + kBitPerScheda
                  + kBitLeggibilita + kBitTavola + kBitSemeColonnaPrima
              == kBitNumeroCodice);
// Version 4 pays for its two extra choices out of the seed: 14 + 1 + 2 + 25 is 42 bits, the same
// as 14 + 28 in version 1.
static_assert(kBitVersione + kBitCifre + kBitRiporti + kBitQuadretti + kBitProva + kBitPerScheda
                  + kBitLeggibilita + kBitTavola + kBitZero + kBitVirgola + kBitSemeColonna
              == kBitNumeroCodice);
constexpr std::size_t kRiportiColonnaPrima = 3; // no "only in the sum" in version 1
constexpr std::size_t kRiportiColonna = 4;
// The comma's two bits can also hold 3, which names no choice; valida refuses it through this
// count.
constexpr std::size_t kVirgoleColonna = 3;

// The new sheets' draw first.
constexpr std::uint8_t kVersioni[] = {kVersioneColonna, kVersioneColonnaPrima};

// Why column choices cannot go together, in the options' words.
std::string motivoOpzioni(const char *motivo)
{
    // As a string_view the reason is compared by its characters, so a match does not depend on
    // which pointer motivoRicettaColonna returned.
    const std::string_view m = motivo;
    if (m == kMotivoSommaUnaCifra)
        return "--riporti somma vuole un secondo fattore di 2 o 3 cifre (--colonna 2x2, 3x2 o "
               "3x3).";
    if (m == kMotivoZeroUnaCifra)
        return "--zero-nel-moltiplicatore vuole un secondo fattore di 2 o 3 cifre (--colonna "
               "2x2, 3x2 o 3x3).";
    if (m == kMotivoSommaZeroDueCifre)
        return "--riporti somma insieme a --zero-nel-moltiplicatore vuole un secondo fattore di "
               "3 cifre (--colonna 3x3).";
    // A reason with no wording of its own for the command line passes through unchanged.
    return std::string(m);
}

// A reason of the windows' (a sentence) as a clause of the others'.
std::string clausola(std::string motivo)
{
    // Only a plain A to Z is lowered, by its distance from 'A': for 'S' that is 18, and 18 past
    // 'a' is 's'. Text that is empty or starts with anything else comes back as it was.
    if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z')
        motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
    return motivo;
}

// The entries with an empty value name are the ones leggiOpzioni tests only for presence.
constexpr OpzioneComando kOpzioni[] = {
    {"--colonna", "CIFRE",
     "moltiplicazioni in colonna su carta a quadretti: cifre del primo e\ndel secondo fattore "
     "(2x1, 3x1, 4x1, 2x2, 3x2, 3x3)"},
    {"--riporti", "senza|con|misti|somma",
     "con --colonna: nessun riporto (il prodotto della prima cifra\nsi scrive intero), almeno un "
     "riporto in ogni operazione, dal 40\nal 60 % senza riporto e le altre con, oppure riporti "
     "solo nella\nsomma dei prodotti parziali (secondo fattore di 2 o 3 cifre);\nil secondo "
     "fattore non ha mai la cifra 1"},
    {"--zero-nel-moltiplicatore", "",
     "con --colonna e un secondo fattore di 2 o 3 cifre: uno 0 in ogni\nsecondo fattore, non "
     "come prima cifra (20, 305, 470)"},
    {"--quadretti", "10|5|4", "con --colonna: lato dei quadretti in millimetri"},
    {"--prova-del-nove", "",
     "con --colonna: la croce della prova del nove sotto o accanto\na ogni operazione"},
    {"--decimali", "primo|entrambi",
     "con --colonna: la virgola nel primo fattore (una o due cifre\ndecimali) o in entrambi "
     "(predefinito nessuna virgola)"},
    {"--per-scheda", "N",
     "con --colonna: operazioni per scheda, da 1 a quante ne stanno\n(al massimo 12, predefinito "
     "quante ne stanno)"},
};

// There is no word for "no comma": leaving --decimali out says it, and scriviOpzioni likewise
// writes nothing then. The words must match those in kVociVirgola, from which scriviOpzioni takes
// them, or a written command could not be read back.
constexpr Scelta<VirgolaColonna> kValoriVirgola[] = {
    {"primo", VirgolaColonna::NelPrimo},
    {"entrambi", VirgolaColonna::InEntrambi},
};

// Column multiplications: the digits of the factors, the carries, the squares, the check by
// nines and how many operations a sheet takes, of those that fit its page.
class TipoColonna final : public TipoScheda
{
public:
    FonteScheda fonte() const override { return FonteScheda::Colonna; }

    // The count is worked out from the other default choices, so it has to be set after them; a
    // changed default for digits or squares then carries its own count along.
    RicettaScheda predefinita() const override
    {
        RicettaScheda r;
        r.versione = kVersioneColonna;
        r.fonte = FonteScheda::Colonna;
        RicettaColonna &c = r.colonna;
        c.perScheda = static_cast<std::int16_t>(operazioniCheStanno(c));
        return r;
    }

    // As many operations as wanted, fewer when fewer fit; without a count, every one that fits. A
    // choice the digits do not allow (carries only in the sum, the zero) is left out: the window
    // keeps it for digits that do.
    void applica(const Scelte &s, RicettaScheda &r) const override
    {
        // A choice that was not made leaves the recipe's value alone, so the same call serves a
        // full set of choices and a partial one.
        RicettaColonna &c = r.colonna;
        c.cifre = s.cifre.value_or(c.cifre);
        c.riporti = s.riporti.value_or(c.riporti);
        c.quadretti = s.quadretti.value_or(c.quadretti);
        c.provaDelNove = s.provaDelNove.value_or(c.provaDelNove);
        c.virgola = s.virgola.value_or(c.virgola);
        c.zeroNelMoltiplicatore = s.zeroNelMoltiplicatore.value_or(c.zeroNelMoltiplicatore);
        // The carries give way before the zero, and the reason is asked for again after each step
        // so that no more is dropped than needed. With 2x2, carries only in the sum and a zero,
        // the carries become Con and the zero stays; with 2x1 both go, since a second factor of
        // one digit allows neither.
        if (motivoRicettaColonna(c) != nullptr && c.riporti == RiportiColonna::Somma)
            c.riporti = RiportiColonna::Con;
        if (motivoRicettaColonna(c) != nullptr)
            c.zeroNelMoltiplicatore = false;
        // The count comes last because what fits depends on the choices settled above. If 6 fit, a
        // wish for 8 becomes 6, a wish for 4 stays 4, and no wish gives 6.
        const int stanno = operazioniCheStanno(c);
        c.perScheda = static_cast<std::int16_t>(std::min(s.perScheda.value_or(stanno), stanno));
    }

    std::string valida(const RicettaScheda &r) const override
    {
        // The column fields of a code have no room for these choices, and leggiCampi leaves them
        // as a new recipe has them. Any other value would be lost on the way through the code, so
        // it is refused. High readability and the times table are not compared, because both
        // versions carry them; version and seed range are checked by validaRicetta.
        const RicettaScheda nuova;
        if (r.calcolo != nuova.calcolo || r.livello != nuova.livello
            || r.tabelline != nuova.tabelline || r.senzaRipetizioni != nuova.senzaRipetizioni
            || r.senzaPerUno != nuova.senzaPerUno || r.esercizi != nuova.esercizi
            || r.operazioni != nuova.operazioni || r.perDieci != nuova.perDieci)
            return "una scheda in colonna non ha le scelte delle schede di esercizi.";
        const RicettaColonna &c = r.colonna;
        const bool prima = r.versione == kVersioneColonnaPrima;
        // The cast to an unsigned type lets one comparison catch both ends, since a negative value
        // would become a huge one. The ranges are checked first because the functions called
        // further down work from these choices.
        if (static_cast<std::size_t>(c.cifre) >= std::size(kVociCifre))
            return "cifre dei fattori non valide.";
        // Value 3 is refused for version 1 and accepted for version 4, though the two-bit field
        // can hold it in both.
        if (static_cast<std::size_t>(c.riporti) >= (prima ? kRiportiColonnaPrima : kRiportiColonna))
            return "riporti non validi.";
        if (static_cast<std::size_t>(c.quadretti) >= std::size(kVociQuadretti))
            return "quadretti non validi.";
        if (static_cast<std::size_t>(c.virgola) >= kVirgoleColonna)
            return "virgola non valida.";
        // The first draw knew neither the 0 in the second factor nor the comma.
        if (prima && (c.zeroNelMoltiplicatore || c.virgola != VirgolaColonna::Nessuna))
            return "lo zero nel moltiplicatore e la virgola non sono della prima versione.";
        // A null pointer means that digits, carries and zero go together. The reason is written
        // for the windows as a sentence, hence clausola.
        if (const char *motivo = motivoRicettaColonna(c))
            return clausola(motivo);
        if (std::string motivo = motivoVirgolaNonValida(c); !motivo.empty())
            return clausola(std::move(motivo));
        // The four bits of a code can give any count from 1 to 16, whatever the page holds. If 6
        // fit, 7 is refused here, whereas applica would have cut it to 6.
        if (const int stanno = operazioniCheStanno(c); c.perScheda < 1 || c.perScheda > stanno)
            return "operazioni per scheda non valide (ammesse da 1 a " + std::to_string(stanno)
                + " con queste cifre e questi quadretti).";
        return {};
    }

    std::span<const OpzioneComando> opzioni() const override { return kOpzioni; }
    // This option must be present whenever leggiOpzioni runs, which reads its value without
    // looking whether it is there.
    std::string_view opzioneDelTipo() const override { return "--colonna"; }

    // The digits, carries and squares are needed, the check by nines and the count may be left
    // out (every operation that fits); a count that does not fit is refused, not cut.
    void leggiOpzioni(const OpzioniLette &lette, Scelte &s) const override
    {
        // This loop must stay ahead of the readings below: they use the result of find directly,
        // which is valid only for an option that is present.
        for (const std::string_view o : {"--riporti", "--quadretti"})
            if (!lette.contains(o))
                throw ErroreOpzione {"con --colonna indicare anche " + std::string(o) + "."};
        s.cifre = sceltaDaVoci("--colonna", lette.find("--colonna")->second, kVociCifre,
                               &VoceCifre::cifre);
        s.riporti = sceltaDaVoci("--riporti", lette.find("--riporti")->second, kVociRiporti,
                                 &VoceRiporti::riporti);
        s.quadretti = sceltaDaVoci("--quadretti", lette.find("--quadretti")->second, kVociQuadretti,
                                   &VoceQuadretti::quadretti);
        // Presence alone decides, so this choice and the zero get a value in every case and can be
        // dereferenced further down. The comma differs: without --decimali it stays unset, and
        // applica then keeps the recipe's own.
        s.provaDelNove = lette.contains("--prova-del-nove");
        if (const auto v = lette.find("--decimali"); v != lette.end())
            s.virgola = scegli("--decimali", v->second, kValoriVirgola);
        s.zeroNelMoltiplicatore = lette.contains("--zero-nel-moltiplicatore");
        {
            // A trial recipe with the choices just read. The combination must be checked here
            // because applica would quietly drop what does not go together, while a command with
            // --colonna 3x1 and --riporti somma has to end in an error that names the options.
            RicettaColonna c;
            c.cifre = *s.cifre;
            c.riporti = *s.riporti;
            c.zeroNelMoltiplicatore = *s.zeroNelMoltiplicatore;
            c.virgola = s.virgola.value_or(c.virgola);
            if (const char *motivo = motivoRicettaColonna(c))
                throw ErroreOpzione {motivoOpzioni(motivo)};
        }
        if (const auto v = lette.find("--per-scheda"); v != lette.end()) {
            // The upper limit depends on the digits, the squares and the check by nines, so this
            // can only follow their reading. Without the option perScheda stays unset, which
            // applica takes as every operation that fits.
            RicettaColonna c;
            c.cifre = *s.cifre;
            c.quadretti = *s.quadretti;
            c.provaDelNove = *s.provaDelNove;
            s.perScheda = intero("--per-scheda", v->second, 1, operazioniCheStanno(c));
        }
    }

    // The reverse of leggiOpzioni: what is left out here must be what reading the command back
    // fills in by itself.
    void scriviOpzioni(const RicettaScheda &r, std::vector<std::string> &a) const override
    {
        const RicettaColonna &c = r.colonna;
        // The entry is found by its value and not by its position, so reordering a table does not
        // change the command.
        const auto voce = [](const auto &voci, auto uguale) -> std::string {
            for (const auto &v : voci)
                if (uguale(v))
                    return v.opzione;
            return {};
        };
        // These three are written even at their default values, because leggiOpzioni refuses a
        // command without them.
        a.insert(a.end(),
                 {"--colonna",
                  voce(kVociCifre, [&](const VoceCifre &v) { return v.cifre == c.cifre; }),
                  "--riporti",
                  voce(kVociRiporti, [&](const VoceRiporti &v) { return v.riporti == c.riporti; }),
                  "--quadretti", voce(kVociQuadretti, [&](const VoceQuadretti &v) {
                      return v.quadretti == c.quadretti;
                  })});
        if (c.provaDelNove)
            a.emplace_back("--prova-del-nove");
        if (c.zeroNelMoltiplicatore)
            a.emplace_back("--zero-nel-moltiplicatore");
        if (c.virgola != VirgolaColonna::Nessuna)
            a.insert(a.end(), {"--decimali", voce(kVociVirgola, [&](const VoceVirgola &v) {
                                   return v.virgola == c.virgola;
                               })});
        // Where 6 operations fit, a recipe with 6 writes nothing and one with 4 writes
        // --per-scheda 4.
        if (c.perScheda != operazioniCheStanno(c))
            a.insert(a.end(), {"--per-scheda", std::to_string(c.perScheda)});
    }

    // In this kind the version field of a code is the recipe's version itself, so one list answers
    // both questions.
    std::span<const std::uint8_t> versioni() const override { return kVersioni; }
    std::span<const std::uint8_t> campiVersione() const override { return kVersioni; }
    // validaRicetta takes seeds below 2 to this power: 268435456 for version 1 with its 28 bits,
    // 33554432 for version 4 with 25.
    int bitSeme(const RicettaScheda &r) const override
    {
        return r.versione == kVersioneColonnaPrima ? kBitSemeColonnaPrima : kBitSemeColonna;
    }

    void scriviCampi(const RicettaScheda &r, CampiCodice &c) const override
    {
        // The order of these calls is the layout of the code, and leggiCampi must read in the same
        // order with the same widths.
        c.scrivi(kBitVersione, r.versione);
        c.scrivi(kBitCifre, static_cast<std::uint64_t>(r.colonna.cifre));
        c.scrivi(kBitRiporti, static_cast<std::uint64_t>(r.colonna.riporti));
        c.scrivi(kBitQuadretti, static_cast<std::uint64_t>(r.colonna.quadretti));
        c.scrivi(kBitProva, r.colonna.provaDelNove ? 1 : 0);
        // Stored less one, so that four bits cover 1 to 16 and no value is spent on an empty
        // sheet: 12 operations are written as 11.
        c.scrivi(kBitPerScheda, static_cast<std::uint64_t>(r.colonna.perScheda - 1));
        c.scrivi(kBitLeggibilita, r.altaLeggibilita ? 1 : 0);
        c.scrivi(kBitTavola, r.tavolaPitagorica ? 1 : 0);
        // Version 1 ends here, with its longer seed in the bits that version 4 shares among zero,
        // comma and seed.
        if (r.versione == kVersioneColonnaPrima) {
            c.scrivi(kBitSemeColonnaPrima, r.seme);
            return;
        }
        c.scrivi(kBitZero, r.colonna.zeroNelMoltiplicatore ? 1 : 0);
        c.scrivi(kBitVirgola, static_cast<std::uint64_t>(r.colonna.virgola));
        c.scrivi(kBitSemeColonna, r.seme);
    }

    RicettaScheda leggiCampi(std::uint8_t versione, CampiCodice &c) const override
    {
        // The version has already been taken from the code by the caller, so the first field read
        // is the digits. Choices without a field keep the values of a new recipe, as valida
        // demands.
        RicettaScheda r;
        r.versione = versione;
        r.fonte = FonteScheda::Colonna;
        // The casts accept whatever the bits hold, even a number that names no choice; the recipe
        // has to go through valida before it is used.
        r.colonna.cifre = static_cast<CifreColonna>(c.leggi(kBitCifre));
        r.colonna.riporti = static_cast<RiportiColonna>(c.leggi(kBitRiporti));
        r.colonna.quadretti = static_cast<QuadrettiColonna>(c.leggi(kBitQuadretti));
        r.colonna.provaDelNove = c.leggi(kBitProva) != 0;
        r.colonna.perScheda = static_cast<std::int16_t>(c.leggi(kBitPerScheda) + 1);
        r.altaLeggibilita = c.leggi(kBitLeggibilita) != 0;
        r.tavolaPitagorica = c.leggi(kBitTavola) != 0;
        // Zero and comma stay at their defaults, the only values valida takes for version 1.
        if (versione == kVersioneColonnaPrima) {
            r.seme = c.leggi(kBitSemeColonnaPrima);
            return r;
        }
        r.colonna.zeroNelMoltiplicatore = c.leggi(kBitZero) != 0;
        r.colonna.virgola = static_cast<VirgolaColonna>(c.leggi(kBitVirgola));
        r.seme = c.leggi(kBitSemeColonna);
        return r;
    }

    // The item grids stay empty; the settings hold the instruction, the objective and, as the
    // level, the recipe line.
    void componi(SorgenteRiproducibile &sorgente, SchedaClasse &s) const override
    {
        // The recipe must already be in the sheet. Each version keeps its own draw, because a code
        // holds only choices and seed: drawn by the other function, the same code would give other
        // operations.
        s.moltiplicazioni = s.ricetta.versione == kVersioneColonnaPrima
            ? generaColonnaPrima(sorgente, s.ricetta.colonna)
            : generaColonna(sorgente, s.ricetta.colonna);
        s.impostazioni.Consegna = kConsegnaColonna;
        s.impostazioni.Obiettivo = kObiettivoColonna;
        s.impostazioni.Livello = testoRicettaColonna(s.ricetta.colonna);
    }
};

} // namespace

const TipoScheda &tipoColonna()
{
    // Built at the first call and kept until the program ends, so the pointer that the table of
    // kinds holds stays valid.
    static const TipoColonna tipo;
    return tipo;
}

} // namespace vorteno
