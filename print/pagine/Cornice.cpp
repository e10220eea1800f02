// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cornice.h"

namespace vorteno {

namespace {

// Prints the fixed lines around a sheet's exercises, at the positions and sizes a Cornice gives.
// Every line sets its own X and Y, so none depends on where the previous one ended. The font size
// is state kept by the printer: stampaRiga prints at the size its caller has set.
void stampaRiga(ServizioStampante &stampante, const RigaPagina &riga, const std::string &testo)
{
    stampante.SetCurrentX(riga.x);
    stampante.SetCurrentY(riga.y);
    stampante.Print(testo, true);
}

} // namespace

// Leaves the instruction's size in force on return, 12 with kCorniceScheda.
void stampaIntestazione(ServizioStampante &stampante, const Cornice &cornice,
                        const std::string &consegna, const std::string &primaRiga)
{
    stampante.SetCurrentX(cornice.nome.x);
    stampante.SetCurrentY(cornice.nome.y);
    stampante.SetFontSize(cornice.nome.punti);
    stampante.Print(primaRiga, false);

    stampante.SetCurrentX(cornice.consegna.x);
    stampante.SetCurrentY(cornice.consegna.y);
    stampante.SetFontSize(cornice.consegna.punti);
    stampante.Print(consegna, true);
}

void stampaPiePagina(ServizioStampante &stampante, const Cornice &cornice,
                     const TestiPiePagina &testi)
{
    // The size is set where it changes: the drill sheet's three lines share one.
    stampante.SetFontSize(cornice.obiettivo.punti);
    stampaRiga(stampante, cornice.obiettivo, testi.obiettivo);
    if (cornice.pubblico.punti != cornice.obiettivo.punti)
        stampante.SetFontSize(cornice.pubblico.punti);
    stampaRiga(stampante, cornice.pubblico, testi.pubblico);
    // Compared with pubblico, whose size is in force here: with sizes 8, 10, 8, a comparison with
    // obiettivo would leave this line at 10.
    if (cornice.descrizione.punti != cornice.pubblico.punti)
        stampante.SetFontSize(cornice.descrizione.punti);
    stampaRiga(stampante, cornice.descrizione, testi.descrizione);
}

void stampaRigaCodice(ServizioStampante &stampante, const Cornice &cornice,
                      const std::string &testo)
{
    // Set unconditionally, since the size left by earlier printing is unknown here.
    stampante.SetFontSize(cornice.codice.punti);
    stampaRiga(stampante, cornice.codice, testo);
}

} // namespace vorteno
