#include "PaginaPdf.h"

#include "ServizioStampante.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>

namespace vorteno {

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
    const QPageLayout impaginazione(
        pagina, QPageLayout::Portrait,
        QMarginsF(formato.sinistraMm, formato.altoMm, formato.destraMm, formato.bassoMm),
        QPageLayout::Millimeter);
    if (!pagina.isValid() || !m_writer->setPageLayout(impaginazione))
        throw ErroreStampa("formato della carta non utilizzabile: " + formato.media);
    if (!m_painter.begin(m_writer.get()))
        throw ErroreStampa("la pagina non può essere disegnata");
}

PaginaPdf::~PaginaPdf()
{
    if (m_painter.isActive())
        m_painter.end();
}

const QFont &PaginaPdf::font(const std::string &famiglia, double punti)
{
    if (famiglia != m_famiglia || punti != m_punti) {
        m_font = QFont(QString::fromStdString(famiglia));
        m_font.setPointSizeF(punti);
        m_famiglia = famiglia;
        m_punti = punti;
    }
    return m_font;
}

PaginaPdf::Misure PaginaPdf::scrivi(const std::string &famiglia, double punti, double x, double y,
                                    const std::string &testo)
{
    if (!m_painter.isActive())
        throw ErroreStampa("la pagina è già chiusa");
    const QFont &f = font(famiglia, punti);
    m_painter.setFont(f);
    // Metrics of the device itself: without it they would be at screen resolution.
    const QFontMetricsF metriche(f, m_writer.get());
    const QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    m_painter.drawText(QPointF(x, y + metriche.ascent()), t);
    return {metriche.horizontalAdvance(t), metriche.lineSpacing()};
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
