// SPDX-License-Identifier: GPL-3.0-or-later
#include "PannelloPiano.h"

#include "Controlli.h"
#include "Finestra.h"
#include "MsgBox.h"
#include "PannelloClasse.h"
#include "SalvaFile.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

#include <array>
#include <utility>

namespace vorteno {

namespace {

// Keeps a class list and a plan in memory, and the window's controls in step with them. Input from
// a file or from an edited row is read and checked in full before it replaces anything, so a
// failure ends in a message with the kept data untouched. The list widget is only a picture of
// m_piano, row k being line k, which is why each change to the plan is followed by MostraPiano().
constexpr const char *kTitoloApriElenco = "Elenco della classe";
constexpr const char *kTitoloApriPiano = "Apri piano";
constexpr const char *kTitoloSalvaPiano = "Salva piano";
constexpr const char *kFiltroTesto = "File di testo (*.txt);;Tutti i file (*)";
constexpr const char *kNomePiano = "piano.txt";
constexpr const char *kNessunElenco = "Nessun elenco";
constexpr const char *kSuggerimentoPiano
    = "Con un piano, Stampa… e Salva PDF… fanno tutte le sue righe, in ordine.";
// A new line's label: the school week, in order, then none.
constexpr std::array<const char *, 5> kGiorni
    = {"Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì"};

// One chooser shared by all panels, created at first use; the reference lets
// impostaSceltaFileTesto() replace it.
PannelloPiano::SceltaFileTesto &sceltaFileTesto()
{
    static PannelloPiano::SceltaFileTesto scelta;
    return scelta;
}

QString nomeFile(const QString &percorso)
{
    return QFileInfo(percorso).fileName();
}

} // namespace

// Returns the reason for a failure, or an empty string; testo is written only on success, so the
// caller's text survives a file that cannot be read.
std::string leggiFileTesto(const QString &percorso, std::string &testo, qint64 massimo)
{
    QFile file(percorso);
    // A folder is turned away here, as is a path that does not exist.
    if (!QFileInfo(percorso).isFile())
        return "non è un file.";
    if (!file.open(QIODevice::ReadOnly))
        return "il file non si apre (" + file.errorString().toStdString() + ").";
    if (file.size() > massimo)
        return "il file è troppo grande per essere un elenco o un piano.";
    // One byte more than the limit is asked for, so a file that grew after size(), or whose size
    // is not reported truly, is still caught: with the default of 1048576 bytes, a read of 1048577
    // means too large. Memory stays bounded either way.
    const QByteArray dati = file.read(massimo + 1);
    if (dati.size() > massimo)
        return "il file è troppo grande per essere un elenco o un piano.";
    testo.assign(dati.constData(), static_cast<std::size_t>(dati.size()));
    return {};
}

// The three functions are called without a test, so none may be empty: an empty std::function
// throws when called. The handlers capture this, so the panel must still exist whenever the host
// raises one of these events.
PannelloPiano::PannelloPiano(OspitePannelli &ospite, RigaDelleScelte scelte,
                             ControllaRiga controlla, std::function<void()> elencoCambiato)
    : m_ospite(ospite)
    , m_scelte(std::move(scelte))
    , m_controlla(std::move(controlla))
    , m_elencoCambiato(std::move(elencoCambiato))
{
    using ui::Evento;
    m_ospite.collega("CmdElenco", Evento::Click, [this](int) { CmdElenco_Click(); });
    m_ospite.collega("CmdNessunElenco", Evento::Click, [this](int) { CmdNessunElenco_Click(); });
    m_ospite.collega("LstPiano", Evento::AfterLabelEdit,
                     [this](int) { LstPiano_AfterLabelEdit(); });
    m_ospite.collega("CmdAggiungi", Evento::Click, [this](int) { CmdAggiungi_Click(); });
    m_ospite.collega("CmdTogli", Evento::Click, [this](int) { CmdTogli_Click(); });
    m_ospite.collega("CmdApriPiano", Evento::Click, [this](int) { CmdApriPiano_Click(); });
    m_ospite.collega("CmdSalvaPiano", Evento::Click, [this](int) { CmdSalvaPiano_Click(); });
}

void PannelloPiano::impostaSceltaFileTesto(SceltaFileTesto scelta)
{
    sceltaFileTesto() = std::move(scelta);
}

QString PannelloPiano::scegli(bool salva, const char *titolo, const QString &proposta) const
{
    QWidget *finestra = m_ospite.finestra().widget();
    // An empty function tests false, which is how the Qt dialogs come back.
    if (sceltaFileTesto())
        return sceltaFileTesto()(finestra, salva, QString::fromUtf8(titolo), proposta);
    return salva ? QFileDialog::getSaveFileName(finestra, QString::fromUtf8(titolo), proposta,
                                                QString::fromUtf8(kFiltroTesto))
                 : QFileDialog::getOpenFileName(finestra, QString::fromUtf8(titolo), proposta,
                                                QString::fromUtf8(kFiltroTesto));
}

void PannelloPiano::mostra()
{
    // With no plan there is no row to select, hence -1.
    MostraElenco();
    MostraPiano(m_piano.empty() ? -1 : 0);
}

void PannelloPiano::abilita(bool si)
{
    // A name the window does not have gives null and is passed over.
    for (const auto &c : formaClasse::kControlliPiano)
        if (QWidget *w = m_ospite.finestra().controllo(c.nome))
            w->setEnabled(si);
    if (si) {
        // What acts on a list or a plan waits for one.
        m_ospite.finestra().pulsante("CmdNessunElenco")->setEnabled(m_elenco.has_value());
        m_ospite.finestra().pulsante("CmdTogli")->setEnabled(!m_piano.empty());
        m_ospite.finestra().pulsante("CmdSalvaPiano")->setEnabled(!m_piano.empty());
    }
}

void PannelloPiano::MostraElenco()
{
    QLabel *l = m_ospite.finestra().etichetta("LblElenco");
    l->setText(m_elenco ? QString::fromStdString(descrizioneElenco(*m_elenco))
                       + QStringLiteral("\n") + nomeFile(m_fileElenco)
                        : QString::fromUtf8(kNessunElenco));
    m_ospite.finestra().pulsante("CmdNessunElenco")->setEnabled(m_elenco.has_value());
}

void PannelloPiano::MostraPiano(int corrente)
{
    QListWidget *lista = m_ospite.finestra().lista("LstPiano");
    // An AfterLabelEdit raised while the rows are being rebuilt would otherwise be taken for the
    // user's edit and read against a half-filled list; the handler returns while this is set.
    m_mostrando = true;
    lista->clear();
    for (const RigaPiano &r : m_piano) {
        // Created with the list as parent, the item is appended to it and owned by it; clear()
        // deletes it at the next rebuild.
        auto *voce = new QListWidgetItem(QString::fromStdString(testoRigaPiano(r)), lista);
        // List items are not editable by default, and renaming a line depends on this flag.
        voce->setFlags(voce->flags() | Qt::ItemIsEditable);
    }
    if (corrente >= 0 && corrente < lista->count())
        lista->setCurrentRow(corrente);
    m_mostrando = false;
    const bool vuoto = m_piano.empty();
    m_ospite.finestra().pulsante("CmdTogli")->setEnabled(!vuoto);
    m_ospite.finestra().pulsante("CmdSalvaPiano")->setEnabled(!vuoto);
    m_ospite.finestra()
        .etichetta("LblPiano")
        ->setText(
            vuoto ? QString::fromUtf8(kSuggerimentoPiano)
                  : QStringLiteral("%1 %2 nel piano. %3")
                        .arg(m_piano.size())
                        .arg(m_piano.size() == 1 ? QStringLiteral("riga") : QStringLiteral("righe"))
                        .arg(QString::fromUtf8(kSuggerimentoPiano)));
}

// A list read whole replaces the one before; a bad one changes nothing and says which line.
void PannelloPiano::CmdElenco_Click()
{
    const QString percorso = scegli(
        false, kTitoloApriElenco,
        m_fileElenco.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : m_fileElenco);
    if (percorso.isEmpty())
        return;
    std::string testo;
    std::string motivo = leggiFileTesto(percorso, testo);
    LetturaElenco letto;
    if (motivo.empty()) {
        letto = leggiElencoClasse(testo);
        motivo = letto.errore;
    }
    if (!motivo.empty()) {
        ui::MsgBox(QStringLiteral("Elenco della classe non letto (%1): %2")
                       .arg(nomeFile(percorso), QString::fromStdString(motivo)));
        return;
    }
    // Reached only with no reason to refuse, so the old list and its file name are replaced
    // together.
    m_elenco = std::move(letto.elenco);
    m_fileElenco = percorso;
    MostraElenco();
    // Told last, so that a callback asking for elenco() gets the new list.
    m_elencoCambiato();
}

void PannelloPiano::CmdNessunElenco_Click()
{
    // m_fileElenco is kept: the label no longer shows it, but the next CmdElenco_Click() proposes
    // that file again.
    m_elenco.reset();
    MostraElenco();
    m_elencoCambiato();
}

// The current choices become the plan's last line, labelled with the next day of the week;
// F2 on it changes the label.
void PannelloPiano::CmdAggiungi_Click()
{
    std::string motivo;
    // No line means the choices make no sheet; the reason arrives through motivo.
    std::optional<RigaPiano> riga = m_scelte(motivo);
    if (!riga) {
        ui::MsgBox(QString::fromStdString(motivo));
        return;
    }
    // The label follows the number of lines already there: with two, the new one is kGiorni[2],
    // "Mercoledì". From the sixth line on, the label stays as m_scelte gave it.
    if (m_piano.size() < kGiorni.size())
        riga->etichetta = kGiorni[m_piano.size()];
    m_piano.push_back(std::move(*riga));
    MostraPiano(static_cast<int>(m_piano.size()) - 1);
}

void PannelloPiano::CmdTogli_Click()
{
    // currentRow() is -1 when nothing is selected.
    const int k = m_ospite.finestra().lista("LstPiano")->currentRow();
    if (k < 0 || k >= static_cast<int>(m_piano.size()))
        return;
    m_piano.erase(m_piano.begin() + k);
    // The selection stays at the same place, or moves to the new last line: removing row 2 of
    // three selects row 1, and removing the only line gives -1, no selection.
    MostraPiano(std::min(k, static_cast<int>(m_piano.size()) - 1));
}

// A line edited in the list is read as a plan's line is; a bad one goes back as it was.
void PannelloPiano::LstPiano_AfterLabelEdit()
{
    if (m_mostrando)
        return;
    QListWidget *lista = m_ospite.finestra().lista("LstPiano");
    const int k = lista->currentRow();
    if (k < 0 || k >= static_cast<int>(m_piano.size()))
        return;
    const std::string testo = lista->item(k)->text().toStdString();
    // The row's text goes through the same reader as a whole file, so it can come back as no line
    // or as several; only exactly one is accepted.
    const LetturaPiano letto = leggiPiano(testo);
    std::string motivo;
    // The checks run in order and stop at the first reason found: reading, number of lines, label,
    // then the window's own check. The last two assign motivo inside the condition, so the branch
    // after them has nothing left to do.
    if (!letto.errore.empty() || letto.righe.size() != 1)
        motivo = letto.errore.empty() ? std::string("una riga del piano è una serie sola.")
                                      : letto.errore;
    else if (!(motivo = problemaEtichetta(letto.righe.front().etichetta)).empty()
             || !(motivo = m_controlla(letto.righe.front())).empty()) { }
    // The row is redrawn from m_piano before the message, so the old text is already back when the
    // box opens.
    if (!motivo.empty()) {
        MostraPiano(k);
        ui::MsgBox(
            QStringLiteral("Riga del piano non cambiata: %1").arg(QString::fromStdString(motivo)));
        return;
    }
    // Only the label and the arguments are taken; the line's other fields, riga among them, stay
    // as they were, since the edited text was read on its own.
    m_piano[static_cast<std::size_t>(k)].etichetta = letto.righe.front().etichetta;
    m_piano[static_cast<std::size_t>(k)].argomenti = letto.righe.front().argomenti;
    // Shows the line as testoRigaPiano() writes it, which may differ from what was typed.
    MostraPiano(k);
}

// A plan read whole replaces the one before; any bad line changes nothing and says which.
void PannelloPiano::CmdApriPiano_Click()
{
    const QString percorso = scegli(
        false, kTitoloApriPiano,
        m_filePiano.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                              : m_filePiano);
    if (percorso.isEmpty())
        return;
    std::string testo;
    std::string motivo = leggiFileTesto(percorso, testo);
    LetturaPiano letto;
    if (motivo.empty()) {
        letto = leggiPiano(testo);
        motivo = letto.errore;
    }
    // Lines that read well must also pass the window's check. The loop ends at the first reason,
    // at once if reading had already failed, so one message names one line.
    for (const RigaPiano &r : letto.righe) {
        if (!motivo.empty())
            break;
        if (const std::string m = m_controlla(r); !m.empty())
            motivo = motivoRiga(r.riga, m);
    }
    if (!motivo.empty()) {
        ui::MsgBox(QStringLiteral("Piano non letto (%1): %2")
                       .arg(nomeFile(percorso), QString::fromStdString(motivo)));
        return;
    }
    m_piano = std::move(letto.righe);
    m_filePiano = percorso;
    // A plan without lines selects nothing: MostraPiano() checks the row against the count.
    MostraPiano(0);
}

void PannelloPiano::CmdSalvaPiano_Click()
{
    const QString proposta = m_filePiano.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
            + QString::fromUtf8(kNomePiano)
        : m_filePiano;
    QString percorso = scegli(true, kTitoloSalvaPiano, proposta);
    if (percorso.isEmpty())
        return;
    // A name without an extension gets one: "settimana" becomes "settimana.txt", while
    // "settimana.csv" is left alone.
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += QStringLiteral(".txt");
    const std::string testo = scriviPiano(m_piano);
    const QString motivo
        = salvaDocumento(percorso, QByteArray(testo.data(), static_cast<qsizetype>(testo.size())));
    if (!motivo.isEmpty()) {
        ui::MsgBox(QStringLiteral("Piano non salvato (%1): %2").arg(nomeFile(percorso), motivo));
        return;
    }
    // Remembered only once the file is written, so a failed save does not change what the next
    // dialog proposes.
    m_filePiano = percorso;
    m_ospite.riferisci(QStringLiteral("Piano salvato: %1").arg(nomeFile(percorso)));
}

} // namespace vorteno
