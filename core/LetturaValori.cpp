// SPDX-License-Identifier: GPL-3.0-or-later
#include "LetturaValori.h"

namespace vorteno {

// Reads option values as numbers within bounds; a value that cannot be taken becomes an
// ErroreOpzione whose clause names the option, the value and what is allowed.
std::string valoreNonValido(std::string_view opzione, std::string_view valore,
                            const std::string &ammessi)
{
    return "valore non valido per " + std::string(opzione) + ": \"" + std::string(valore) + "\" ("
        + ammessi + ").";
}

int intero(std::string_view opzione, std::string_view valore, int minimo, int massimo)
{
    // Both bounds are themselves allowed values.
    const auto n = leggiIntero(valore, minimo, massimo);
    if (!n)
        throw ErroreOpzione {valoreNonValido(opzione, valore,
                                             "ammesso un numero da " + std::to_string(minimo)
                                                 + " a " + std::to_string(massimo))};
    return *n;
}

} // namespace vorteno
