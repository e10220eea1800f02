// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "SchedaClasse.h"
#include "ServizioStampante.h"
#include "StampaScheda.h"

#include <QImage>

#include <memory>
#include <span>
#include <vector>

namespace vorteno {

// A class set as one document: the pupils' page of every sheet, then the keys. The font check
// comes first, as for a single sheet; no printer failure escapes: it gives ProblemaStampa (or
// FoglioPiccolo, Annullata) with the unfinished document abandoned, so nothing of the set is
// printed.
// `motivo` (when given) gets the printer's reason for a failure, where it told one.
EsitoStampa StampaClasse(ServizioStampante &stampante, const std::vector<SchedaClasse> &serie,
                         Soluzioni soluzioni, std::string *motivo = nullptr);

// The pages of a class set in print order; they refer to serie. For printing on both sides,
// every sheet of the set and the keys start on a front side: a blank back follows where needed,
// so that a pupil's sheet shares its paper with no other sheet and with no key.
PagineDocumento pagineClasse(const std::vector<SchedaClasse> &serie, Soluzioni soluzioni,
                             bool fronteRetro = false);
// The same appended to the pages of a document (a plan's sets one after the other).
void aggiungiPagineClasse(PagineDocumento &pagine, const std::vector<SchedaClasse> &serie,
                          Soluzioni soluzioni, bool fronteRetro = false);

// A sheet's pupils' page and its teachers' page: the single sheet's, with a fourth footer line
// naming the sheet and its code. Each kind of sheet has its painter here.
std::unique_ptr<const PittorePagina> paginaAlunni(const SchedaClasse &scheda);
std::unique_ptr<const PittorePagina> paginaSoluzioni(const SchedaClasse &scheda);
// Compact keys: how many of the sheets from the first on one page holds (at least one), and the
// page of such sheets.
std::size_t soluzioniInUnaPagina(std::span<const SchedaClasse> schede);
std::unique_ptr<const PittorePagina> paginaSoluzioniCompatte(std::span<const SchedaClasse> schede);

// A page painted as it prints (the same page code) on a white A4 sheet, for a preview; a blank
// sheet when neither of the page's fonts can be had, a null image when painting fails.
QImage anteprimaPagina(const PittorePagina &pagina, double puntiPerPollice);
// The pupils' page of a sheet, so painted.
QImage anteprimaPaginaAlunni(const SchedaClasse &scheda, double puntiPerPollice);

} // namespace vorteno
