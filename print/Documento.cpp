// SPDX-License-Identifier: GPL-3.0-or-later
#include "Documento.h"

#include "SalvaFile.h"
#include "StampaClasse.h"

namespace vorteno {

// Turns a set of pages into one print job, PDF buffer or file. Every output goes through stampa(),
// which draws m_pagine on a ServizioStampante; the PDF and file variants pass it a StampantePdf
// and use its bytes only when the outcome is Stampata.
Documento::Documento(PagineDocumento pagine)
    : m_pagine(std::move(pagine))
{ }

Documento Documento::diClasse(const std::vector<SchedaClasse> &serie, Soluzioni soluzioni,
                              bool fronteRetro)
{
    return Documento(pagineClasse(serie, soluzioni, fronteRetro));
}

EsitoDocumento Documento::stampa(ServizioStampante &stampante) const
{
    EsitoDocumento esito;
    esito.esito = StampaDocumento(stampante, m_pagine, &esito.motivo);
    return esito;
}

EsitoDocumento Documento::pdf(QByteArray &documento) const
{
    StampantePdf pdf;
    EsitoDocumento esito = stampa(pdf);
    // Any other outcome empties the caller's buffer, so bytes from an earlier call cannot pass for
    // this document.
    documento = esito.esito == EsitoStampa::Stampata ? pdf.documento() : QByteArray();
    return esito;
}

EsitoDocumento Documento::salva(const QString &percorso) const
{
    QByteArray documento;
    EsitoDocumento esito = pdf(documento);
    if (esito.esito == EsitoStampa::Stampata)
        esito.erroreFile = salvaDocumento(percorso, documento);
    return esito;
}

EsitoDocumento Documento::salva(const QByteArray &percorso) const
{
    StampantePdf pdf;
    return salva(percorso, pdf);
}

EsitoDocumento Documento::salva(const QByteArray &percorso, StampantePdf &pdf) const
{
    EsitoDocumento esito = stampa(pdf);
    // The file is touched only after all pages were drawn; a failed print leaves erroreFile empty
    // and its reason in motivo.
    if (esito.esito == EsitoStampa::Stampata)
        esito.erroreFile = salvaFile(percorso, pdf.documento());
    return esito;
}

} // namespace vorteno
