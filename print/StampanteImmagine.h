// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatoPagina.h"
#include "StampanteDisegnata.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <vector>

namespace vorteno {

// A printer service that paints its pages onto images, for a preview drawn by the same page
// code as the paper: white sheets at the given resolution, the printable area's corner as the
// origin of every position.
class StampanteImmagine final : public StampanteDisegnata
{
public:
    StampanteImmagine(double puntiPerPollice, FormatoPagina formato);
    ~StampanteImmagine() override;

    void EndDoc() override;
    void KillDoc() override;

    // The pages painted so far, complete after EndDoc.
    const std::vector<QImage> &pagine() const { return m_pagine; }

protected:
    Misure disegna(const std::string &famiglia, double punti, double x, double y,
                   const std::string &testo) override;
    void traccia(double x1, double y1, double x2, double y2, const Tratto &tratto) override;
    void paginaNuova() override;

private:
    QPainter &pittore();
    void chiudiPagina();

    double m_puntiPerPollice;
    FormatoPagina m_formato;
    std::vector<QImage> m_pagine;
    std::unique_ptr<QPainter> m_pittore;
};

} // namespace vorteno
