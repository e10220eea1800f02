// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontFinestre.h"

#include "Descrizione.h"
#include "SostituzioneFont.h"

#include <QHash>

namespace vorteno::ui {

// Resolves a design family to an installed one through sostitutoMetrico and builds the QFont from
// the result. Answers stay in a static table for the whole run, so sostitutoMetrico is asked once
// per name.
QString famigliaEquivalente(const char *famiglia)
{
    static QHash<QString, QString> risolte;
    const QString richiesta = QString::fromUtf8(famiglia);
    if (const auto it = risolte.constFind(richiesta); it != risolte.constEnd())
        return *it;
    const std::optional<std::string> sostituto = sostitutoMetrico(famiglia);
    // A missing or empty answer keeps the requested name, and that outcome is stored too.
    const QString scelta
        = sostituto && !sostituto->empty() ? QString::fromStdString(*sostituto) : richiesta;
    risolte.insert(richiesta, scelta);
    return scelta;
}

QFont fontInstallato(const FontProgetto &f)
{
    QFont font(famigliaEquivalente(f.famiglia));
    font.setPointSizeF(f.punti);
    font.setBold(f.grassetto);
    return font;
}

} // namespace vorteno::ui
