// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace vorteno::guida {

// What the "Informazioni" section shows of this copy of the program.
struct DatiInformazioni
{
    QString versione;            // of Vorteno.1
    QString sito;                // the home page
    QString qtInUso;             // the Qt libraries the guide runs on
    QString qtCompilato;         // the Qt it was built with
    std::optional<QString> cups; // libcups: as versioneCups() gives it
    QString licenza;             // the licence's full text
};

// This program's own: its version and home page, Qt's and libcups' versions, the licence.
DatiInformazioni datiInformazioni();

// The section's page for those facts.
QString htmlInformazioni(const DatiInformazioni &dati);
QString htmlInformazioni();

} // namespace vorteno::guida
