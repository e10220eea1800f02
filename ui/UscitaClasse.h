// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

// Prints the sheets as one job on the default printer: the message for the teacher, empty once
// printed.
QString stampaSchede(const std::vector<SchedaClasse> &schede, Soluzioni soluzioni);

struct PdfSalvato
{
    QString percorso;  // the file chosen, ".pdf" added where it had no suffix; empty: cancelled
    QString messaggio; // why it was not saved, for the teacher; empty when saved
};

// Asks for a file, proposing one in `cartella` named after the first sheet's code, and writes
// the set there as one PDF.
PdfSalvato salvaSchede(QWidget *finestra, const QString &cartella,
                       const std::vector<SchedaClasse> &schede, Soluzioni soluzioni);

} // namespace vorteno
