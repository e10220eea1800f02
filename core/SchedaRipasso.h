// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "MazzoFatti.h"
#include "RicettaRipasso.h"
#include "SchedaClasse.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// Where an item stands in a sheet's grids: its exercise and its operation, from 1.
struct PostoVoce
{
    int esercizio = 1;
    int operazione = 1;

    bool operator==(const PostoVoce &) const = default;
};

// The items a recipe's pupils' page shows, in the order the pupil works them: exercise after
// exercise, each from its first operation; for high readability those of the adapted page.
std::vector<PostoVoce> postiDellaScheda(const RicettaScheda &ricetta);

// The fact of an item, from its number texts.
Fatto fattoDellaVoce(const DatiScheda &dati, PostoVoce posto);

// The facts on a sheet's pupils' page, each once, in the order the pupil meets them. Empty for a
// column sheet.
std::vector<Fatto> fattiDellaScheda(const SchedaClasse &scheda);

// How many missed facts a review of the recipe's sheet holds at most: each twice, with three
// items of known facts for each of their items.
int sbagliatiMassimi(const RicettaScheda &ricetta);

// Why no review sheet can be made of the recipe, or empty when it can: a clause in lower case
// ending with a full stop, for a window's or a terminal's lead-in.
std::string motivoSenzaRipasso(const RicettaRipasso &ripasso);

// The review sheet of a recipe that motivoSenzaRipasso takes: the page of the base recipe (kind,
// level or tables, counts, layout), its code and, in place of the base sheet's items,
// - every missed fact at least twice (up to four times on a roomy page), two items of missed
//   facts never closer than kDistanzaRipasso in the order the pupil works, the same fact never
//   twice running;
// - in every other place the next item the recipe's own draw gives that is not a missed fact
//   (and without repeats, not a fact its exercise already holds): at least
//   kConosciutePerSbagliata of them for each item of a missed fact.
// Without missed facts it is a fresh sheet of the recipe. `totale` as for componiScheda.
SchedaClasse componiRipasso(const RicettaRipasso &ripasso, int totale = 0);

// The sheet a code makes, a set's sheet (ten characters) or a review sheet (longer); nothing for
// a text that is neither. What to tell then: messaggioCodiceQualsiasi.
std::optional<SchedaClasse> schedaDelCodice(std::string_view testo);
const char *messaggioCodiceQualsiasi(std::string_view testo);

// "7 × 8": a fact as the pages and the summary write it, the smaller factor first.
std::string testoFatto(Fatto fatto);

} // namespace vorteno
