// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DatiScheda.h"
#include "Modulo1.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <optional>
#include <string>
#include <utility>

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

    bool operator==(const ParolaPdf &) const = default;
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

// One page (from 1) as pdftoppm renders it, in grey, at `dpi` dots per inch; null if it cannot.
QImage immaginePdf(const QString &pdf, int pagina, int dpi);

// Where the ink of a word lies on a page rendered at `dpi`: the first and last row, in points
// from the page's top, of the unbroken run of rows with pixels darker than `soglia` (0 black,
// 255 white) within the word's box widened by `margine` points up and down, the run nearest the
// box's middle (a glyph's ink is one run; rules above or below it, apart from it, are not of
// it); nullopt when there is none.
std::optional<std::pair<double, double>> inchiostroParola(const QImage &pagina, int dpi,
                                                          const ParolaPdf &parola,
                                                          double margine = 2, int soglia = 60);

// The fonts of one page (from 1), as pdffonts lists them: name and whether embedded.
struct FontPdf
{
    QString nome;
    bool incorporato;
};
QList<FontPdf> fontPdf(const QString &pdf, int pagina);

// A line of text where a page must show it: twips from the printable area's corner, its size.
struct RigaAttesa
{
    double x;
    double y;
    double punti;
    QString testo;
};

// The drill sheet as it must print, line by line: the name line and the instruction, the items
// of testi for the counts (four columns, three bands, 400 twips apart; 12 points on the pupils'
// page, 10 on the teachers'), the objective, the audience and the level lines and, when given,
// the code line below them; a class set's pupils' page (a code line, TipoScheda 1) also has its
// score strip right of the name line.
QList<RigaAttesa> paginaSchedaAttesa(const GrigliaTesti &testi, int esercizi, int operazioni,
                                     const Modulo1 &impostazioni,
                                     const std::string &rigaCodice = {});

// A printable area in points from the top-left corner of the sheet.
struct AreaPdf
{
    double sinistra;
    double alto;
    double destra;
    double basso;
};

// Checks that every word of every line lies inside the area, where a fixed-pitch font (3/5 of
// an em a character) puts it on a page drawn `scala` times its size from the area's corner,
// within `tolleranza` points, and that no other word is on the page. Empty when so; else what
// is wrong.
QString confrontaParole(const QList<ParolaPdf> &trovate, const QList<RigaAttesa> &attese,
                        const AreaPdf &area, double scala = 1, double tolleranza = 0.1);

// The sockets this process holds open (Linux).
int socketAperti();

} // namespace vorteno::prova
