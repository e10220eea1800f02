// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vorteno {

// Which number of a x b = p the pupil has to find.
enum TipoOperazione : int16_t {
    TrovaProdotto = 1,
    TrovaPrimoFattore = 2,
    TrovaSecondoFattore = 3,
};

// Overwrites a string in place. Grid cells are mostly rewritten with a text of the length they
// had, and then the out-of-line resize is skipped; always inlined, so that a copy whose length
// the caller knows becomes a few moves instead of a library call.
[[gnu::always_inline]] inline void assegnaTesto(std::string &destinazione, std::string_view testo)
{
    if (destinazione.size() != testo.size())
        destinazione.resize(testo.size());
    testo.copy(destinazione.data(), testo.size());
}

// A number in two character places: a blank before a single digit.
std::string testoNumero(int n);

// The pupils' and the teachers' text of one item, from its number texts. They are written into
// the given strings (so a reused grid keeps its storage); a kind outside 1..3 writes neither and
// returns false.
bool componiTesti(int16_t tipo, std::string_view a, std::string_view b, std::string_view p,
                  std::string &alunni, std::string &docenti);

} // namespace vorteno
