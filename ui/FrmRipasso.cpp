// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrmRipasso.h"

#include "Controlli.h"
#include "FrmStampaClasse.h"
#include "MsgBox.h"
#include "PannelloPiano.h"
#include "StampaRipasso.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>

#include <utility>

namespace vorteno {

namespace {

// Turns the text of corrected results into review sheets and a class summary, then previews,
// prints or saves them. The text is the source of the rest: each opening and each edit reads it
// again into rows or refused lines, rebuilds the sheets and the summary from the rows, and
// refreshes the preview. Printing goes through the print dialog, which calls back into this window
// for the page count and for the job, while saving builds the same pages directly. The window
// object lives for the run, so the text and the last folder are still there at the next opening.
constexpr const char *kTitoloApri = "Apri i risultati";
// Qt splits this string at ";;" into separate entries of the file type list.
constexpr const char *kFiltroTesto = "File di testo (*.txt);;Tutti i file (*)";
constexpr const char *kSenzaElenco = "Senza elenco: le righe cominciano con il codice.";
constexpr const char *kConElenco = "Con l'elenco della classe: %1 alunni.";
constexpr const char *kScheda = "Scheda %1 \u25b8";
// Used both in the status and in the message box of a refused print or save, so it has to read
// well in either place.
constexpr const char *kDaScrivere
    = "Scrivere o incollare i risultati, oppure aprirne il file: nessuna scheda da fare.";
constexpr const char *kMessaggioRisultatiDaCorreggere
    = "Risultati da correggere, nessuna scheda fatta:";
constexpr const char *kMessaggioRisultatiNonLetti = "Risultati non letti (%1): %2";
// The lines refused that the status shows; the message box of a print tells them all.
constexpr int kErroriMostrati = 6;

// Holds the replacement for the file dialog. It starts empty, and an empty function makes
// CmdApri_Click fall back to Qt's dialog.
FrmRipasso::SceltaRisultati &sceltaRisultati()
{
    static FrmRipasso::SceltaRisultati scelta;
    return scelta;
}

// "Riga 3: …", a sentence of its own.
QString testoRiga(const ErroreRisultati &e)
{
    QString t = QString::fromStdString(testoErrore(e));
    // Indexing an empty QString is out of range, hence the test before the first letter is raised.
    if (!t.isEmpty())
        t[0] = t[0].toUpper();
    return t;
}

} // namespace

FrmRipasso &FrmRipasso::istanza()
{
    static FrmRipasso finestra;
    return finestra;
}

void FrmRipasso::impostaSceltaRisultati(SceltaRisultati scelta)
{
    sceltaRisultati() = std::move(scelta);
}

// The names given here must match those in the control table of kFormaFrmRipasso. The lambdas hold
// `this`, which stays valid because the only instance is the static one in istanza().
FrmRipasso::FrmRipasso()
    : Finestra(kFormaFrmRipasso)
{
    using ui::Evento;
    gestisci(Evento::Load, [this] { FrmRipasso_Load(); });
    gestisci(Evento::Unload, [this] { FrmRipasso_Unload(); });
    gestisci("Text1", Evento::Change, [this] { Text1_Change(); });
    gestisci("CmdApri", Evento::Click, [this] { CmdApri_Click(); });
    gestisci("CmdScheda", Evento::Click, [this] { CmdScheda_Click(); });
    gestisci("CmdStampa", Evento::Click, [this] { CmdStampa_Click(); });
    gestisci("CmdSalvaPdf", Evento::Click, [this] { CmdSalvaPdf_Click(); });
    gestisci("CmdChiudi", Evento::Click, [this] { CmdChiudi_Click(); });
}

// The list and the keys are stored before Show, since the Load handler reads m_elenco. The window
// passed in is not owned: it must stay alive until the Unload handler has enabled it again.
void FrmRipasso::Apri(ui::Finestra &chi, std::optional<ElencoClasse> elenco, Soluzioni soluzioni)
{
    m_chi = &chi;
    m_elenco = std::move(elenco);
    m_soluzioni = soluzioni;
    chi.SetEnabled(false);
    Show();
}

// The text kept from the last opening, read with this opening's list.
void FrmRipasso::FrmRipasso_Load()
{
    // Filling the field raises its change event. The flag makes Text1_Change return at once, so
    // the text is read a single time, by the Leggi call below.
    m_mostrando = true;
    testo("Text1")->setPlainText(m_testo);
    m_mostrando = false;
    etichetta("LblElenco")
        ->setText(m_elenco ? QString::fromUtf8(kConElenco).arg(m_elenco->alunni.size())
                           : QString::fromUtf8(kSenzaElenco));
    // Another class list can give other sheets for the same text, so the preview starts again from
    // the first one.
    m_inAnteprima = 0;
    Leggi();
    AggiornaAnteprima();
}

// However it closes, the class window takes input again.
void FrmRipasso::FrmRipasso_Unload()
{
    if (m_chi) {
        m_chi->SetEnabled(true);
        // Enabled in either case, but shown only if still loaded: a class window closed meanwhile
        // is not brought back.
        if (m_chi->caricata())
            m_chi->Show();
    }
    m_chi = nullptr;
}

void FrmRipasso::CmdChiudi_Click()
{
    Unload();
}

// Every change is read at once: the lines are few, and the teacher sees a bad one as she types.
void FrmRipasso::Text1_Change()
{
    if (m_mostrando)
        return;
    m_testo = testo("Text1")->toPlainText();
    // The sheet in view is kept where possible. With the third in view (index 2) and an edit that
    // leaves two, min(2, 1) gives 1, the second. When no sheet is left the index falls to 0, so
    // after a bad line is corrected the preview starts from the first again.
    const int prima = m_inAnteprima;
    Leggi();
    m_inAnteprima = m_ripassi.empty() ? 0 : std::min(prima, int(m_ripassi.size()) - 1);
    AggiornaAnteprima();
}

// Rebuilds rows, sheets, summary and errors together, so none of them reflects an older text. It
// does not touch m_inAnteprima: callers must bring the index back into range before
// AggiornaAnteprima uses it.
void FrmRipasso::Leggi()
{
    // The view below points into these bytes, so the array has to stay in a named variable until
    // the reading is over.
    const QByteArray utf8 = m_testo.toUtf8();
    const std::string_view testo(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    LetturaRisultati lettura = m_elenco ? leggiRisultati(testo, *m_elenco) : leggiRisultati(testo);
    m_errori = std::move(lettura.errori);
    // One refused line drops the good rows too: sheets and summary are then built from an empty
    // list, and a partial set is never printed.
    m_righe = m_errori.empty() ? std::move(lettura.righe) : std::vector<RigaRisultati> {};
    m_ripassi = schedeDiRipasso(m_righe);
    m_riepilogo = riepilogoClasse(m_righe);
}

// The file's text takes the field's place; a file that cannot be read leaves the field as it was.
void FrmRipasso::CmdApri_Click()
{
    const QString cartella = cartellaProposta(m_cartella);
    const QString percorso = sceltaRisultati()
        ? sceltaRisultati()(widget(), cartella)
        : QFileDialog::getOpenFileName(widget(), QString::fromUtf8(kTitoloApri), cartella,
                                       QString::fromUtf8(kFiltroTesto));
    if (percorso.isEmpty())
        return;
    std::string letto;
    // leggiFileTesto answers with the reason of a failure, and an empty string means the text was
    // read. The message fills both places in a single arg call, so a "%2" inside a file name is
    // not taken for the second one.
    if (const std::string motivo = leggiFileTesto(percorso, letto); !motivo.empty()) {
        ui::MsgBox(QString::fromUtf8(kMessaggioRisultatiNonLetti)
                       .arg(QFileInfo(percorso).fileName(), QString::fromStdString(motivo)));
        return;
    }
    // Remembered only after a successful read, so a file that failed does not change the folder
    // proposed next.
    m_cartella = QFileInfo(percorso).absolutePath();
    // Set as typed: the field's change reads it.
    testo("Text1")->setPlainText(QString::fromStdString(letto));
}

void FrmRipasso::CmdScheda_Click()
{
    // Also keeps the remainder below from dividing by zero.
    if (m_ripassi.empty())
        return;
    // Goes round: with three sheets, index 2 becomes (2 + 1) % 3 = 0, the first again.
    m_inAnteprima = (m_inAnteprima + 1) % int(m_ripassi.size());
    AggiornaAnteprima();
}

// The review sheet in the preview, or the lines to correct in the status.
void FrmRipasso::AggiornaAnteprima()
{
    std::optional<SchedaClasse> scheda;
    if (!m_ripassi.empty())
        scheda = m_ripassi[static_cast<std::size_t>(m_inAnteprima)];
    // An empty optional stands for no sheet; the last argument is the text that explains why.
    m_anteprima.mostra(etichetta("Image1"), etichetta("Label2"), scheda, false,
                       motivoNessunRipasso());
    // The index counts from 0 and the caption from 1. With no sheet the index is 0, so the caption
    // reads "Scheda 1" on a disabled button.
    pulsante("CmdScheda")->setText(QString::fromUtf8(kScheda).arg(m_inAnteprima + 1));
    pulsante("CmdScheda")->setEnabled(m_ripassi.size() > 1);
}

// Gives the status text for a preview without a sheet: nothing when no line was refused, the
// invitation to write when the field is blank, otherwise the refused lines one under the other.
QString FrmRipasso::motivoNessunRipasso() const
{
    if (m_errori.empty())
        return {};
    if (m_errori.size() == 1 && m_errori.front().riga == 0 && m_testo.trimmed().isEmpty())
        return QString::fromUtf8(kDaScrivere);
    QStringList righe;
    for (const ErroreRisultati &e : m_errori) {
        // Tested before adding, so six errors show as six lines, while eight show as the first six
        // and a "…".
        if (righe.size() == kErroriMostrati) {
            righe << QStringLiteral("…");
            break;
        }
        righe << testoRiga(e);
    }
    return righe.join(u'\n');
}

// Common end of printing and saving: a failure interrupts with a message box, a success is told in
// the status label.
void FrmRipasso::Esito(const EsitoUscita &esito)
{
    m_anteprima.avvisa(etichetta("Label2"), {});
    if (!esito.errore.isEmpty())
        ui::MsgBox(esito.errore);
    else
        m_anteprima.riferisci(etichetta("Label2"), esito.fatto);
}

// Every line refused, where the status line shows the first few.
void FrmRipasso::DiPercheNiente()
{
    QStringList tutte {QString::fromUtf8(kMessaggioRisultatiDaCorreggere)};
    for (const ErroreRisultati &e : m_errori)
        tutte << testoRiga(e);
    // A blank field also counts as an error in m_errori, but here the invitation to write says
    // more than a list of refused lines.
    ui::MsgBox(m_testo.trimmed().isEmpty() ? QString::fromUtf8(kDaScrivere) : tutte.join(u'\n'));
}

// The print dialog first (where, on how many sides), then one job.
void FrmRipasso::CmdStampa_Click()
{
    if (m_ripassi.empty())
        return DiPercheNiente();
    // The first function counts pages for the dialog and runs again when the two-sided choice
    // changes; the second runs after the dialog closes on its print button. Both build the pages
    // from the members when called. Chiedi disables this window meanwhile, so the text cannot be
    // edited between the count and the job.
    FrmStampaClasse::istanza().Chiedi(
        *this,
        [this](bool fronteRetro) {
            return static_cast<int>(
                pagineRipasso(m_ripassi, m_soluzioni, m_riepilogo, fronteRetro).size());
        },
        [this](const ScelteStampa &scelte) {
            Esito(
                stampaPagine(pagineRipasso(m_ripassi, m_soluzioni, m_riepilogo, scelte.fronteRetro),
                             static_cast<int>(m_ripassi.size()), scelte));
        });
}

void FrmRipasso::CmdSalvaPdf_Click()
{
    if (m_ripassi.empty())
        return DiPercheNiente();
    // The proposed name carries the code of the first review sheet; front() is valid because the
    // empty case has returned above.
    const EsitoUscita esito = salvaPagine(
        widget(), cartellaProposta(m_cartella),
        QStringLiteral("ripasso-%1").arg(QString::fromStdString(m_ripassi.front().codice)),
        pagineRipasso(m_ripassi, m_soluzioni, m_riepilogo));
    // Without a path the command ends here, leaving the remembered folder and the status as they
    // were.
    if (esito.percorso.isEmpty())
        return;
    m_cartella = QFileInfo(esito.percorso).absolutePath();
    Esito(esito);
}

} // namespace vorteno
