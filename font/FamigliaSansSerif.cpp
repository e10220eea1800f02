// SPDX-License-Identifier: GPL-3.0-or-later
// The system's sans-serif, as fontconfig resolves the generic name.
#include "FontLeggibile.h"

#include "LiberaFontconfig.h"
#include "SostituzioneFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace vorteno {

std::string famigliaSansSerif()
{
    std::unique_ptr<FcPattern, LiberaPattern> richiesta(
        FcNameParse(reinterpret_cast<const FcChar8 *>("sans-serif")));
    if (!richiesta || !FcConfigSubstitute(nullptr, richiesta.get(), FcMatchPattern))
        return {};
    // The configuration's preferences for the generic name, in order. A plain match would settle
    // for any face when none of them is installed (a fixed-pitch one, say), and it misses the
    // metric clones that stand for a preferred family ("Arial" drawn as "Liberation Sans").
    FcChar8 *famiglia = nullptr;
    for (int i = 0; FcPatternGetString(richiesta.get(), FC_FAMILY, i, &famiglia) == FcResultMatch;
         ++i) {
        const std::string nome = reinterpret_cast<const char *>(famiglia);
        if (nome == "sans-serif")
            continue;
        const std::optional<std::string> installata = sostitutoMetrico(nome);
        if (installata && !installata->empty())
            return *installata;
    }
    return {};
}

} // namespace vorteno
