// SPDX-License-Identifier: GPL-3.0-or-later
#include "Misure.h"

#include "Descrizione.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <cstring>

namespace vorteno::ui {

namespace {

// Metric-compatible families first, then a look-alike that every Debian desktop has.
struct Sostituzione
{
    const char *progetto;
    QFont::StyleHint genere;
    const char *equivalenti[3];
};

constexpr Sostituzione kSostituzioni[] = {
    {"Arial", QFont::SansSerif, {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"MS Sans Serif", QFont::SansSerif, {"Liberation Sans", "Arimo", "DejaVu Sans"}},
    {"Times New Roman", QFont::Serif, {"Liberation Serif", "Tinos", "DejaVu Serif"}},
    {"Courier New", QFont::TypeWriter, {"Liberation Mono", "Cousine", "DejaVu Sans Mono"}},
};

// Exact, case-sensitive match on the design name; nullptr for a family outside the table, which
// then gets neither a substitute nor a style hint.
const Sostituzione *sostituzionePer(const char *famiglia)
{
    for (const Sostituzione &s : kSostituzioni) {
        if (std::strcmp(s.progetto, famiglia) == 0)
            return &s;
    }
    return nullptr;
}

} // namespace

int twipInPixel(int twip)
{
    const QScreen *schermo = QGuiApplication::primaryScreen();
    // With no primary screen the conversion assumes 96 dpi, so 1440 twips give 96 pixels.
    return twipInPixel(twip, schermo ? schermo->logicalDotsPerInch() : 96.0);
}

QRect rettangoloInPixel(int x, int y, int larghezza, int altezza)
{
    // Edges are converted, not sizes, so neighbouring controls stay flush.
    const int sinistra = twipInPixel(x);
    const int alto = twipInPixel(y);
    // At 96 dpi, x 7 and width 16 give edges 0 and 2, hence a width of 2 pixels, though 16 twips
    // alone round to 1.
    return QRect(sinistra, alto, twipInPixel(x + larghezza) - sinistra,
                 twipInPixel(y + altezza) - alto);
}

QString famigliaEquivalente(const char *famiglia)
{
    // Kept for the whole run: a font installed after a name was first resolved is not noticed.
    static QHash<QString, QString> risolte;
    const QString richiesta = QString::fromUtf8(famiglia);
    if (const auto it = risolte.constFind(richiesta); it != risolte.constEnd())
        return *it;

    QString scelta = richiesta;
    const QStringList installate = QFontDatabase::families();
    if (!installate.contains(richiesta, Qt::CaseInsensitive)) {
        if (const Sostituzione *s = sostituzionePer(famiglia)) {
            // The first installed candidate wins, so the order in the table is the order of
            // preference. With none installed, scelta stays the design name and Qt's font matching
            // decides.
            for (const char *candidata : s->equivalenti) {
                if (installate.contains(QLatin1String(candidata), Qt::CaseInsensitive)) {
                    scelta = QLatin1String(candidata);
                    break;
                }
            }
        }
    }
    risolte.insert(richiesta, scelta);
    return scelta;
}

QFont carattere(const Carattere &c)
{
    QFont font(famigliaEquivalente(c.famiglia));
    // Looked up by the design name, not the resolved family, so the hint still guides Qt when no
    // candidate was found.
    if (const Sostituzione *s = sostituzionePer(c.famiglia)) {
        font.setStyleHint(s->genere);
        font.setFixedPitch(s->genere == QFont::TypeWriter);
    }
    font.setPointSizeF(c.punti);
    font.setBold(c.grassetto);
    return font;
}

} // namespace vorteno::ui
