// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaRipasso.h"
#include "SchedaClasse.h"
#include "TipoScheda.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// The options that describe a class set, as vorteno-classe takes them and a line of a plan
// holds them: the kinds' own (their rows', TipoScheda::opzioni), then the set's (copies, the
// sheets for high readability, a code, the keys). A caller adds its own (where the pages go).

// Tokens into options: "--nome valore", "--nome=valore" or "--nome" alone, each known (the
// kinds', the set's or the caller's `proprie`), none twice. Or why not, as leggiSerie says it.
struct LetturaOpzioni
{
    OpzioniLette opzioni;
    std::string errore;
};
LetturaOpzioni leggiOpzioni(std::span<const std::string_view> argomenti,
                            std::span<const OpzioneComando> proprie);

// One set to make: a recipe (its seed 0, for the caller to give: semeNuovaSerie) with its copies
// and layout, or the one sheet of a code (a review sheet's too), or the review sheets of a
// results file (the caller reads it).
struct RichiestaSerie
{
    RicettaScheda ricetta;
    bool daCodice = false;
    std::optional<RicettaRipasso> ripasso; // a review sheet's code; ricetta is its base then
    std::optional<std::string> risultati;  // --ripasso: the results file's name
    int copie = kCopieIniziali;
    ImpaginazioneSerie impaginazione;
    Soluzioni soluzioni = Soluzioni::PaginaPerScheda;
};
struct LetturaSerie
{
    std::optional<RichiestaSerie> serie;
    std::string errore; // a clause in lower case ending with a full stop
};

// The set the options describe: the kind their options choose (the row whose
// opzioneDelTipo() is given, the last such in the table; else the one of none), its options
// read by its row, the choices made a recipe by ricettaDaScelte. The caller's own options are
// left alone.
LetturaSerie leggiSerie(const OpzioniLette &opzioni);

// The options that describe a set like this one, as a plan's line holds them and leggiSerie
// reads them back: the kind's (TipoScheda::scriviOpzioni), the copies unless `conCopie` is false
// (a class list gives them), the sheets for high readability, the keys unless the default. A
// set of a code is that code.
std::vector<std::string> argomentiDellaSerie(const RichiestaSerie &serie, bool conCopie = true);

// The help of the options: the kinds', the set's, then the caller's own that have a help text,
// each as "  --nome VALORI" and its text from the 25th column.
std::string aiutoOpzioni(std::span<const OpzioneComando> proprie);

} // namespace vorteno
