// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no generic sans-serif to resolve: the first installed of a few faces made for
// reading on paper.
#include "FontLeggibile.h"

#include "SostituzioneFont.h"

namespace vorteno {

namespace {

constexpr const char *kSansSerifWindows[] = {"Verdana", "Tahoma", "Segoe UI", "Arial"};

} // namespace

std::string famigliaSansSerif()
{
    for (const char *famiglia : kSansSerifWindows)
        if (famigliaInstallata(famiglia))
            return famiglia;
    return {};
}

} // namespace vorteno
