// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampaRipasso.h"

#include "PaginaBianca.h"
#include "PaginaRiepilogo.h"

namespace vorteno {

// Appends the class summary after the pages pagineClasse lays out. On both sides an odd count gets
// a blank back first: 3 pages become 4, and the summary is the fifth.
PagineDocumento pagineRipasso(const std::vector<SchedaClasse> &ripassi, Soluzioni soluzioni,
                              const RiepilogoClasse &riepilogo, bool fronteRetro)
{
    PagineDocumento pagine = pagineClasse(ripassi, soluzioni, fronteRetro);
    if (fronteRetro && pagine.size() % 2 == 1)
        pagine.push_back(std::make_unique<PaginaBianca>());
    pagine.push_back(std::make_unique<PaginaRiepilogo>(riepilogo));
    return pagine;
}

} // namespace vorteno
