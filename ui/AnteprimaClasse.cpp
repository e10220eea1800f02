// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnteprimaClasse.h"

#include "FontPagine.h"
#include "GeneraSchedaDaMazzo.h"
#include "StampaClasse.h"
#include "StampantePdf.h"

#include <QLabel>
#include <QPixmap>

namespace vorteno {

namespace {

constexpr double kPolliciFoglio = 297 / 25.4; // the height of an A4 sheet upright
constexpr const char *kDalCodice = "Dal codice: ";
constexpr const char *kAltaLeggibilita = " (alta leggibilità)";
// What was done, against the status line's red.
constexpr const char *kColoreFatto = "#005a00";

// Lines of plain text as paragraphs of rich text, so that each keeps its line.
QString paragrafi(const QString &testo, const char *colore = nullptr)
{
    // Escaping keeps "<" or "&" in the text from being read as markup. Without a colour the
    // paragraph takes the label's own. An empty text still gives one empty paragraph, since
    // split() returns one empty piece; mostraStato() therefore leaves out an empty m_riga.
    QString html;
    for (const QString &riga : testo.split(u'\n')) {
        html += colore
            ? QStringLiteral("<p style=\"margin:0; color:%1\">").arg(QLatin1String(colore))
            : QStringLiteral("<p style=\"margin:0\">");
        html += riga.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

} // namespace

void AnteprimaClasse::mostra(QLabel *immagine, QLabel *stato,
                             const std::optional<SchedaClasse> &scheda, bool daCodice,
                             const QString &senzaScheda)
{
    m_avviso.clear();
    if (!scheda) {
        m_riga = senzaScheda;
        immagine->clear();
        avvisa(stato, {});
        return;
    }
    // The line is built up in order: the code, the legibility note on the same row, then each
    // warning on a row of its own. It must be complete before avvisa(), which writes it to the
    // label.
    m_riga = (daCodice ? QString::fromUtf8(kDalCodice) : QString())
        + QString::fromStdString(rigaCodice(*scheda));
    if (scheda->ricetta.altaLeggibilita) {
        m_riga += QString::fromUtf8(kAltaLeggibilita);
        // Told before anything is printed: the pages would come out in a stand-in.
        StampantePdf stampante;
        try {
            const std::string avviso = avvisoFontLeggibile(FontDellePagine(stampante).leggibile);
            if (!avviso.empty())
                m_riga += '\n' + QString::fromStdString(avviso);
        } catch (const std::exception &) {
            // No font list: the print itself will say so.
        }
    }
    if (ripeteNegliEsercizi(scheda->ricetta))
        m_riga += '\n' + QString::fromUtf8(kAvvisoRipetizioni);
    if (!senzaScheda.isEmpty())
        m_riga += '\n' + senzaScheda;
    const double scala = immagine->devicePixelRatioF();
    // Resolution that makes the sheet fill the picture's height in physical pixels: a label 585
    // high on a screen of scale 2 gives 1170 / 11.69, about 100 pixels per inch.
    QImage pagina = anteprimaPaginaAlunni(*scheda, immagine->height() * scala / kPolliciFoglio);
    // Without the ratio, the image would be drawn twice as large on a screen of scale 2.
    pagina.setDevicePixelRatio(scala);
    immagine->setPixmap(QPixmap::fromImage(pagina));
    avvisa(stato, {});
}

// An empty text takes away the last outcome and leaves m_riga alone, which is how mostra() uses
// it.
void AnteprimaClasse::avvisa(QLabel *stato, const QString &avviso)
{
    m_avviso = avviso;
    m_fatto = false;
    mostraStato(stato);
}

void AnteprimaClasse::riferisci(QLabel *stato, const QString &fatto)
{
    m_avviso = fatto;
    // An empty outcome counts as none, so the label goes back to plain text.
    m_fatto = !fatto.isEmpty();
    mostraStato(stato);
}

void AnteprimaClasse::mostraStato(QLabel *stato) const
{
    // The format is set on each path because the label keeps the one from the previous call: plain
    // text here, where the strings are not escaped, and rich text below, where paragrafi() has
    // escaped them.
    if (!m_fatto) {
        const bool dueRighe = !m_riga.isEmpty() && !m_avviso.isEmpty();
        stato->setTextFormat(Qt::PlainText);
        stato->setText(m_riga + (dueRighe ? QStringLiteral("\n") : QString()) + m_avviso);
        return;
    }
    stato->setTextFormat(Qt::RichText);
    stato->setText((m_riga.isEmpty() ? QString() : paragrafi(m_riga))
                   + paragrafi(m_avviso, kColoreFatto));
}

} // namespace vorteno
