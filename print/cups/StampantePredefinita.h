// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScelteStampa.h"
#include "StampanteDisegnata.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vorteno {

class CodaCups;
class LibreriaCups;
class PaginaPdf;

// The system's default printer: the pages are drawn with Qt into a PDF and EndDoc submits it as
// one job to the default CUPS destination, on its paper, then follows the job for a while. One
// object holds one document at a time.
class StampantePredefinita final : public StampanteDisegnata
{
public:
    // Through the system's libcups, loaded when the first document starts.
    StampantePredefinita();
    // Through the libcups that `libreria` gives (or fails to give, raising ErroreStampa) when a
    // document starts.
    explicit StampantePredefinita(std::function<const LibreriaCups &()> libreria,
                                  ScelteStampa scelte = {});
    // The printer chosen, on one or both sides, through the system's libcups.
    explicit StampantePredefinita(ScelteStampa scelte);
    ~StampantePredefinita() override;

    void EndDoc() override;
    void KillDoc() override;

protected:
    Misure disegna(const std::string &famiglia, double punti, double x, double y,
                   const std::string &testo) override;
    void traccia(double x1, double y1, double x2, double y2, const Tratto &tratto) override;
    void paginaNuova() override;

private:
    PaginaPdf &pagina();

    std::function<const LibreriaCups &()> m_libreria;
    ScelteStampa m_scelte;
    std::unique_ptr<PaginaPdf> m_pagina;
};

} // namespace vorteno
