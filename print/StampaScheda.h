// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "Modulo1.h"
#include "ServizioStampante.h"

#include <functional>
#include <memory>

namespace vorteno {

enum class EsitoStampa {
    Stampata,       // the page went to the printer
    FontMancante,   // neither "Courier" nor "Courier New": nothing printed
    ProblemaStampa, // the printer failed; the unfinished document was dropped
};

// Prints the sheet last previewed (Scheda, for the current counts) as one page: the font check,
// the header, the items, the footer and the end of the document. No printer failure escapes:
// it gives ProblemaStampa, with the unfinished document abandoned. Changes nothing but
// dati.BaseY.
EsitoStampa StampaScheda(ServizioStampante &stampante, DatiScheda &dati,
                         const Modulo1 &impostazioni);

// The name line and the instruction.
void StampaIntestazione(ServizioStampante &stampante, const Modulo1 &impostazioni);

// The message a teacher is shown for an outcome; empty for a printed page.
const char *messaggioEsito(EsitoStampa esito);

// The system's default printer, a new service (one document) for each print.
std::unique_ptr<ServizioStampante> stampantePredefinita();

// Makes stampantePredefinita() return what nuova makes (tests plug in a recording printer);
// an empty function restores the system's default printer.
void impostaFabbricaStampante(std::function<std::unique_ptr<ServizioStampante>()> nuova);

} // namespace vorteno
