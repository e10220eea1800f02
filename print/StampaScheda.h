// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "Modulo1.h"
#include "ServizioStampante.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vorteno {

enum class EsitoStampa {
    Stampata,       // the page went to the printer
    FontMancante,   // neither "Courier" nor "Courier New": nothing printed
    ProblemaStampa, // the printer failed; the unfinished document was dropped
    FoglioPiccolo,  // the printer's paper cannot hold the page: nothing printed
    Annullata,      // the teacher cancelled it while it waited: nothing printed
};

// What a print reads of the worksheet: one audience's texts of its sheet and the counts shown.
struct SchedaDaStampare
{
    const GrigliaTesti &Scheda;
    int16_t NumEsercizi;   // 4, 8 or 12
    int16_t NumOperazioni; // 5 or 10
};

// Prints the sheet as one page: the font check, the header, the items of scheda for its counts,
// the footer and the end of the document. No printer failure escapes: it gives ProblemaStampa
// (or FoglioPiccolo, Annullata), with the unfinished document abandoned.
EsitoStampa StampaScheda(ServizioStampante &stampante, const SchedaDaStampare &scheda,
                         const Modulo1 &impostazioni);

// The first of "Courier" and "Courier New" in the printer's own list, or "" when it lists
// neither.
std::string FontDellaScheda(ServizioStampante &stampante);
// Whether a name is one of those two, exactly.
bool fontAmmesso(const std::string &nome);

// Header, items and footer of one page, in the font already chosen; no end of page or document.
void StampaPagina(ServizioStampante &stampante, const SchedaDaStampare &scheda,
                  const Modulo1 &impostazioni);

// The three footer lines (objective, audience, level), in the font already chosen.
void StampaPiePagina(ServizioStampante &stampante, const Modulo1 &impostazioni);
// The same lines with a third line of the page's own.
void StampaPiePagina(ServizioStampante &stampante, const std::string &obiettivo,
                     const std::string &pubblico, const std::string &terza);

// The name line and the instruction.
void StampaIntestazione(ServizioStampante &stampante, const Modulo1 &impostazioni);

// One document: the font check, then `pagine` drawing every page in the font chosen, then the
// end of the document. No printer failure escapes: it becomes its outcome, with the unfinished
// document abandoned; where the printer told why, `motivo` (when given) gets its reason.
EsitoStampa StampaDocumento(ServizioStampante &stampante, const std::function<void()> &pagine,
                            std::string *motivo = nullptr);
// The same, telling `pagine` the font chosen.
EsitoStampa StampaDocumento(ServizioStampante &stampante,
                            const std::function<void(const std::string &font)> &pagine,
                            std::string *motivo = nullptr);

// The message a teacher is shown for an outcome; empty for a printed or cancelled page.
const char *messaggioEsito(EsitoStampa esito);

} // namespace vorteno
