// SPDX-License-Identifier: GPL-3.0-or-later
#include "AvviaProgramma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace vorteno::ui {

namespace {

QString eseguibileIn(const QString &cartella, const QString &nomeFile)
{
    const QFileInfo candidato(QDir(cartella), nomeFile);
    if (candidato.isFile() && candidato.isExecutable())
        return candidato.absoluteFilePath();
    return {};
}

// A folder that does not depend on the current one. Windows also calls "\dir" (on the current
// drive) and "C:dir" (in drive C's current folder) absolute; made absolute, they change.
bool cartellaAssoluta(const QString &cartella)
{
    return QDir::isAbsolutePath(cartella)
        && QDir::cleanPath(QFileInfo(cartella).absoluteFilePath())
        == QDir::cleanPath(QDir::fromNativeSeparators(cartella));
}

} // namespace

QString trovaProgramma(const QString &nomeFile)
{
    // A bare name only: anything with a folder (or, on Windows, a drive) in it is not looked up.
    if (nomeFile.isEmpty() || QFileInfo(nomeFile).fileName() != nomeFile)
        return {};

    if (QString trovato = eseguibileIn(QCoreApplication::applicationDirPath(), nomeFile);
        !trovato.isEmpty())
        return trovato;

    const QString percorsi = qEnvironmentVariable("PATH");
    for (const QString &cartella : percorsi.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!cartellaAssoluta(cartella))
            continue;
        if (QString trovato = eseguibileIn(cartella, nomeFile); !trovato.isEmpty())
            return trovato;
    }
    return {};
}

bool avviaProgramma(const QString &nomeFile, const QStringList &argomenti)
{
    const QString percorso = trovaProgramma(nomeFile);
    return !percorso.isEmpty() && QProcess::startDetached(percorso, argomenti);
}

} // namespace vorteno::ui
