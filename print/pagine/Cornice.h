// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SchedaClasse.h"
#include "ServizioStampante.h"

#include <string>

namespace vorteno {

// Where a text line of a page starts (twips from the printable area's corner) and its size.
struct RigaPagina
{
    float x;
    float y;
    float punti;
};

// What every sheet has around its exercises, at the places its layout gives: the name line and
// the instruction at the top; the objective, who the page is for, what the sheet is (its level,
// its recipe) and, on a class set's sheet, its code line at the bottom.
struct Cornice
{
    RigaPagina nome;
    RigaPagina consegna;
    RigaPagina obiettivo;
    RigaPagina pubblico;
    RigaPagina descrizione;
    RigaPagina codice;
    // How wide the name line may run: a longer one (a key naming its pupil) is set smaller.
    float larghezzaNome = 10100;
};

// The drill sheet's frame, which the other layouts keep unless they need room of their own.
inline constexpr Cornice kCorniceScheda = {
    {1000, 1000, 14}, {1000, 1500, 12}, {1000, 15100, 8},
    {1000, 15300, 8}, {1000, 15500, 8}, {1000, 15700, 8},
};

// The size at which a line of `testo` runs no wider than `larghezza` twips, at most `punti`.
float puntiCheStanno(const std::string &testo, float punti, float larghezza);

// The name line ("Cognome e nome:", or on a key page the line that says which sheet it solves)
// and the instruction.
void stampaIntestazione(ServizioStampante &stampante, const Cornice &cornice,
                        const std::string &consegna, const std::string &primaRiga = kTestoNome);

// The score strip of a class set's pupils' page, "Esatte: ____ su 120" with the page's own count
// of items: on the name line, in its size, ending where the name line may run. The name line
// then runs no further than finePrimaRiga, set smaller if it must.
std::string testoPunteggio(int voci);
float finePrimaRiga(const Cornice &cornice, int vociPunteggio);
void stampaIntestazione(ServizioStampante &stampante, const Cornice &cornice,
                        const std::string &consegna, const std::string &primaRiga,
                        int vociPunteggio);

struct TestiPiePagina
{
    std::string obiettivo;   // "Saper eseguire attività replicative con i numeri"
    std::string pubblico;    // "Scheda per alunni stampata con Vorteno.1"
    std::string descrizione; // "Livello di difficoltà …", or the recipe line
};

// The three footer lines.
void stampaPiePagina(ServizioStampante &stampante, const Cornice &cornice,
                     const TestiPiePagina &testi);

// The line naming a class set's sheet and its code, below the footer.
void stampaRigaCodice(ServizioStampante &stampante, const Cornice &cornice,
                      const std::string &testo);

} // namespace vorteno
