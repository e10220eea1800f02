// SPDX-License-Identifier: GPL-3.0-or-later
#include "PianoDocumento.h"

#include "CodiceScheda.h"
#include "OpzioniSerie.h"
#include "SchedaRipasso.h"
#include "StampaClasse.h"

#include <string_view>

namespace vorteno {

namespace {

// What a plan's line may not hold: the document's own choices, which the command line gives.
constexpr std::string_view kNonNelPiano[] = {"--ripasso"};
// Checked only when the plan is composed for a class list; without one, a line may use these
// options.
constexpr std::string_view kNonConElenco[]
    = {"--copie", "--alta-leggibilita", "--tavola-pitagorica"};

struct RigaLetta
{
    std::optional<RichiestaSerie> serie;
    bool conChiavi = false;
    std::string errore;
};

// The checks run from the general to the particular and the first failure ends the reading: serie
// is filled only when all of them pass, so callers can test it alone.
RigaLetta leggiRiga(const RigaPiano &riga, bool conElenco)
{
    RigaLetta letta;
    // These views borrow the characters of riga.argomenti, so riga must outlive them.
    std::vector<std::string_view> parole(riga.argomenti.begin(), riga.argomenti.end());
    const LetturaOpzioni lette = leggiOpzioni(parole, {});
    if (!lette.errore.empty()) {
        letta.errore = lette.errore;
        return letta;
    }
    for (const std::string_view o : kNonNelPiano)
        if (lette.opzioni.count(o)) {
            letta.errore = std::string(o) + " non va in una riga del piano.";
            return letta;
        }
    if (conElenco)
        for (const std::string_view o : kNonConElenco)
            if (lette.opzioni.count(o)) {
                letta.errore = std::string(o)
                    + " non va con l'elenco della classe: le schede sono una per alunno, e i "
                      "segni dell'elenco dicono quali sono ad alta leggibilità.";
                return letta;
            }
    LetturaSerie s = leggiSerie(lette.opzioni);
    if (!s.serie) {
        letta.errore = s.errore;
        return letta;
    }
    letta.serie = std::move(s.serie);
    // Kept beside serie so that componiPiano can tell a line's own choice of keys from a line that
    // leaves it to the document.
    letta.conChiavi = lette.opzioni.count("--chiavi") > 0;
    return letta;
}

} // namespace

// Sums the sheets of every set, key pages left out: sets of 20 and 1 give 21.
int DocumentoPiano::schede() const
{
    int n = 0;
    for (const auto &s : serie)
        n += static_cast<int>(s.size());
    return n;
}

std::string controllaRigaPiano(const RigaPiano &riga, bool conElenco)
{
    return leggiRiga(riga, conElenco).errore;
}

LetturaDocumentoPiano componiPiano(const std::vector<RigaPiano> &righe, const ElencoClasse *elenco,
                                   std::optional<Soluzioni> chiavi, bool fronteRetro)
{
    LetturaDocumentoPiano esito;
    auto documento = std::make_unique<DocumentoPiano>();
    for (const RigaPiano &riga : righe) {
        RigaLetta letta = leggiRiga(riga, elenco != nullptr);
        // The first bad line ends the work: the sets composed so far are dropped and
        // esito.documento stays null.
        if (!letta.serie) {
            esito.riga = riga.riga;
            esito.errore = riga.riga > 0 ? motivoRiga(riga.riga, letta.errore) : letta.errore;
            return esito;
        }
        RichiestaSerie &r = *letta.serie;
        std::vector<SchedaClasse> serie;
        // A review sheet's code makes that review sheet, not the sheet it reviews.
        if (r.ripasso) {
            serie.push_back(componiRipasso(*r.ripasso));
        } else if (r.daCodice) {
            // A line with a code gives one sheet even with a class list, and its recipe keeps its
            // seed.
            serie.push_back(componiScheda(r.ricetta));
        } else {
            r.ricetta.seme = semeNuovaSerie(r.ricetta.fonte);
            serie = elenco ? componiSerie(r.ricetta, *elenco)
                           : componiSerie(r.ricetta, r.copie, r.impaginazione);
        }
        for (SchedaClasse &s : serie)
            s.etichetta = riga.etichetta;
        // With --chiavi on the line, r.soluzioni wins even if chiavi is set; with neither,
        // PaginaPerScheda.
        const Soluzioni soluzioni
            = letta.conChiavi ? r.soluzioni : chiavi.value_or(Soluzioni::PaginaPerScheda);
        // Stored before its pages are made: they refer to the set, and the local one ends with
        // this turn of the loop. Later push_backs on the deque leave earlier sets where they are.
        documento->serie.push_back(std::move(serie));
        aggiungiPagineClasse(documento->pagine, documento->serie.back(), soluzioni, fronteRetro);
    }
    // Only the pointer moves, so the pages' references into the document stay good.
    esito.documento = std::move(documento);
    return esito;
}

} // namespace vorteno
