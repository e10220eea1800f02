// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MazzoFatti.h"
#include "Risultati.h"

#include <string>
#include <vector>

namespace vorteno {

// What a class got wrong, from its results: what the class summary page shows.
struct RiepilogoClasse
{
    struct Scheda
    {
        std::string chi;    // "Rossi Maria", or "Scheda 7" (also for its review sheets)
        std::string codice; // the sheet's code, as on the line
        bool perNome = false;
        int sbagliati = 0;
    };
    struct FattoSbagliato
    {
        Fatto fatto;
        int alunni = 0; // how many lines name it
    };

    std::vector<Scheda> schede;        // in the file's order
    std::vector<FattoSbagliato> fatti; // most missed first; equal ones by their factors
    std::vector<Fatto> daRipassare;    // missed by a quarter of the pupils or more, so ordered
    int alunni = 0;
};

RiepilogoClasse riepilogoClasse(const std::vector<RigaRisultati> &righe);

// "Da ripassare con tutta la classe: 7 × 8, 6 × 8, 7 × 9", or what to say when no fact is missed
// by a quarter of the class.
std::string rigaDaRipassare(const RiepilogoClasse &riepilogo);

} // namespace vorteno
