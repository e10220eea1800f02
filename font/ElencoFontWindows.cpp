// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts Windows can print: its own outline families, by the names Windows gives them
// ("Courier New" is one of them).
#include "ElencoFont.h"

#include "SostituzioneFont.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>

namespace vorteno {

std::vector<VoceFont> fontStampabili()
{
    if (!qGuiApp)
        throw ErroreFont("nessuna applicazione grafica per leggere i font");
    std::vector<VoceFont> elenco;
    for (const QString &f : QFontDatabase::families()) {
        // Vertical variants ("@...") and the system's private faces are no choice to offer.
        if (f.startsWith(QLatin1Char('@')) || QFontDatabase::isPrivateFamily(f)
            || !QFontDatabase::isSmoothlyScalable(f))
            continue;
        elenco.push_back({f.toStdString(), f.toStdString()});
    }
    std::sort(elenco.begin(), elenco.end(), [](const VoceFont &a, const VoceFont &b) {
        const int c = QString::fromStdString(a.nome).compare(QString::fromStdString(b.nome),
                                                             Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.nome < b.nome;
    });
    return elenco;
}

std::string cloneMetrico(const std::string &nome)
{
    return sostitutoMetrico(nome).value_or(std::string());
}

} // namespace vorteno
