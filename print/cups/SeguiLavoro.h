// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vorteno {

class CodaCups;

// Follows a job the server accepted, for a few seconds after its print ended, on a thread of its
// own over the print's own connection: a job that is stopped, cancelled or aborted meanwhile,
// or whose queue stops, is cancelled and reported to the warning on the application's thread.
// A job still pending or processing when the time is up counts as sent.
void seguiLavoro(std::unique_ptr<CodaCups> coda, int lavoro);

// Where a job that failed after its print ended is reported, with the reason in Italian (the
// window layer shows its message, the command line the reason); an empty function reports
// nothing.
void impostaAvvisoLavoroFallito(std::function<void(const std::string &motivo)> avviso);

// Tests: waits up to ms milliseconds for every followed job to be settled, reporting failures
// on the way; true when none is followed any more.
bool attendiLavoriSeguiti(int ms);

} // namespace vorteno
