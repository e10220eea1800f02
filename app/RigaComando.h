// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's command line, the same on every system: --help and --version, nothing else.

#include <string_view>

namespace vorteno {

inline constexpr const char *kUso
    = "Uso: vorteno [--help | --version]\n"
      "Prepara schede di moltiplicazioni per la scuola primaria, da vedere e stampare.\n"
      "Il programma si usa dalle sue finestre e non prende argomenti.\n"
      "  -h, --help     mostra questo aiuto ed esce\n"
      "  -v, --version  mostra la versione ed esce\n";

// What a second start writes when the running program does not answer its call.
inline constexpr const char *kMessaggioNonRisponde
    = "Vorteno.1 è già in esecuzione su questo schermo ma non risponde.";

inline bool chiesto(int argc, char *argv[], std::string_view breve, std::string_view lungo)
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == breve || argv[i] == lungo)
            return true;
    }
    return false;
}

} // namespace vorteno
