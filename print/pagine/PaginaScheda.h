// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Cornice.h"
#include "DatiScheda.h"
#include "Modulo1.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <cstdint>
#include <string>

namespace vorteno {

// What a print reads of the worksheet: one audience's texts of its sheet and the counts shown.
struct SchedaDaStampare
{
    const GrigliaTesti &Scheda;
    int16_t NumEsercizi;   // 4, 8 or 12
    int16_t NumOperazioni; // 5 or 10
};

// Whether the items' type is made smaller where the widest item would reach the next column:
// the levels' and tables' pages keep their sizes as they always had them.
enum class AdattaVoci : bool {
    No,
    AllaColonna,
};

// The drill sheet: the frame's header, the items of the sheet in four columns and three bands,
// the three footer lines and, on a class set's sheet, its code line.
class PaginaScheda final : public PittorePagina
{
public:
    // rigaCodice empty: no code line (the single sheet). primaRiga: what the name line's place
    // holds, "Cognome e nome:" but on a class set's key page. vociPunteggio: the items of a class
    // set's pupils' page, for its score strip; 0 for none.
    PaginaScheda(const SchedaDaStampare &scheda, Modulo1 impostazioni, std::string rigaCodice = {},
                 std::string primaRiga = kTestoNome, AdattaVoci adatta = AdattaVoci::No,
                 int vociPunteggio = 0);

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    SchedaDaStampare m_scheda;
    Modulo1 m_impostazioni;
    std::string m_rigaCodice;
    std::string m_primaRiga;
    AdattaVoci m_adatta;
    int m_vociPunteggio;
};

// The drill sheet's footer: the objective, the audience line and "Livello di difficoltà " with
// the level, as the settings give them.
TestiPiePagina piePaginaScheda(const Modulo1 &impostazioni);

// The settings of a class set's sheet for its pupils' page or its key: the type of sheet and
// the audience line.
Modulo1 impostazioniPagina(const SchedaClasse &scheda, bool soluzioni);

} // namespace vorteno
