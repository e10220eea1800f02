// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaPdf.h"

#include "ErroreStampa.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

namespace vorteno {

namespace {
constexpr double kMmPerPollice = 25.4;
} // namespace

PaginaPdf::PaginaPdf(const FormatoPagina &formato)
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
    const QPageSize pagina(QSizeF(formato.larghezzaMm, formato.altezzaMm), QPageSize::Millimeter,
                           QString::fromStdString(formato.media), QPageSize::FuzzyMatch);
    // The whole sheet, and the printable area's corner as the origin: Qt would round margins
    // to whole points, a shift of up to ten twips.
    const QPageLayout impaginazione(pagina, QPageLayout::Portrait, QMarginsF(),
                                    QPageLayout::Millimeter);
    if (!pagina.isValid() || !m_writer->setPageLayout(impaginazione))
        throw ErroreStampa("formato della carta non utilizzabile: " + formato.media);
    if (!m_painter.begin(m_writer.get()))
        throw ErroreStampa("la pagina non può essere disegnata");
    m_painter.translate(formato.sinistraMm / kMmPerPollice * kPuntiPerPollice,
                        formato.altoMm / kMmPerPollice * kPuntiPerPollice);
}

PaginaPdf::~PaginaPdf()
{
    if (m_painter.isActive())
        m_painter.end();
}

const PaginaPdf::Carattere &PaginaPdf::carattere(const std::string &famiglia, double punti)
{
    if (famiglia != m_famiglia || punti != m_punti) {
        QFont font(QString::fromStdString(famiglia));
        font.setPointSizeF(punti);
        // Metrics of the device itself: without it they would be at screen resolution.
        const QFontMetricsF metriche(font, m_writer.get());
        QRawFont grezzo = QRawFont::fromFont(font);
        grezzo.setPixelSize(punti * m_writer->resolution() / 72.0);
        m_carattere = {font, grezzo, metriche.ascent(), metriche.lineSpacing()};
        m_famiglia = famiglia;
        m_punti = punti;
    }
    return m_carattere;
}

PaginaPdf::Misure PaginaPdf::scrivi(const std::string &famiglia, double punti, double x, double y,
                                    const std::string &testo)
{
    if (!m_painter.isActive())
        throw ErroreStampa("la pagina è già chiusa");
    const Carattere &c = carattere(famiglia, punti);
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    const QPointF origine(x, y + c.ascesa);

    // A line of a fixed-pitch font needs no shaping: its glyphs go straight to the page, which
    // is most of the drawing time saved. A character the face lacks takes Qt's full text path.
    const QList<quint32> glifi
        = c.grezzo.isValid() ? c.grezzo.glyphIndexesForString(t) : QList<quint32>();
    if (t.isEmpty() || glifi.size() != t.size() || glifi.contains(0u)) {
        m_painter.setFont(c.font);
        m_painter.drawText(origine, t);
        return {QFontMetricsF(c.font, m_writer.get()).horizontalAdvance(t), c.interlinea};
    }
    const QList<QPointF> avanzamenti = c.grezzo.advancesForGlyphIndexes(glifi);
    QList<QPointF> posizioni;
    posizioni.reserve(avanzamenti.size());
    QPointF penna;
    for (const QPointF &a : avanzamenti) {
        posizioni.append(penna);
        penna += a;
    }
    QGlyphRun riga;
    riga.setRawFont(c.grezzo);
    riga.setGlyphIndexes(glifi);
    riga.setPositions(posizioni);
    m_painter.drawGlyphRun(origine, riga);
    return {penna.x(), c.interlinea};
}

void PaginaPdf::nuovaPagina()
{
    if (!m_painter.isActive())
        throw ErroreStampa("la pagina è già chiusa");
    // The painter keeps its state, the origin at the printable area's corner included.
    if (!m_writer->newPage())
        throw ErroreStampa("la pagina seguente non può essere iniziata");
}

QByteArray PaginaPdf::chiudi()
{
    if (!m_painter.isActive() || !m_painter.end())
        throw ErroreStampa("la pagina non può essere completata");
    m_buffer.close();
    if (m_buffer.data().isEmpty())
        throw ErroreStampa("la pagina è vuota");
    return m_buffer.data();
}

} // namespace vorteno
