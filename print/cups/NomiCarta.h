// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace vorteno {

class LibreriaCups;

// A paper as people or PPDs name it (lpoptions -o media=a4, whatever the case) by its standard
// name, which libcups's media lookup wants (it does not know "A4"); a name nobody knows stays
// as it is.
std::string nomeStandardCarta(const LibreriaCups &cups, const char *nome);

} // namespace vorteno
