// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// Types drawn for readers with dyslexia, best first: the first two are licensed by schools,
// the others are free and packaged.
inline constexpr std::array<std::string_view, 4> kFamiglieLeggibili
    = {"EasyReading", "Biancoenero", "Andika", "OpenDyslexic"};

// What a high-readability page is printed in.
struct FontLeggibile
{
    std::string nome;    // as the printer offers it; "" when it offers nothing fit
    bool adatto = false; // one of kFamiglieLeggibili, not a stand-in

    bool operator==(const FontLeggibile &) const = default;
};

// From the names a printer offers: the first of kFamiglieLeggibili it has (its name itself, or
// else the first name that begins with it, as "EasyReadingPRO" does), else the stand-in
// sans-serif if offered.
FontLeggibile sceltaFontLeggibile(const std::vector<std::string> &offerti,
                                  const std::string &sansSerif);

// The sans-serif family the system would draw in place of a high-readability type: fontconfig's
// best match for "sans-serif" (on Windows the first installed of a few readable ones). "" when
// there is none.
std::string famigliaSansSerif();

} // namespace vorteno
