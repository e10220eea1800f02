// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormatoPagina.h"
#include "SalvaFile.h"
#include "StampanteDisegnata.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace vorteno {

class PaginaPdf;

// A4 with the whole sheet as the printable area: positions are measured from its corner.
FormatoPagina formatoFoglioA4();

// A printer service that makes a PDF document in memory instead of a print job; after EndDoc the
// document is ready to be saved. Draws through the same page code as the default printer.
class StampantePdf final : public StampanteDisegnata
{
public:
    explicit StampantePdf(FormatoPagina formato = formatoFoglioA4());
    ~StampantePdf() override;

    void EndDoc() override;
    void KillDoc() override;

    // The document of the last EndDoc, empty before.
    const QByteArray &documento() const { return m_documento; }

protected:
    Misure disegna(const std::string &famiglia, double punti, double x, double y,
                   const std::string &testo) override;
    void traccia(double x1, double y1, double x2, double y2, const Tratto &tratto) override;
    void paginaNuova() override;

private:
    PaginaPdf &pagina();

    FormatoPagina m_formato;
    std::unique_ptr<PaginaPdf> m_pagina;
    QByteArray m_documento;
};

} // namespace vorteno
