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

} // namespace

QString trovaProgramma(const QString &nomeFile)
{
    // A bare name only: anything with a folder in it is not looked up at all.
    if (nomeFile.isEmpty() || nomeFile.contains(QLatin1Char('/')))
        return {};

    if (QString trovato = eseguibileIn(QCoreApplication::applicationDirPath(), nomeFile);
        !trovato.isEmpty())
        return trovato;

    const QString percorsi = qEnvironmentVariable("PATH");
    for (const QString &cartella : percorsi.split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(cartella))
            continue;
        if (QString trovato = eseguibileIn(cartella, nomeFile); !trovato.isEmpty())
            return trovato;
    }
    return {};
}

bool avviaProgramma(const QString &nomeFile)
{
    const QString percorso = trovaProgramma(nomeFile);
    return !percorso.isEmpty() && QProcess::startDetached(percorso, {});
}

} // namespace vorteno::ui
