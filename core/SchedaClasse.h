// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "ElencoClasse.h"
#include "ElencoSchede.h"
#include "GeneraColonna.h"
#include "Modulo1.h"
#include "RicettaRipasso.h"
#include "RicettaScheda.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vorteno {

// One sheet of a class set, made from its recipe: the item grids, the settings its page is
// printed with (level and kind texts as the start window writes them) and its code.
struct SchedaClasse
{
    RicettaScheda ricetta;
    std::string codice;
    int numero = 1; // position in its set, from 1
    int totale = 0; // sheets of its set; 0 when made again from its code alone
    // The pupil it is for, from a class list ("Rossi Mario"), and the label of its plan's line
    // ("Lunedì"); empty without them. The code does not carry them.
    std::string alunno;
    std::string etichetta;
    DatiScheda dati;
    Modulo1 impostazioni;
    // Of a column sheet (FonteScheda::Colonna), whose item grids stay empty; its settings then
    // hold the instruction, the objective and, as the level, the recipe line.
    std::vector<OperazioneColonna> moltiplicazioni;
    // Of a review sheet (componiRipasso), whose recipe is then its base sheet's.
    std::optional<RicettaRipasso> ripasso;
};

// What a pupils' page asks at its top.
inline constexpr const char *kTestoNome = "Cognome e nome:";

// The sheet of a valid recipe (ricettaValida), drawn by the generator fed by a source seeded
// with the recipe's number, with the counts set for printing and Scheda holding nothing yet.
SchedaClasse componiScheda(const RicettaScheda &ricetta, int totale = 0);

// Which sheets of a set are printed for high readability, by number, and whether those carry
// the times table.
struct ImpaginazioneSerie
{
    InsiemeSchede altaLeggibilita;
    bool tavolaPitagorica = false;
};

// What keys a class set is printed with.
enum class Soluzioni {
    PaginaPerScheda, // the teachers' page of every sheet, after all the pupils' pages
    Compatte,        // the keys of several sheets on a page
    Nessuna,
};

// The sheets of a set: `copie` recipes like `base` whose seeds follow base.seme, which must have
// its low kBitNumeroScheda bits clear (as semeNuovaSerie gives). 1 <= copie <= kCopieMassime.
// The sheets the layout names get it; their items are those of the set without it.
std::vector<SchedaClasse> componiSerie(const RicettaScheda &base, int copie,
                                       const ImpaginazioneSerie &impaginazione = {});

// The sheets of a set with one sheet per pupil of the list, in its order, each named after its
// pupil; the pupils marked for high readability (and the times table) get those sheets. The
// list has 1..kCopieMassime pupils.
std::vector<SchedaClasse> componiSerie(const RicettaScheda &base, const ElencoClasse &elenco);

// The first seed of a new set for the given source: the moment in seconds, so that sets made at
// different seconds get different codes (for about a year of level sets, six days of table and
// of column sets, when the seed bits wrap round), and within one run never one already given,
// even in the same second.
std::uint64_t semeNuovaSerie(FonteScheda fonte,
                             std::chrono::system_clock::time_point adesso
                             = std::chrono::system_clock::now());

// The fourth footer line of a pupils' page and the one of a key page:
// "Scheda 7 di 25, codice 7KQ2M-XF03D", "Soluzioni della scheda 7 di 25, codice 7KQ2M-XF03D";
// without " di 25" for a sheet made again from its code alone. A key names its pupil
// ("Soluzioni della scheda 7 di 22 (Rossi Mario), codice …"); a plan's label leads both
// ("Lunedì – Scheda 7 di 22, codice …"). A review sheet names the sheet it reviews: "Ripasso
// della scheda 7, codice …", or for a sheet done without a mistake "Scheda nuova (la scheda 7
// era tutta giusta), codice …".
std::string rigaCodice(const SchedaClasse &scheda);
std::string rigaSoluzioni(const SchedaClasse &scheda);
// The name line of a pupils' page: "Cognome e nome:", and the pupil's name after it.
std::string rigaNome(const SchedaClasse &scheda);

} // namespace vorteno
