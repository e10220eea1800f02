// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RicettaScheda.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorteno {

// A sheet's code: its recipe in nine characters of an alphabet without look-alikes (digits and
// capitals without I, L, O, U), a check character, and a dash after the fifth: "7KQ2M-XF03D".
// Reading ignores case, blanks and dashes, and takes O for 0 and I or L for 1. The check
// character makes any one wrong character, and any swap of two neighbours, an invalid code.

inline constexpr std::string_view kAlfabetoCodice = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
inline constexpr int kSimboliCodice = 10; // with the check character, without the dash
inline constexpr int kBitCodice = 45;     // the recipe's nine characters

inline constexpr const char *kMessaggioCodiceNonValido
    = "Codice non valido: controllare le lettere e le cifre.";
inline constexpr const char *kMessaggioCodiceVersioneNuova
    = "Codice di una versione più recente di Vorteno.1: aggiornare il programma.";

// Whether a recipe can be written as a code and drawn by this program: known version and kind,
// level 1..4 or a non-empty set of tables 1..10, counts the windows offer, seed within its bits;
// for column multiplications known choices and no more operations than fit the page. Fields of
// the other kind stay as a new recipe has them.
bool ricettaValida(const RicettaScheda &ricetta);

// The recipe as one number of kBitCodice bits: what a code carries, and (for the recipe without
// its layout, ricettaDelSorteggio) the seed of the sheet's random source. The recipe must be
// valid. A sheet of a level or of tables takes the times table only with high readability.
std::uint64_t numeroRicetta(const RicettaScheda &ricetta);

// The recipe whose draw a sheet shares: the layout changes the page, never the items, so a
// sheet for high readability holds the same draw as the sheet it stands for.
RicettaScheda ricettaDelSorteggio(RicettaScheda ricetta);

// The code of a valid recipe, with its dash.
std::string codiceScheda(const RicettaScheda &ricetta);

// The recipe a code stands for; nothing for a text that is not a valid code.
std::optional<RicettaScheda> leggiCodice(std::string_view testo);

// What to tell of a text that leggiCodice does not take: a well-formed code (its check character
// right) of a format version this program does not know comes from a later program; anything
// else is a typing mistake.
const char *messaggioCodiceNonLetto(std::string_view testo);

// The check character of nine characters of the alphabet, and whether ten characters of the
// alphabet (no dash) end with the right one.
char carattereControllo(std::string_view nove);
bool controlloGiusto(std::string_view dieci);

// The same rule over any number of characters, for the longer codes of review sheets: with
// every length one wrong character, or a swap of two neighbours, still breaks the check.
char carattereControlloDi(std::string_view simboli);
bool controlloGiustoDi(std::string_view simboli);

// The characters of a code as typed, as reading takes them: without blanks and dashes, in upper
// case, O as 0, I and L as 1. Nothing when a character is not of the alphabet.
std::optional<std::string> simboliDelCodice(std::string_view testo);

// A code's characters with a dash after every five.
std::string conTrattini(std::string_view simboli);

} // namespace vorteno
