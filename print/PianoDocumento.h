// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ElencoClasse.h"
#include "Piano.h"
#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vorteno {

// A week's plan as one document: the sets of its lines, kept for the pages that refer to them,
// and those pages in print order: each line's pupils' pages, then its keys, then the next line.
struct DocumentoPiano
{
    std::deque<std::vector<SchedaClasse>> serie; // a deque: the pages hold references
    PagineDocumento pagine;

    int schede() const;
};

// What composing gave: the document, or the first bad line and why.
struct LetturaDocumentoPiano
{
    std::unique_ptr<DocumentoPiano> documento;
    int riga = 0;
    std::string errore; // "Riga 3: …"; empty when composed
};

// Why a plan's line makes no set, as the command line would say of its options, or "" when it
// makes one. With a class list the list gives the sheets: a line may not ask for copies or for
// high-readability sheets by number.
std::string controllaRigaPiano(const RigaPiano &riga, bool conElenco);

// Every line's set, each a new one (its own seed, so that no two lines share a code), for every
// pupil of the list when there is one, with the line's label on its sheets; a line's keys are
// its own --chiavi, else `chiavi`, else a page per sheet. On both sides every sheet starts on a
// front.
LetturaDocumentoPiano componiPiano(const std::vector<RigaPiano> &righe, const ElencoClasse *elenco,
                                   std::optional<Soluzioni> chiavi, bool fronteRetro);

} // namespace vorteno
