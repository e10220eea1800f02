// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

namespace vorteno {

// A job the print server accepted may still fail in the seconds after its print ended (the CUPS
// path follows it for a while; the Windows spooler keeps what it accepted).

// A job that failed after its print ended: the reason in Italian, and whether the page may
// still come out (the server stopped answering and did not confirm the job's cancellation).
// Whoever needs only the reason takes it as a string.
struct LavoroFallito
{
    std::string motivo;
    bool forseInUscita = false;
    operator const std::string &() const { return motivo; }
};

// Where such a job is reported (the window layer shows its message, the command line the
// reason); an empty function reports nothing.
void impostaAvvisoLavoroFallito(std::function<void(const LavoroFallito &)> avviso);

// Tests: waits up to ms milliseconds for every followed job to be settled, reporting failures
// on the way; true when none is followed any more.
bool attendiLavoriSeguiti(int ms);

} // namespace vorteno
