// SPDX-License-Identifier: GPL-3.0-or-later
#include "StampanteImmagine.h"

#include <QFontMetricsF>
#include <QGuiApplication>

#include <cmath>

namespace vorteno {

namespace {

// Draws text and lines given in twips onto QImage sheets by scaling them to pixels. The first
// drawing call opens a sheet and its painter, later calls reuse them, and closing ends the painter
// while the image stays in the list. At most one painter is open and it points at the last image,
// so it must be ended before the list grows or is cleared.
constexpr double kMmPerPollice = 25.4;
constexpr double kTwipPerPollice = 1440;
constexpr double kPuntiTipograficiPerPollice = 72;
constexpr double kCmPerMetro = 100;

} // namespace

StampanteImmagine::StampanteImmagine(double puntiPerPollice, FormatoPagina formato)
    : m_puntiPerPollice(puntiPerPollice)
    , m_formato(std::move(formato))
{ }

StampanteImmagine::~StampanteImmagine()
{
    chiudiPagina();
}

QPainter &StampanteImmagine::pittore()
{
    if (m_pittore)
        return *m_pittore;
    // Fonts come from the GUI application's font database.
    if (!qGuiApp)
        throw ErroreStampa("nessuna applicazione grafica per disegnare la pagina");
    const double pixelPerMm = m_puntiPerPollice / kMmPerPollice;
    // At 96 dots per inch an A4 sheet of 210 x 297 mm becomes 794 x 1123 pixels.
    QImage foglio(static_cast<int>(std::lround(m_formato.larghezzaMm * pixelPerMm)),
                  static_cast<int>(std::lround(m_formato.altezzaMm * pixelPerMm)),
                  QImage::Format_RGB32);
    if (foglio.isNull())
        throw ErroreStampa("memoria per la pagina non disponibile");
    // The image's own resolution, so that point sizes come out right on it.
    const int puntiPerMetro
        = static_cast<int>(std::lround(m_puntiPerPollice / kMmPerPollice * 10 * kCmPerMetro));
    // Qt wants whole dots per metre: 96 per inch gives 3779.5, rounded to 3780.
    foglio.setDotsPerMeterX(puntiPerMetro);
    foglio.setDotsPerMeterY(puntiPerMetro);
    foglio.fill(Qt::white);
    m_pagine.push_back(std::move(foglio));
    m_pittore = std::make_unique<QPainter>(&m_pagine.back());
    m_pittore->setRenderHint(QPainter::TextAntialiasing);
    m_pittore->setPen(Qt::black);
    m_pittore->translate(m_formato.sinistraMm * pixelPerMm, m_formato.altoMm * pixelPerMm);
    return *m_pittore;
}

void StampanteImmagine::chiudiPagina()
{
    if (m_pittore) {
        m_pittore->end();
        m_pittore.reset();
    }
}

StampanteDisegnata::Misure StampanteImmagine::disegna(const std::string &famiglia, double punti,
                                                      double x, double y, const std::string &testo)
{
    QPainter &p = pittore();
    QFont font(QString::fromStdString(famiglia));
    font.setPointSizeF(punti);
    p.setFont(font);
    // Metrics of the image itself: at its resolution, like the page's at the printer's.
    const QFontMetricsF metriche(font, p.device());
    // Pixels per twip: at 96 dots per inch, 1440 twips become 96 pixels. Dividing by it turns the
    // measures back into twips for the caller.
    const double scala = m_puntiPerPollice / kTwipPerPollice;
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    p.setPen(coloreDelNero(neroTesto()));
    // drawText places the baseline, while y is the top of the line, hence the added ascent.
    p.drawText(QPointF(x * scala, y * scala + metriche.ascent()), t);
    return {metriche.horizontalAdvance(t) / scala, metriche.lineSpacing() / scala};
}

void StampanteImmagine::traccia(double x1, double y1, double x2, double y2, const Tratto &tratto)
{
    QPainter &p = pittore();
    const double scala = m_puntiPerPollice / kTwipPerPollice;
    // Keeps the antialiasing and the line's pen from carrying over to the next drawing.
    p.save();
    // A hairline of the paper is a fraction of a pixel here: its grey, not a black pixel.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pennaDelTratto(tratto, m_puntiPerPollice / kPuntiTipograficiPerPollice));
    p.drawLine(QPointF(x1 * scala, y1 * scala), QPointF(x2 * scala, y2 * scala));
    p.restore();
}

void StampanteImmagine::paginaNuova()
{
    // Opens a sheet if none is open, so a break before any drawing still leaves a blank page. The
    // last call opens the next sheet at once, even if nothing is then drawn on it.
    pittore();
    chiudiPagina();
    pittore();
}

void StampanteImmagine::EndDoc()
{
    chiudiPagina();
}

void StampanteImmagine::KillDoc()
{
    chiudiPagina();
    m_pagine.clear();
}

} // namespace vorteno
