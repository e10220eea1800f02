// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Modulo1.h"
#include "PaginaScheda.h"
#include "PittorePagina.h"
#include "ServizioStampante.h"

#include <string>

namespace vorteno {

enum class EsitoStampa {
    Stampata,       // the page went to the printer
    FontMancante,   // neither "Courier" nor "Courier New": nothing printed
    ProblemaStampa, // the printer failed; the unfinished document was dropped
    FoglioPiccolo,  // the printer's paper cannot hold the page: nothing printed
    Annullata,      // the teacher cancelled it while it waited: nothing printed
    // Failed, or cancelled by the teacher, with the job on a server that did not confirm its
    // cancellation: the page may come out when the printer goes on.
    ForseInUscita,
    AnnullataForseInUscita,
};

// One document: the font check, then every page in the font chosen (a new page between two),
// then the end of the document. No printer failure escapes: it becomes its outcome, with the
// unfinished document abandoned. Every print of the program takes this path. `motivo` (when
// given) gets the printer's reason for a failure, where it told one.
EsitoStampa StampaDocumento(ServizioStampante &stampante, const PagineDocumento &pagine,
                            std::string *motivo = nullptr);

// Prints the sheet as one page: the font check, the header, the items of scheda for its counts,
// the footer and the end of the document. No printer failure escapes: it gives ProblemaStampa
// (or FoglioPiccolo, Annullata), with the unfinished document abandoned.
EsitoStampa StampaScheda(ServizioStampante &stampante, const SchedaDaStampare &scheda,
                         const Modulo1 &impostazioni, std::string *motivo = nullptr);

// The first of "Courier" and "Courier New" in the printer's own list, or "" when it lists
// neither.
std::string FontDellaScheda(ServizioStampante &stampante);
// Whether a name is one of those two, exactly.
bool fontAmmesso(const std::string &nome);

// The message a teacher is shown for an outcome; empty for a printed or cancelled page.
const char *messaggioEsito(EsitoStampa esito);

// What a window's status line says of a print the teacher cancelled.
inline constexpr const char *kMessaggioAnnullata = "Stampa annullata: non è stato stampato nulla.";

// The text of a failed print, given the printer's reason where it told one (ErroreStampa): a
// page that may still come out is always said. The command line tells the reason itself; a
// window keeps the outcome's message, but not for a print server that did not answer, which no
// printer's problem is.
std::string testoDelGuasto(EsitoStampa esito, const std::string &motivo);
std::string messaggioFinestra(EsitoStampa esito, const std::string &motivo);

} // namespace vorteno
