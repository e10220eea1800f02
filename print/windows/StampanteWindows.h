// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScelteStampa.h"
#include "StampanteDisegnata.h"

#include <QPainter>

#include <memory>

class QPrinter;

namespace vorteno {

// The system's default printer on Windows (or the one chosen, on one or both sides), through Qt's
// print support over GDI: the pages are drawn with QPainter at the printer's finest resolution,
// twips mapped to device units, from the corner of the printable area. Nothing reaches the printer
// before EndDoc; a document that fails on the way is aborted. One object holds one document at a
// time.
class StampanteWindows final : public StampanteDisegnata
{
public:
    explicit StampanteWindows(ScelteStampa scelte = {});
    ~StampanteWindows() override;

    void EndDoc() override;
    void KillDoc() override;

protected:
    Misure disegna(const std::string &famiglia, double punti, double x, double y,
                   const std::string &testo) override;
    void traccia(double x1, double y1, double x2, double y2, const Tratto &tratto) override;
    void paginaNuova() override;

private:
    QPainter &pittore();

    ScelteStampa m_scelte;
    std::unique_ptr<QPrinter> m_stampante;
    void *m_impostazioni = nullptr; // the DEVMODE the printer was set up with (HGLOBAL)
    QPainter m_pittore;
};

} // namespace vorteno
