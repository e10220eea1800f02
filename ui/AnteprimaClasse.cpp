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
    if (scheda->ricetta.fonte != FonteScheda::Colonna && ripeteNegliEsercizi(scheda->ricetta))
        m_riga += '\n' + QString::fromUtf8(kAvvisoRipetizioni);
    if (!senzaScheda.isEmpty())
        m_riga += '\n' + senzaScheda;
    const double scala = immagine->devicePixelRatioF();
    QImage pagina = anteprimaPaginaAlunni(*scheda, immagine->height() * scala / kPolliciFoglio);
    pagina.setDevicePixelRatio(scala);
    immagine->setPixmap(QPixmap::fromImage(pagina));
    avvisa(stato, {});
}

void AnteprimaClasse::avvisa(QLabel *stato, const QString &avviso)
{
    m_avviso = avviso;
    const bool dueRighe = !m_riga.isEmpty() && !m_avviso.isEmpty();
    stato->setText(m_riga + (dueRighe ? QStringLiteral("\n") : QString()) + m_avviso);
}

} // namespace vorteno
