// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaPdf.h"

#include "AdattaPagina.h"
#include "ErroreStampa.h"
#include "StampanteDisegnata.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vorteno {

namespace {
constexpr double kMmPerPollice = 25.4;
constexpr double kTwipPerPunto = 20;

double inTwip(double mm)
{
    return mm / kMmPerPollice * PaginaPdf::kPuntiPerPollice;
}
} // namespace

PaginaPdf::PaginaPdf()
{
    // Fonts come from the GUI application's font database.
    if (!qGuiApp)
        throw ErroreStampa("nessuna applicazione grafica per disegnare la pagina");
    if (!m_buffer.open(QIODevice::WriteOnly))
        throw ErroreStampa("memoria per la pagina non disponibile");

    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setResolution(kPuntiPerPollice);
    m_writer->setCreator(QStringLiteral("Vorteno.1"));
    m_writer->setTitle(QStringLiteral("Scheda"));
    m_pagine.emplace_back();
}

PaginaPdf::~PaginaPdf() = default;

const PaginaPdf::Carattere &PaginaPdf::carattere(const std::string &famiglia, double punti)
{
    const auto chiave = std::pair(famiglia, punti);
    if (const auto trovato = m_caratteri.find(chiave); trovato != m_caratteri.end())
        return trovato->second;
    QFont font(QString::fromStdString(famiglia));
    font.setPointSizeF(punti);
    // Metrics of the device itself: without it they would be at screen resolution.
    const QFontMetricsF metriche(font, m_writer.get());
    QRawFont grezzo = QRawFont::fromFont(font);
    grezzo.setPixelSize(punti * m_writer->resolution() / 72.0);
    Carattere c {font, grezzo, metriche.ascent(), metriche.lineSpacing()};
    // A fixed-pitch face places glyph k at k advances, with no advance to ask the font for,
    // and its blanks need no glyph on the page.
    if (grezzo.isValid()) {
        const QList<quint32> prova = grezzo.glyphIndexesForString(QStringLiteral(" iM0(.=x"));
        const QList<QPointF> avanzamenti = grezzo.advancesForGlyphIndexes(prova);
        const bool fisso = !prova.contains(0u) && !avanzamenti.isEmpty()
            && std::all_of(avanzamenti.begin(), avanzamenti.end(),
                           [&](const QPointF &a) { return a == avanzamenti.front(); });
        if (fisso) {
            c.passo = avanzamenti.front().x();
            c.spazio = prova.front();
        }
    }
    return m_caratteri.emplace(chiave, std::move(c)).first->second;
}

PaginaPdf::Misure PaginaPdf::scrivi(const std::string &famiglia, double punti, double x, double y,
                                    const std::string &testo, float nero)
{
    if (m_chiusa)
        throw ErroreStampa("la pagina è già chiusa");
    const Carattere &c = carattere(famiglia, punti);
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    Pagina &pagina = m_pagine.back();
    Testo voce {QPointF(x, y + c.ascesa), {}, {}, {}, nero};
    double larghezza = 0;

    // A line of a fixed-pitch font needs no shaping: its glyphs go straight to the page, which
    // is most of the drawing time saved. A character the face lacks takes Qt's full text path.
    const QList<quint32> glifi
        = c.grezzo.isValid() ? c.grezzo.glyphIndexesForString(t) : QList<quint32>();
    if (t.isEmpty() || glifi.size() != t.size() || glifi.contains(0u)) {
        voce.font = c.font;
        voce.testo = t;
        larghezza = QFontMetricsF(c.font, m_writer.get()).horizontalAdvance(t);
    } else if (c.passo > 0) {
        QList<quint32> visibili;
        QList<QPointF> posizioni;
        visibili.reserve(glifi.size());
        posizioni.reserve(glifi.size());
        for (qsizetype k = 0; k < glifi.size(); ++k) {
            if (glifi[k] != c.spazio) {
                visibili.append(glifi[k]);
                posizioni.append(QPointF(c.passo * static_cast<double>(k), 0));
            }
        }
        voce.glifi.setRawFont(c.grezzo);
        voce.glifi.setGlyphIndexes(visibili);
        voce.glifi.setPositions(posizioni);
        larghezza = c.passo * static_cast<double>(glifi.size());
    } else {
        const QList<QPointF> avanzamenti = c.grezzo.advancesForGlyphIndexes(glifi);
        QList<QPointF> posizioni;
        posizioni.reserve(avanzamenti.size());
        QPointF penna;
        for (const QPointF &a : avanzamenti) {
            posizioni.append(penna);
            penna += a;
        }
        voce.glifi.setRawFont(c.grezzo);
        voce.glifi.setGlyphIndexes(glifi);
        voce.glifi.setPositions(posizioni);
        larghezza = penna.x();
    }
    if (!t.isEmpty()) {
        pagina.destra = std::max(pagina.destra, x + larghezza);
        pagina.basso = std::max(pagina.basso, y + c.interlinea);
    }
    pagina.testi.push_back(std::move(voce));
    return {larghezza, c.interlinea};
}

void PaginaPdf::traccia(double x1, double y1, double x2, double y2, const Tratto &tratto)
{
    if (m_chiusa)
        throw ErroreStampa("la pagina è già chiusa");
    Pagina &pagina = m_pagine.back();
    // The half of the width that stands out of the line counts as room taken.
    const double mezzo = tratto.punti * kTwipPerPunto / 2;
    pagina.destra = std::max(pagina.destra, std::max(x1, x2) + mezzo);
    pagina.basso = std::max(pagina.basso, std::max(y1, y2) + mezzo);
    pagina.linee.push_back({QLineF(x1, y1, x2, y2), tratto, pagina.testi.size()});
}

void PaginaPdf::nuovaPagina()
{
    if (m_chiusa)
        throw ErroreStampa("la pagina è già chiusa");
    m_pagine.emplace_back();
}

double PaginaPdf::larghezzaUsata() const
{
    double r = 0;
    for (const Pagina &p : m_pagine)
        r = std::max(r, p.destra);
    return r;
}

double PaginaPdf::altezzaUsata() const
{
    double r = 0;
    for (const Pagina &p : m_pagine)
        r = std::max(r, p.basso);
    return r;
}

void PaginaPdf::disegna(QPainter &painter, const Pagina &pagina, const FormatoPagina &formato) const
{
    const double scala
        = scalaPerArea(pagina.destra, pagina.basso,
                       inTwip(formato.larghezzaMm - formato.sinistraMm - formato.destraMm),
                       inTwip(formato.altezzaMm - formato.altoMm - formato.bassoMm));
    painter.save();
    painter.translate(inTwip(formato.sinistraMm), inTwip(formato.altoMm));
    if (scala != 1)
        painter.scale(scala, scala);
    // Lines and texts in the order they were drawn.
    auto linea = pagina.linee.begin();
    bool penna = false; // a line's pen is set
    float nero = 1;     // of the texts' pen
    const auto tracciaFinoA = [&](std::size_t testi) {
        for (; linea != pagina.linee.end() && linea->testiPrima <= testi; ++linea) {
            painter.setPen(pennaDelTratto(linea->tratto, kTwipPerPunto));
            painter.drawLine(linea->linea);
            penna = true;
        }
    };
    for (std::size_t n = 0; n < pagina.testi.size(); ++n) {
        tracciaFinoA(n);
        const Testo &t = pagina.testi[n];
        if (std::exchange(penna, false) || t.nero != nero) {
            nero = t.nero;
            painter.setPen(coloreDelNero(nero));
        }
        if (!t.glifi.glyphIndexes().isEmpty()) {
            painter.drawGlyphRun(t.origine, t.glifi);
        } else if (!t.testo.isEmpty()) {
            painter.setFont(t.font);
            painter.drawText(t.origine, t.testo);
        }
    }
    tracciaFinoA(pagina.testi.size());
    painter.restore();
}

QByteArray PaginaPdf::chiudi(const FormatoPagina &formato)
{
    if (m_chiusa)
        throw ErroreStampa("la pagina non può essere completata");
    m_chiusa = true;
    // Every page is checked before anything is drawn: a document too big for the paper is not
    // made at all.
    for (const Pagina &p : m_pagine)
        scalaPerArea(p.destra, p.basso,
                     inTwip(formato.larghezzaMm - formato.sinistraMm - formato.destraMm),
                     inTwip(formato.altezzaMm - formato.altoMm - formato.bassoMm));

    const QPageSize misura(QSizeF(formato.larghezzaMm, formato.altezzaMm), QPageSize::Millimeter,
                           QString::fromStdString(formato.media), QPageSize::FuzzyMatch);
    // The whole sheet, and the printable area's corner as the origin: Qt would round margins
    // to whole points, a shift of up to ten twips.
    const QPageLayout impaginazione(misura, QPageLayout::Portrait, QMarginsF(),
                                    QPageLayout::Millimeter);
    if (!misura.isValid() || !m_writer->setPageLayout(impaginazione))
        throw ErroreStampa("formato della carta non utilizzabile: " + formato.media);
    QPainter painter;
    if (!painter.begin(m_writer.get()))
        throw ErroreStampa("la pagina non può essere disegnata");
    for (std::size_t n = 0; n < m_pagine.size(); ++n) {
        if (n > 0 && !m_writer->newPage())
            throw ErroreStampa("la pagina seguente non può essere iniziata");
        disegna(painter, m_pagine[n], formato);
    }
    if (!painter.end())
        throw ErroreStampa("la pagina non può essere completata");
    m_buffer.close();
    if (m_buffer.data().isEmpty())
        throw ErroreStampa("la pagina è vuota");
    m_pagine.clear();
    return m_buffer.data();
}

} // namespace vorteno
