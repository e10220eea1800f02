// SPDX-License-Identifier: GPL-3.0-or-later
#include "UscitaClasse.h"

#include "AttesaStampa.h"
#include "Documento.h"
#include "FabbricaStampante.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace vorteno {

namespace {

constexpr const char *kTitoloSalva = "Salva PDF";
constexpr const char *kFiltroPdf = "Documenti PDF (*.pdf)";
constexpr const char *kEstensionePdf = ".pdf";
constexpr const char *kMessaggioNonSalvato = "Impossibile salvare il file: %1";
constexpr const char *kInviate = "%1 schede inviate alla stampante.";
constexpr const char *kInviata = "1 scheda inviata alla stampante.";
constexpr const char *kSalvato = "Salvato: %1";

// The function-local static is built on first use, and returning it by reference lets
// impostaSceltaFile replace the same object that chiediFile consults.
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

EsitoUscita stampaSchede(const std::vector<SchedaClasse> &schede, Soluzioni soluzioni)
{
    // The sheet count travels beside the pages because the status message counts sheets.
    return stampaPagine(pagineClasse(schede, soluzioni), static_cast<int>(schede.size()), {});
}

// A cancelled job is reported in `fatto`, not as an error, and leaves `inviata` false; only
// EsitoStampa::Stampata sets it, and every other outcome fills `errore`.
EsitoUscita stampaPagine(PagineDocumento pagine, int schede, const ScelteStampa &scelte)
{
    ui::collegaStampa();
    const auto stampante = stampanteScelta(scelte);
    EsitoUscita esito;
    const EsitoDocumento stampa = Documento(std::move(pagine)).stampa(*stampante);
    if (stampa.esito == EsitoStampa::Annullata) {
        esito.fatto = QString::fromUtf8(kMessaggioAnnullata);
    } else if (stampa.esito != EsitoStampa::Stampata) {
        esito.errore = QString::fromStdString(messaggioFinestra(stampa.esito, stampa.motivo));
    } else {
        const int n = schede;
        // One sheet needs its own wording, as noun and participle change: 1 gives "1 scheda
        // inviata", 25 gives "25 schede inviate", and 0 would take the plural too.
        esito.fatto = n == 1 ? QString::fromUtf8(kInviata) : QString::fromUtf8(kInviate).arg(n);
        esito.inviata = true;
    }
    return esito;
}

QString cartellaProposta(const QString &ultima)
{
    if (!ultima.isEmpty())
        return ultima;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can name a documents folder that does not exist on disk, hence the check before proposing
    // it.
    return QDir(documenti).exists() ? documenti : QDir::homePath();
}

// `schede` must not be empty, since front() on an empty vector is undefined. A first code of "A7"
// proposes "schede-A7", to which salvaPagine adds ".pdf".
EsitoUscita salvaSchede(QWidget *finestra, const QString &cartella,
                        const std::vector<SchedaClasse> &schede, Soluzioni soluzioni)
{
    return salvaPagine(
        finestra, cartella,
        QStringLiteral("schede-%1").arg(QString::fromStdString(schede.front().codice)),
        pagineClasse(schede, soluzioni));
}

EsitoUscita salvaPagine(QWidget *finestra, const QString &cartella, const QString &nome,
                        PagineDocumento pagine)
{
    const QString proposta = QDir(cartella).filePath(nome + QString::fromUtf8(kEstensionePdf));
    EsitoUscita esito;
    esito.percorso = chiediFile(finestra, proposta);
    // On cancel all three texts stay empty, so the caller sees neither a success nor a failure.
    if (esito.percorso.isEmpty())
        return esito;
    // Only a name with no suffix is extended: "compiti" becomes "compiti.pdf", while "compiti.txt"
    // is kept as typed.
    if (QFileInfo(esito.percorso).suffix().isEmpty())
        esito.percorso += QString::fromUtf8(kEstensionePdf);

    const EsitoDocumento salvato = Documento(std::move(pagine)).salva(esito.percorso);
    // The outcome's own message comes first; the file error is used only when that message is
    // empty. `fatto` is then set only if both left `errore` empty, while `percorso` stays filled
    // even after a failure.
    esito.errore = QString::fromUtf8(messaggioEsito(salvato.esito));
    if (esito.errore.isEmpty() && !salvato.erroreFile.isEmpty())
        esito.errore = QString::fromUtf8(kMessaggioNonSalvato).arg(salvato.erroreFile);
    if (esito.errore.isEmpty())
        esito.fatto = QString::fromUtf8(kSalvato).arg(QFileInfo(esito.percorso).fileName());
    return esito;
}

} // namespace vorteno
