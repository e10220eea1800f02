// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PittorePagina.h"
#include "SchedaClasse.h"
#include "ServizioStampante.h"
#include "StampaScheda.h"
#include "StampantePdf.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace vorteno {

// What putting a document out gave: the pages' outcome (drawn and handed over, or why not, with
// the printer's own reason where it gave one), and of a save the reason the file could not be
// written.
struct EsitoDocumento
{
    EsitoStampa esito = EsitoStampa::Stampata;
    std::string motivo;
    QString erroreFile; // empty when the file was written (or none was asked for)

    bool riuscito() const { return esito == EsitoStampa::Stampata && erroreFile.isEmpty(); }
};

// One document of pages, put out whole as one print job or one PDF: the only path from pages to
// paper or file, for the windows, vorteno-classe and the tests alike. The pages refer to the
// sheets they were made from, which must outlive the document.
class Documento
{
public:
    explicit Documento(PagineDocumento pagine);
    // A class set's pupils' pages, then its keys (pagineClasse).
    static Documento diClasse(const std::vector<SchedaClasse> &serie, Soluzioni soluzioni,
                              bool fronteRetro = false);

    const PagineDocumento &pagine() const { return m_pagine; }

    // On the printer given (the default one, a chosen queue, a test's), as one job.
    EsitoDocumento stampa(ServizioStampante &stampante) const;
    // As one PDF in `documento` (empty when it could not be made).
    EsitoDocumento pdf(QByteArray &documento) const;
    // As one PDF written to the file, whole or not at all (salvaDocumento); the name as the
    // window has it, or as the system's bytes (salvaFile).
    EsitoDocumento salva(const QString &percorso) const;
    EsitoDocumento salva(const QByteArray &percorso) const;
    // The same on a PDF printer of the caller's (whose fonts it may have read already); after a
    // save that failed to write, pdf.documento() still holds the document.
    EsitoDocumento salva(const QByteArray &percorso, StampantePdf &pdf) const;

private:
    PagineDocumento m_pagine;
};

} // namespace vorteno
