// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScelteStampa.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vorteno {

// The class window's set put out: one print job, or one PDF where the teacher says.

// Asks where to save a PDF, proposing a path; an empty answer saves nothing.
using SceltaFile = std::function<QString(QWidget *finestra, const QString &proposta)>;
// Tests plug in their own answer; an empty function restores the file dialog.
void impostaSceltaFile(SceltaFile scelta);

// What the teacher is told: what was done in the status line, a failure in a message box.
struct EsitoUscita
{
    QString fatto;    // "25 schede inviate alla stampante.", "Salvato: schede-….pdf"
    QString errore;   // why not
    QString percorso; // of a PDF: the file chosen, ".pdf" added where it had none; empty: cancelled
    bool inviata = false; // a job went to the printer, which may still fail it (collegaStampa)
};

// Prints the sheets as one job on the default printer.
EsitoUscita stampaSchede(const std::vector<SchedaClasse> &schede, Soluzioni soluzioni);
// Prints a document's pages (of `schede` sheets) as one job on the printer chosen.
EsitoUscita stampaPagine(PagineDocumento pagine, int schede, const ScelteStampa &scelte);

// The folder a save proposes: that of the last PDF saved, else the documents folder, else home.
QString cartellaProposta(const QString &ultima);

// Asks for a file, proposing one in `cartella` named after the first sheet's code, and writes
// the set there as one PDF.
EsitoUscita salvaSchede(QWidget *finestra, const QString &cartella,
                        const std::vector<SchedaClasse> &schede, Soluzioni soluzioni);
// The same for a document's pages, proposing `nome`.pdf in `cartella`.
EsitoUscita salvaPagine(QWidget *finestra, const QString &cartella, const QString &nome,
                        PagineDocumento pagine);

} // namespace vorteno
