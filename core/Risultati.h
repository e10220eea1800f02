// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElencoClasse.h"
#include "MazzoFatti.h"
#include "RicettaRipasso.h"
#include "RicettaScheda.h"
#include "SchedaClasse.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// The results file: plain UTF-8 text the teacher writes, one corrected sheet a line, the sheet's
// code, ":" and the facts the pupil got wrong as the sheet shows them ("7x8", "7 × 8" or "8x7",
// separated by commas or blanks); "tutte giuste" or nothing after the ":" for none. "#" starts a
// comment, to the end of its line; blank lines do not count.
//
//   # 3ª B, verifica del 12 marzo
//   7KQ2M-XF03D: 7x8, 6 × 9
//   3NFHG-PQG3R: tutte giuste
//   Rossi Maria: 8x7            (with a class list: a pupil's name in place of the code)
//   Serie: 7KQ2M-XF03D          (which set the names' sheets are of, when no line tells it)

// A line read: which sheet, and what the pupil missed on it.
struct RigaRisultati
{
    int riga = 0;       // in the file, from 1
    std::string alunno; // the name the line starts with; empty when it starts with a code
    std::string codice; // the sheet's code, as the program writes it
    RicettaScheda ricetta;
    std::optional<RicettaRipasso> ripasso; // when the sheet was itself a review sheet
    int numero = 1;                        // of the sheet within its set
    std::vector<Fatto> sbagliati;          // each once, in the order written
};

struct ErroreRisultati
{
    int riga = 0;       // 0: the file as a whole
    std::string motivo; // a clause in lower case ending with a full stop
};

struct LetturaRisultati
{
    std::vector<RigaRisultati> righe;
    std::vector<ErroreRisultati> errori; // every line refused; nothing is to be made then
};

// A pupil's sheet code by the pupil's name, from the class list; nothing for a name not on it.
using CodiceDiAlunno = std::function<std::optional<std::string>(std::string_view nome)>;

// The codes of a set printed for a class list: the pupil at position k of the list has the set's
// sheet k + 1 (seeds follow one another, see componiSerie), adapted as the list marks the pupil.
// `unaDellaSerie` is the recipe of any sheet of that set.
CodiceDiAlunno codiciDegliAlunni(const ElencoClasse &elenco, const RicettaScheda &unaDellaSerie);

// Reads a results file. A line must name a sheet of a level or of tables whose code is valid,
// once in the file, and only facts that are on that sheet's pupils' page, no more than its review
// holds. Without a class list, a line must start with a code.
LetturaRisultati leggiRisultati(std::string_view testo, const CodiceDiAlunno &codiceDi = {});

// Reads a results file whose lines may start with a name of the class list. The names' set is
// the one a line "Serie: CODICE" names, else the one of the lines that start with a code (all of
// one set); names without either, or with codes of several sets and no "Serie:" line, are
// refused by line.
LetturaRisultati leggiRisultati(std::string_view testo, const ElencoClasse &elenco);

// "riga 3: il codice …", or the reason alone for the file as a whole.
std::string testoErrore(const ErroreRisultati &errore);

// The review a line asks for: of its sheet, or of the sheet its review sheet reviewed (one round
// on), with the facts missed.
RicettaRipasso ripassoDellaRiga(const RigaRisultati &riga);

// The sheet of every line, in order: its review sheet, or a fresh sheet after a sheet without a
// mistake; named after the line's pupil when it names one.
std::vector<SchedaClasse> schedeDiRipasso(const std::vector<RigaRisultati> &righe);

} // namespace vorteno
