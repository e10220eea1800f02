// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SchedaClasse.h"

#include <QString>

#include <optional>

class QLabel;

namespace vorteno {

// The class window's preview and status line: the first sheet as it prints (A4 upright, at the
// picture's own size) and what it is, or why there is none; under that line, the outcome of the
// teacher's last action, until the next change.
class AnteprimaClasse
{
public:
    // A sheet of the set, or of a code; without one, an empty picture and the reason (which may
    // be empty: a code being typed). With a sheet, a reason says why it would not print.
    void mostra(QLabel *immagine, QLabel *stato, const std::optional<SchedaClasse> &scheda,
                bool daCodice, const QString &senzaScheda);
    // Under the line, a warning in the line's red; or what was done, in a calm colour of its own,
    // so that it never reads as an error.
    void avvisa(QLabel *stato, const QString &avviso);
    void riferisci(QLabel *stato, const QString &fatto);

private:
    void mostraStato(QLabel *stato) const;

    QString m_riga;
    QString m_avviso;
    bool m_fatto = false; // the text under the line says what was done
};

} // namespace vorteno
