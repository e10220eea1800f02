// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace vorteno::ui {

// Where a program given by bare file name is found: the program's own folder first, then each
// absolute folder of PATH. The current folder is never searched, neither by name nor through an
// empty, "." or relative PATH entry. Empty when not found.
QString trovaProgramma(const QString &nomeFile);

// Starts the program found by trovaProgramma, with the given arguments (none unless asked) and
// no shell, detached: it is not awaited. False when it was not found or could not be started.
bool avviaProgramma(const QString &nomeFile, const QStringList &argomenti = {});

} // namespace vorteno::ui
