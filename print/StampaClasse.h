// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SchedaClasse.h"
#include "ServizioStampante.h"
#include "StampaScheda.h"

#include <QImage>

#include <span>
#include <vector>

namespace vorteno {

// What keys a class set is printed with.
enum class Soluzioni {
    PaginaPerScheda, // the teachers' page of every sheet, after all the pupils' pages
    Compatte,        // the keys of several sheets on a page
    Nessuna,
};

// A class set as one document: the pupils' page of every sheet, then the keys. The font check
// comes first, as for a single sheet; no printer failure escapes: it gives ProblemaStampa (or
// FoglioPiccolo, Annullata) with the unfinished document abandoned, so nothing of the set is
// printed.
// `motivo` (when given) gets the printer's reason for a failure, where it told one.
EsitoStampa StampaClasse(ServizioStampante &stampante, const std::vector<SchedaClasse> &serie,
                         Soluzioni soluzioni, std::string *motivo = nullptr);

// The pages, in the font already chosen; no end of page or document. The pupils' page and the
// teachers' page are the single sheet's, with a fourth footer line naming the sheet and its code.
void StampaPaginaAlunni(ServizioStampante &stampante, const SchedaClasse &scheda);
void StampaPaginaSoluzioni(ServizioStampante &stampante, const SchedaClasse &scheda);
// The fourth footer line, naming the sheet and its code.
void StampaRigaCodice(ServizioStampante &stampante, const std::string &testo);
// One page of compact keys for the given sheets (no more than fit, see schedePerPagina).
void StampaSoluzioniCompatte(ServizioStampante &stampante, std::span<const SchedaClasse> schede);

// Compact keys: the block of a sheet is its heading line, then its exercises in six columns,
// each exercise's operations one below the other, the answers as on the teachers' page.
struct PosizioneCompatta
{
    float x;
    float y;
};
// Where, in a block whose heading is at y `inizio`, the item (i, j) of a sheet of the given
// number of operations goes.
PosizioneCompatta posizioneCompatta(float inizio, int i, int j, int operazioni);
// The height of a sheet's block, with the space below it.
float altezzaBloccoCompatto(int esercizi, int operazioni);
// How many blocks of sheets of the given counts a compact page takes: four at 12 x 10.
int schedePerPagina(int esercizi, int operazioni);

// The pupils' page of a sheet painted as it prints (the same page code), for a preview; a blank
// sheet when neither of the page's fonts can be had.
QImage anteprimaPaginaAlunni(const SchedaClasse &scheda, double puntiPerPollice);

} // namespace vorteno
