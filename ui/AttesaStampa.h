// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace vorteno::ui {

// Connects printing to the windows, once: while a print waits for the print server the windows
// keep painting but take no input, the cursor turns busy after a moment and, after about a
// second, a small box "Stampa in corso…" offers "Annulla"; a job that fails after its print
// ended is told in a message box.
void collegaStampa();

// What a window does, before that message, to take back its word that the print was done
// (the class window's status line); an empty function does nothing.
void impostaRitiroEsito(std::function<void()> ritira);

} // namespace vorteno::ui
