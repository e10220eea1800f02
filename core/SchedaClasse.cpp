// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchedaClasse.h"

#include "CodiceScheda.h"
#include "SorgenteCasuale.h"
#include "TipoScheda.h"

#include <map>
#include <optional>

namespace vorteno {

namespace {

// Seconds are counted from here, so that the seed bits wrap round as late as possible.
constexpr std::chrono::sys_seconds kInizioSemi {
    std::chrono::sys_days {std::chrono::year {2026} / std::chrono::January / 1}};

constexpr const char *kTrattinoEtichetta = " – ";

// A total of 0 leaves out " di N", so sheet 7 reads "7 di 25, codice …" in a set of 25 and "7,
// codice …" when made from its code alone.
std::string posizione(const SchedaClasse &s, bool conAlunno)
{
    std::string testo = std::to_string(s.numero);
    if (s.totale > 0)
        testo += " di " + std::to_string(s.totale);
    if (conAlunno && !s.alunno.empty())
        testo += " (" + s.alunno + ")";
    return testo + ", codice " + s.codice;
}

std::string conEtichetta(const SchedaClasse &s, std::string riga)
{
    return s.etichetta.empty() ? riga : s.etichetta + kTrattinoEtichetta + riga;
}

// What a review sheet is, at the start of its line or after "Soluzioni ", with its pupil there.
std::string ripasso(const SchedaClasse &s, bool inizio, bool conAlunno)
{
    // Callers must have checked s.ripasso, which is read here without a test. `inizio` picks the
    // form that opens a line or the one that follows "Soluzioni ".
    const std::string numero = std::to_string(s.numero);
    const bool alunno = conAlunno && !s.alunno.empty();
    if (s.ripasso->sbagliati.empty())
        return std::string(inizio ? "Scheda nuova" : "della scheda nuova")
            + (alunno ? " di " + s.alunno : "") + " (la scheda " + numero
            + " era tutta giusta), codice " + s.codice;
    return std::string(inizio ? "Ripasso" : "del ripasso") + " della scheda " + numero
        + (alunno ? " (" + s.alunno + ")" : "") + ", codice " + s.codice;
}

} // namespace

SchedaClasse componiScheda(const RicettaScheda &ricetta, int totale)
{
    SchedaClasse s;
    s.ricetta = ricetta;
    s.codice = codiceScheda(ricetta);
    // The low kBitNumeroScheda bits of the seed hold the position from 0: low bits 6 mean sheet 7.
    s.numero = static_cast<int>(ricetta.seme & ((1u << kBitNumeroScheda) - 1)) + 1;
    s.totale = totale;
    // The code above comes from the whole recipe, but the draw is seeded from ricettaDelSorteggio,
    // so that a high-readability sheet keeps the items its set would have without that layout.
    SorgenteRiproducibile sorgente(numeroRicetta(ricettaDelSorteggio(ricetta)));
    tipoScheda(ricetta.fonte).componi(sorgente, s);
    return s;
}

std::vector<SchedaClasse> componiSerie(const RicettaScheda &base, int copie,
                                       const ImpaginazioneSerie &impaginazione)
{
    std::vector<SchedaClasse> serie;
    serie.reserve(static_cast<std::size_t>(copie));
    for (int k = 0; k < copie; ++k) {
        // A fresh copy each time, so that one sheet's layout does not pass to the next. As
        // base.seme has its low bits clear, adding k changes the sheet number and leaves the set's
        // block alone.
        RicettaScheda r = base;
        r.seme = base.seme + static_cast<std::uint64_t>(k);
        if (impaginazione.altaLeggibilita.test(static_cast<std::size_t>(k))) {
            r.altaLeggibilita = true;
            r.tavolaPitagorica = impaginazione.tavolaPitagorica;
        }
        serie.push_back(componiScheda(r, copie));
    }
    return serie;
}

// Seeds follow the list's order, so moving a pupil in the list changes that pupil's sheet and
// code.
std::vector<SchedaClasse> componiSerie(const RicettaScheda &base, const ElencoClasse &elenco)
{
    const int copie = static_cast<int>(elenco.alunni.size());
    std::vector<SchedaClasse> serie;
    serie.reserve(elenco.alunni.size());
    for (int k = 0; k < copie; ++k) {
        const AlunnoElenco &alunno = elenco.alunni[static_cast<std::size_t>(k)];
        RicettaScheda r = base;
        r.seme = base.seme + static_cast<std::uint64_t>(k);
        if (alunno.altaLeggibilita) {
            r.altaLeggibilita = true;
            r.tavolaPitagorica = alunno.tavolaPitagorica;
        }
        serie.push_back(componiScheda(r, copie));
        // The name is added once the sheet is made: neither the draw nor the code depends on it.
        serie.back().alunno = alunno.nome;
    }
    return serie;
}

// The seed is a block number, taken from the clock, above the sheet number's bits. If the last
// block was 100 and the clock gives 100 or 99, the next is 101. A block behind by half the range
// or more counts as the clock having wrapped round, and is kept as it is.
std::uint64_t semeNuovaSerie(FonteScheda fonte, std::chrono::system_clock::time_point adesso)
{
    // The last block given for each source in this run (the program has one thread).
    static std::map<FonteScheda, std::optional<std::uint64_t>> ultimi;
    std::optional<std::uint64_t> &ultimo = ultimi[fonte];

    const std::uint64_t blocchi = std::uint64_t(1) << (bitSeme(fonte) - kBitNumeroScheda);
    const auto secondi = std::chrono::floor<std::chrono::seconds>(adesso) - kInizioSemi;
    // blocchi is a power of two, so a moment before kInizioSemi, negative until the cast, still
    // lands in range: second -1 gives block blocchi - 1.
    std::uint64_t blocco = static_cast<std::uint64_t>(secondi.count()) % blocchi;
    // The same second again, or a clock set back a little: the block after the last one.
    if (ultimo && blocco <= *ultimo && *ultimo - blocco < blocchi / 2)
        blocco = (*ultimo + 1) % blocchi;
    ultimo = blocco;
    // The shift leaves the low bits clear, as componiSerie needs to number its sheets from 1.
    return blocco << kBitNumeroScheda;
}

std::string rigaCodice(const SchedaClasse &scheda)
{
    if (scheda.ripasso)
        return conEtichetta(scheda, ripasso(scheda, true, false));
    return conEtichetta(scheda, "Scheda " + posizione(scheda, false));
}

std::string rigaSoluzioni(const SchedaClasse &scheda)
{
    if (scheda.ripasso)
        return conEtichetta(scheda, "Soluzioni " + ripasso(scheda, false, true));
    return conEtichetta(scheda, "Soluzioni della scheda " + posizione(scheda, true));
}

std::string rigaNome(const SchedaClasse &scheda)
{
    return scheda.alunno.empty() ? std::string(kTestoNome)
                                 : std::string(kTestoNome) + " " + scheda.alunno;
}

} // namespace vorteno
