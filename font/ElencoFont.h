// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace vorteno {

// The system's font list cannot be read; the printing layer reports it as a print failure.
class ErroreFont : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One font as the printer offers it: the name the sheet asks for, and the installed family that
// is drawn under that name.
struct VoceFont
{
    std::string nome;
    std::string famiglia;

    bool operator==(const VoceFont &) const = default;
};

// The outline families the system can print, sorted by name. A family that fontconfig declares
// metric-compatible with "Courier New" or "Courier" is listed under that standard name as well,
// since a sheet laid out for those fonts relies only on their metrics. Raises ErroreFont when
// fontconfig cannot be read.
std::vector<VoceFont> fontStampabili();

// The installed family that fontconfig binds to nome as a metric-compatible alias (the family
// itself when it is installed), or "" when there is none.
std::string cloneMetrico(const std::string &nome);

} // namespace vorteno
