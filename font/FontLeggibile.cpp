// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontLeggibile.h"

#include <algorithm>

namespace vorteno {

FontLeggibile sceltaFontLeggibile(const std::vector<std::string> &offerti,
                                  const std::string &sansSerif)
{
    for (const std::string_view famiglia : kFamiglieLeggibili) {
        if (std::find(offerti.begin(), offerti.end(), famiglia) != offerti.end())
            return {std::string(famiglia), true};
        // A school's licence may come with the family under a longer name.
        std::vector<std::string> simili;
        for (const std::string &nome : offerti)
            if (nome.starts_with(famiglia))
                simili.push_back(nome);
        // The smallest name wins, whatever the printer's order: "EasyReading Bold" comes before
        // "EasyReadingPRO", as a blank sorts before "P".
        if (!simili.empty())
            return {*std::min_element(simili.begin(), simili.end()), true};
    }
    if (!sansSerif.empty() && std::find(offerti.begin(), offerti.end(), sansSerif) != offerti.end())
        return {sansSerif, false};
    return {};
}

} // namespace vorteno
