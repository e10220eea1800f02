// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorteno {

// One line of a plan: a label of the teacher's ("Lunedì"), and a set's recipe in the command
// line's own options ("--livello", "2", "--esercizi", "4").
struct RigaPiano
{
    int riga = 0; // in the file, from 1; 0 for a line not read from a file
    std::string etichetta;
    std::vector<std::string> argomenti;

    bool operator==(const RigaPiano &) const = default;
};

// What reading a plan gave: its lines in order, or the first bad line and why. Only the form is
// read here; each line's options are checked as the command line checks them.
struct LetturaPiano
{
    std::vector<RigaPiano> righe;
    int riga = 0;       // of the refused line; 0 when the whole text is at fault
    std::string errore; // empty when read; else a whole Italian sentence
};

// A plan as the teacher keeps it: UTF-8 text, one set a line, an optional label ending in ":"
// before the options, "#" to the end of the line a comment, blank lines ignored.
LetturaPiano leggiPiano(std::string_view testo);

// The plan's text, one line a set, as leggiPiano reads it back; labels end in ":".
std::string scriviPiano(const std::vector<RigaPiano> &righe);
// One line of it, without its end.
std::string testoRigaPiano(const RigaPiano &riga);

// A line's label cannot hold ":" or "#", nor begin with "-": tells why, or "" when it can.
std::string problemaEtichetta(std::string_view etichetta);

// The reason of a refused line as the plan tells it: "Riga 3: …".
std::string motivoRiga(int riga, const std::string &motivo);

} // namespace vorteno
