// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "MazzoFatti.h"
#include "Modulo1.h"
#include "RicettaScheda.h"
#include "SorgenteCasuale.h"

namespace vorteno {

enum class Ripetizioni {
    Ammesse, // every item drawn afresh from the whole deck
    Evitate, // no fact twice in an exercise; the whole deck once before any fact again
};

// Fills the five item grids with 12 x 10 items drawn from the deck, reseeding the source first,
// with the kinds of OpMin..OpMax as the level draw gives them. Each fact comes as a x b or b x a
// with equal chance. Avoiding repeats, the deck is dealt out item by item, skipping what the
// exercise already holds, and dealt afresh once it runs out; a deck smaller than an exercise
// (MazzoFatti::piccolo) repeats within it as evenly as it can. An empty deck writes nothing and
// gives false.
bool GeneraSchedaDaMazzo(DatiScheda &dati, Modulo1 &impostazioni, SorgenteCasuale &sorgente,
                         const MazzoFatti &mazzo, Ripetizioni ripetizioni,
                         float seme = secondiDallaMezzanotte());
// The same for the production source, drawing without virtual calls.
bool GeneraSchedaDaMazzo(DatiScheda &dati, Modulo1 &impostazioni, SorgentePcg &sorgente,
                         const MazzoFatti &mazzo, Ripetizioni ripetizioni,
                         float seme = secondiDallaMezzanotte());

// The deck a recipe's sheet draws from: its tables, or its level's facts (without those with a
// factor 1 for "senza x 1").
MazzoFatti mazzoDellaRicetta(const RicettaScheda &ricetta);

// Whether the recipe's exercises must repeat facts though repeats are off: its deck is smaller
// than an exercise. The windows say so before anything is printed.
bool ripeteNegliEsercizi(const RicettaScheda &ricetta);
inline constexpr const char *kAvvisoRipetizioni
    = "Le operazioni possibili sono meno di 10: in ogni esercizio alcune si ripeteranno.";

// The settings and the items of a recipe's sheet (which must be valid), from the source as it is
// given: the kind, then the level preset or the tables' settings (impostaTabelline). A level of
// version 0 without "senza ripetizioni" is the level draw itself, anything else draws from its
// deck; a level of kVersioneLivello deals the items an adapted sheet takes (vociAdattate) first,
// so that without repeats they hold no fact twice.
void GeneraSchedaDaRicetta(DatiScheda &dati, Modulo1 &impostazioni, SorgenteCasuale &sorgente,
                           const RicettaScheda &ricetta);

} // namespace vorteno
