#include "IconaApplicazione.h"

#include <QDir>
#include <QString>

namespace vorteno {

namespace {
// Where the build puts one folder per size, "16x16/vorteno.png" and so on.
constexpr auto cartellaIcone = ":/vorteno/icona";
} // namespace

QIcon iconaApplicazione()
{
    QIcon icona;
    const QDir cartella(QString::fromLatin1(cartellaIcone));
    const QStringList lati = cartella.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &lato : lati)
        icona.addFile(cartella.filePath(lato + QStringLiteral("/vorteno.png")));
    return icona;
}

} // namespace vorteno
