// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace vorteno {

// Whether a family is installed, by its own name.
using FamigliaInstallata = std::function<bool(const std::string &famiglia)>;

// The installed family that stands for a family a window or a sheet was designed with: the
// family itself when installed, else the metric-compatible alias that fontconfig declares for it,
// else the same for the family a small table of our own names where fontconfig knows no alias
// ("MS Sans Serif" is drawn as "Arial" is). "" when none of them is installed; nullopt when
// fontconfig cannot be read. Windows, the start picture and the printer all go through here.
std::optional<std::string> sostitutoMetrico(const std::string &nome,
                                            const FamigliaInstallata &installata);

// The same, asking fontconfig for each family without listing the whole font database.
std::optional<std::string> sostitutoMetrico(const std::string &nome);

// Whether fontconfig has an outline font of this family.
bool famigliaInstallata(const std::string &famiglia);

// Reads the font configuration (fontconfig's start, some milliseconds) on a thread of its own,
// so that it overlaps the rest of a program's start. attendi() (or the destructor) waits for it;
// call it before the first font is looked up.
class LetturaFontAnticipata
{
public:
    LetturaFontAnticipata();
    ~LetturaFontAnticipata();
    LetturaFontAnticipata(const LetturaFontAnticipata &) = delete;
    LetturaFontAnticipata &operator=(const LetturaFontAnticipata &) = delete;

    void attendi();

private:
    std::thread m_filo;
};

} // namespace vorteno
