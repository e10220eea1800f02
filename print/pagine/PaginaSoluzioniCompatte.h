// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "SchedaClasse.h"

#include <span>

namespace vorteno {

// Compact keys: the block of a sheet is its heading line, then its exercises in the pupils'
// page's four columns and three bands, each exercise's operations one below the other, the
// answers as on the teachers' page (of an adapted sheet, its items, its heading saying so);
// below the blocks, the teachers' footer of the first sheet.
class PaginaSoluzioniCompatte final : public PittorePagina
{
public:
    // No more sheets than fit (see blocchiInUnaPagina).
    explicit PaginaSoluzioniCompatte(std::span<const SchedaClasse> schede);

    void disegna(ServizioStampante &stampante, const std::string &font) const override;

private:
    std::span<const SchedaClasse> m_schede;
};

struct PosizioneCompatta
{
    float x;
    float y;
};
// Where, in a block whose heading is at y `inizio`, the item (i, j) of a sheet of the given
// number of operations goes.
PosizioneCompatta posizioneCompatta(float inizio, int i, int j, int operazioni);
// The height of a sheet's block, with the space below it.
float altezzaBloccoCompatto(int esercizi, int operazioni);
// How many blocks of sheets of the given counts a compact page takes: two at 12 x 10.
int schedePerPagina(int esercizi, int operazioni);
// How many of the sheets from the first on one compact page takes (adapted sheets have blocks
// of their own counts): at least one.
std::size_t blocchiInUnaPagina(std::span<const SchedaClasse> schede);

} // namespace vorteno
