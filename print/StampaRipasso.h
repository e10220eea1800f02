// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "RiepilogoClasse.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"

#include <vector>

namespace vorteno {

// The review document of a results file: the review sheets as a class set's (their pupils' pages,
// then their keys as asked), then the class summary on a page of its own, on a front side when
// printed on both. The pages refer to ripassi and riepilogo.
PagineDocumento pagineRipasso(const std::vector<SchedaClasse> &ripassi, Soluzioni soluzioni,
                              const RiepilogoClasse &riepilogo, bool fronteRetro = false);

} // namespace vorteno
