// SPDX-License-Identifier: GPL-3.0-or-later
#include "UscitaClasse.h"

#include "AttesaStampa.h"
#include "FabbricaStampante.h"
#include "StampantePdf.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vorteno {

namespace {

constexpr const char *kTitoloSalva = "Salva PDF";
constexpr const char *kFiltroPdf = "Documenti PDF (*.pdf)";
constexpr const char *kEstensionePdf = ".pdf";
constexpr const char *kMessaggioNonSalvato = "Impossibile salvare il file: %1";

SceltaFile &sceltaFile()
{
    static SceltaFile scelta;
    return scelta;
}

QString chiediFile(QWidget *finestra, const QString &proposta)
{
    if (sceltaFile())
        return sceltaFile()(finestra, proposta);
    return QFileDialog::getSaveFileName(finestra, QString::fromUtf8(kTitoloSalva), proposta,
                                        QString::fromUtf8(kFiltroPdf));
}

} // namespace

void impostaSceltaFile(SceltaFile scelta)
{
    sceltaFile() = std::move(scelta);
}

QString stampaSchede(const std::vector<SchedaClasse> &schede, Soluzioni soluzioni)
{
    ui::collegaStampa();
    const auto stampante = stampantePredefinita();
    return QString::fromUtf8(messaggioEsito(StampaClasse(*stampante, schede, soluzioni)));
}

PdfSalvato salvaSchede(QWidget *finestra, const QString &cartella,
                       const std::vector<SchedaClasse> &schede, Soluzioni soluzioni)
{
    const QString proposta = QDir(cartella).filePath(
        QStringLiteral("schede-%1%2")
            .arg(QString::fromStdString(schede.front().codice), QString::fromUtf8(kEstensionePdf)));
    PdfSalvato esito {chiediFile(finestra, proposta), {}};
    if (esito.percorso.isEmpty())
        return esito;
    if (QFileInfo(esito.percorso).suffix().isEmpty())
        esito.percorso += QString::fromUtf8(kEstensionePdf);

    StampantePdf pdf;
    esito.messaggio = QString::fromUtf8(messaggioEsito(StampaClasse(pdf, schede, soluzioni)));
    if (esito.messaggio.isEmpty()) {
        if (const QString errore = salvaDocumento(esito.percorso, pdf.documento());
            !errore.isEmpty())
            esito.messaggio = QString::fromUtf8(kMessaggioNonSalvato).arg(errore);
    }
    return esito;
}

} // namespace vorteno
