// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// A pupil of a class list, with the name as it is to be printed ("Rossi Mario") and the marks
// that ask for adapted sheets.
struct AlunnoElenco
{
    std::string nome;
    bool altaLeggibilita = false;
    bool tavolaPitagorica = false; // only with altaLeggibilita

    bool operator==(const AlunnoElenco &) const = default;
};

// A class list as the teacher keeps it: a UTF-8 text file, one pupil a line, in the order the
// sheets are to come out.
struct ElencoClasse
{
    std::vector<AlunnoElenco> alunni;

    int conAltaLeggibilita() const;
    // The position (from 0) of the pupil with this name, compared through chiaveNome; -1 when none
    // has it.
    int cerca(std::string_view nome) const;
};

// What reading a list gave: the list, or the first bad line and why.
struct LetturaElenco
{
    ElencoClasse elenco;
    int riga = 0;       // 1.. of the refused line; 0 when the whole text is at fault
    std::string errore; // empty when the list was read; else a whole Italian sentence
};

// The longest name the name line of every page holds beside the score, in characters.
inline constexpr int kLunghezzaMassimaNome = 26;

inline constexpr const char *kSegnoAltaLeggibilita = "alta leggibilità";
inline constexpr const char *kSegnoTavolaPitagorica = "tavola pitagorica";

// Reads a list: "Rossi Mario", optionally followed by ";" and marks separated by commas
// ("alta leggibilità", also without the accent, and "tavola pitagorica"). Blank lines and lines
// starting with "#" are ignored; blanks around a name are dropped and runs of blanks inside it
// made one. A name holds letters of any alphabet, blanks, apostrophes, hyphens and dots, at
// most kLunghezzaMassimaNome characters; no two pupils share a name. A list has 1 to
// kCopieMassime pupils.
LetturaElenco leggiElencoClasse(std::string_view testo);

// "22 alunni, 3 con alta leggibilità".
std::string descrizioneElenco(const ElencoClasse &elenco);

// A name as compared when looking a pupil up: blanks made single, case folded for ASCII
// letters, so that "rossi  mario" finds "Rossi Mario".
std::string chiaveNome(std::string_view nome);

} // namespace vorteno
