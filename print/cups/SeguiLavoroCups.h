// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeguiLavoro.h"

#include <memory>

namespace vorteno {

class CodaCups;

// Follows a job the server accepted, for a few seconds after its print ended, on a thread of its
// own over the print's own connection: a job that is stopped, cancelled or aborted meanwhile,
// or whose queue stops, is cancelled and reported to the warning on the application's thread.
// A job still pending or processing when the time is up counts as sent.
void seguiLavoro(std::unique_ptr<CodaCups> coda, int lavoro);

} // namespace vorteno
