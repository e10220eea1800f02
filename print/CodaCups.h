// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatoPagina.h"

#include <string>
#include <string_view>

namespace vorteno {

class LibreriaCups;

// The default medium of the system's default CUPS destination. Raises ErroreStampa when there is
// no print server, no default destination or no medium.
FormatoPagina formatoPredefinito(const LibreriaCups &cups);

// Submits a PDF document as one job to the default CUPS destination, checking every step: the
// server answers, a default destination exists, it accepts jobs and is not stopped, the job is
// created, the document written and finished. The page is printed as drawn (no scaling) on the
// given medium. Raises ErroreStampa on any failure; a job already created is cancelled first, so
// nothing of a failed submission is left on the queue. Returns the job's id.
int inviaDocumento(const LibreriaCups &cups, std::string_view pdf, const FormatoPagina &formato,
                   const std::string &titolo);

// The same through the system's libcups, loaded by the first call (LibreriaCups::diSistema());
// a library that cannot be loaded raises ErroreStampa like any other failure.
FormatoPagina formatoPredefinito();
int inviaDocumento(std::string_view pdf, const FormatoPagina &formato, const std::string &titolo);

} // namespace vorteno
