// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// Where a class set is printed and how: a queue by name (empty: the system's default printer)
// and both sides of the paper, turned on the long edge.
struct ScelteStampa
{
    std::string stampante;
    bool fronteRetro = false;

    bool operator==(const ScelteStampa &) const = default;
};

// The reason told when the printer asked for is not on the system; %s is its name.
inline constexpr const char *kMotivoStampanteInesistente
    = "La stampante «%s» non esiste: scegliere una di quelle installate.";

// A reason with the printer's name in the place of its %s.
inline std::string conNomeStampante(std::string_view motivo, const std::string &nome)
{
    std::string t(motivo);
    if (const auto k = t.find("%s"); k != std::string::npos)
        t.replace(k, 2, nome);
    return t;
}

// A printer the system offers, as its print dialog lists it.
struct StampanteDisponibile
{
    std::string nome;
    std::string descrizione; // what the system calls it for people; may be empty
    bool predefinita = false;

    bool operator==(const StampanteDisponibile &) const = default;
};

// The printers of the system, the default one first; empty with none or when the print server
// does not answer (then `motivo`, when given, says so).
std::vector<StampanteDisponibile> stampantiDisponibili(std::string *motivo = nullptr);

} // namespace vorteno
