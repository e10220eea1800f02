// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaRipasso.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorteno {

// A review sheet's code: the code of the sheet the pupil did, then its review's round and the
// facts missed, then a check character over all of it, with a dash after every five characters:
// "7KQ2M-XF03D-A4K7P-Q". Longer than ten characters, so told apart from a set's sheet by its
// length; read with the same rules (case, blanks and dashes ignored, O for 0, I and L for 1).
//
// After the base code, 5 bits a character, top bit first: format 2 (0), round 2, number of facts
// 4, then each fact by its place among the pairs a <= b of the kind's factors (0..19 for a level,
// 8 bits; 1..10 for tables, 6 bits), ascending; zeros up to the character.

// The code of a review recipe that motivoSenzaRipasso takes.
std::string codiceRipasso(const RicettaRipasso &ripasso);

// The review recipe a code stands for; nothing for a text that is not a valid review code (a
// set's sheet's code among them).
std::optional<RicettaRipasso> leggiCodiceRipasso(std::string_view testo);

// Whether a text has the length of a review code rather than of a set's sheet's.
bool lunghezzaDaRipasso(std::string_view testo);

// What to tell of a review code that leggiCodiceRipasso does not take: one whose check is right
// but whose format or base sheet this program does not know comes from a later program.
const char *messaggioCodiceRipassoNonLetto(std::string_view testo);

} // namespace vorteno
