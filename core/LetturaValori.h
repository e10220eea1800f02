// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Tabelline.h"

#include <limits>
#include <string>
#include <string_view>

namespace vorteno {

// Why an option's value (of a command line, of a plan's line) cannot be taken: a clause in lower
// case ending with a full stop. The kinds' readers throw it, leggiSerie gives it back.
struct ErroreOpzione
{
    std::string messaggio;
};

// One value of an option that takes one from a fixed list.
template<typename T> struct Scelta
{
    std::string_view testo;
    T valore;
};

std::string valoreNonValido(std::string_view opzione, std::string_view valore,
                            const std::string &ammessi);

template<typename T, std::size_t N>
T scegli(std::string_view opzione, std::string_view valore, const Scelta<T> (&scelte)[N])
{
    std::string ammessi;
    for (const auto &s : scelte) {
        // A number is read as every number is: blanks around it do not count.
        const auto numero = leggiIntero(s.testo, 0, std::numeric_limits<int>::max());
        if (numero ? leggiIntero(valore, *numero, *numero).has_value() : s.testo == valore)
            return s.valore;
        ammessi += (ammessi.empty() ? "" : ", ") + std::string(s.testo);
    }
    throw ErroreOpzione {valoreNonValido(opzione, valore, "ammessi: " + ammessi)};
}

// The value of a choice among a table's entries, by their option names (v.opzione).
template<typename Voce, std::size_t N, typename Campo>
auto sceltaDaVoci(std::string_view opzione, std::string_view valore, const Voce (&voci)[N],
                  Campo campo)
{
    std::string ammessi;
    for (const Voce &v : voci) {
        if (valore == v.opzione)
            return v.*campo;
        ammessi += (ammessi.empty() ? "" : ", ") + std::string(v.opzione);
    }
    throw ErroreOpzione {valoreNonValido(opzione, valore, "ammessi: " + ammessi)};
}

int intero(std::string_view opzione, std::string_view valore, int minimo, int massimo);

} // namespace vorteno
