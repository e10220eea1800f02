#pragma once

#include "DatiScheda.h"
#include "Modulo1.h"
#include "ServizioStampante.h"

#include <memory>

namespace vorteno {

enum class EsitoStampa {
    Stampata, // the page went to the printer
    FontMancante, // neither "Courier" nor "Courier New": nothing printed
    ProblemaStampa, // the printer failed; the unfinished document was dropped
};

// Prints the sheet last previewed (Scheda, for the current counts) as one page.
// Changes nothing but dati.BaseY.
EsitoStampa StampaScheda(ServizioStampante &stampante, DatiScheda &dati, const Modulo1 &impostazioni);

// The message a teacher is shown for an outcome; empty for a printed page.
const char *messaggioEsito(EsitoStampa esito);

// The system's default printer.
std::unique_ptr<ServizioStampante> stampantePredefinita();

} // namespace vorteno
