// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampantePdf.h"

#include "PaginaPdf.h"

namespace vorteno {

// Collects text, lines and page breaks in a PaginaPdf created on first use, and turns it into the
// finished document's bytes at EndDoc. The paper format is applied only then. KillDoc drops the
// pages still being built.
FormatoPagina formatoFoglioA4()
{
    FormatoPagina f;
    f.media = "iso_a4_210x297mm";
    f.larghezzaMm = 210;
    f.altezzaMm = 297;
    return f;
}

StampantePdf::StampantePdf(FormatoPagina formato)
    : m_formato(std::move(formato))
{ }

StampantePdf::~StampantePdf() = default;

PaginaPdf &StampantePdf::pagina()
{
    if (!m_pagina)
        m_pagina = std::make_unique<PaginaPdf>();
    return *m_pagina;
}

StampanteDisegnata::Misure StampantePdf::disegna(const std::string &famiglia, double punti,
                                                 double x, double y, const std::string &testo)
{
    const PaginaPdf::Misure m = pagina().scrivi(famiglia, punti, x, y, testo, neroTesto());
    return {m.larghezza, m.interlinea};
}

void StampantePdf::traccia(double x1, double y1, double x2, double y2, const Tratto &tratto)
{
    pagina().traccia(x1, y1, x2, y2, tratto);
}

void StampantePdf::paginaNuova()
{
    pagina().nuovaPagina();
}

void StampantePdf::EndDoc()
{
    if (!m_pagina)
        return; // nothing drawn, no document
    // Taken out of the member first, so that even if closing throws, the next drawing starts a new
    // document.
    std::unique_ptr<PaginaPdf> pagina = std::move(m_pagina);
    m_documento = pagina->chiudi(m_formato);
}

void StampantePdf::KillDoc()
{
    // Leaves the bytes of an earlier EndDoc in place.
    m_pagina.reset();
}

} // namespace vorteno
