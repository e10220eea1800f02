// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace vorteno {

// A job the print server accepted may still fail in the seconds after its print ended (the CUPS
// path follows it for a while; the Windows spooler keeps what it accepted).

// Where a job that failed after its print ended is reported, with the reason in Italian (the
// window layer shows its message, the command line the reason); an empty function reports
// nothing.
void impostaAvvisoLavoroFallito(std::function<void(const std::string &motivo)> avviso);

// Tests: waits up to ms milliseconds for every followed job to be settled, reporting failures
// on the way; true when none is followed any more.
bool attendiLavoriSeguiti(int ms);

} // namespace vorteno
