// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

namespace vorteno::prova {

// What a PDF page shows, read back with poppler's tools. Positions are points from the page's
// top-left corner, y downwards.
struct ParolaPdf
{
    double x; // left
    double y; // top
    double xMax;
    double yMax;
    QString testo;
    int pagina; // from 1
};

// The words (pdftotext -bbox) of one page (from 1), or of every page when pagina is 0.
QList<ParolaPdf> parolePdf(const QString &pdf, int pagina = 0);

struct LineaPdf
{
    QPointF da;
    QPointF a;
    double punti;           // width
    double nero;            // share of black: 1 black, 0 white
    QList<double> trattini; // dash and gap lengths in points; empty for a solid line
};

// The stroked straight lines of one page (from 1), as pdftocairo draws them.
QList<LineaPdf> lineePdf(const QString &pdf, int pagina);

} // namespace vorteno::prova
