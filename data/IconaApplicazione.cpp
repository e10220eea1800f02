// SPDX-License-Identifier: GPL-3.0-or-later
#include "IconaApplicazione.h"

#include <QDir>
#include <QString>

#include <climits>

namespace vorteno {

namespace {

// Where the build puts one folder per size, "16x16/vorteno.png" and so on.
constexpr auto cartellaIcone = ":/vorteno/icona";
// The largest side of a window's icon, in pixels.
constexpr int latoMassimoFinestre = 64;

QIcon iconaFinoA(int latoMassimo)
{
    QIcon icona;
    const QDir cartella(QString::fromLatin1(cartellaIcone));
    const QStringList lati = cartella.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &lato : lati) {
        if (lato.section(QLatin1Char('x'), 0, 0).toInt() <= latoMassimo)
            icona.addFile(cartella.filePath(lato + QStringLiteral("/vorteno.png")));
    }
    return icona;
}

} // namespace

QIcon iconaApplicazione()
{
    return iconaFinoA(INT_MAX);
}

QIcon iconaFinestre()
{
    return iconaFinoA(latoMassimoFinestre);
}

} // namespace vorteno
