// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of a teacher's actions on the real windows, checked after every step
// against a model of what the program must show. The seed is printed; set
// VORTENO_SEME_MODELLO to replay a failing sequence.

#include "AiutiFinestre.h"
#include "Controlli.h"
#include "Modulo1.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

#include <array>
#include <random>

using namespace vorteno;
using aiuti::clicca;

namespace {

constexpr int kSequenze = 6;
// Steps in each sequence: 6 sequences of 80 make 480 random steps, besides the exits.
constexpr int kPassi = 80;

FrmInizio &inizio()
{
    return FrmInizio::istanza();
}

FrmStampa &stampa()
{
    return FrmStampa::istanza();
}

FrmClasse &classe()
{
    return FrmClasse::istanza();
}

// The seven settings a level button writes.
struct Impostazioni
{
    int16_t ProdMin, ProdMax, OpMin, OpMax;
    std::string Livello, Consegna, Obiettivo;
    bool operator==(const Impostazioni &) const = default;
};

// A copy of the program's present values, so that they can be compared in one go with those the
// model expects.
Impostazioni correnti()
{
    const Modulo1 &m = modulo1();
    return {m.ProdMin, m.ProdMax, m.OpMin, m.OpMax, m.Livello, m.Consegna, m.Obiettivo};
}

// Levels count from 1 and list positions from 0: level 3 with position 1 takes kLivelli[2] and
// kCalcoli[1]. The level gives the product range and its name, the position the operand range and
// the instructions; the objective is the same for all.
Impostazioni preset(int livello, int posizione)
{
    const PresetLivello &l = kLivelli[livello - 1];
    const PresetCalcolo &c = kCalcoli[posizione];
    return {l.ProdMin, l.ProdMax, c.OpMin, c.OpMax, l.Livello, c.Consegna, kObiettivo};
}

// The actions change this model along with the windows, and verifica compares the two. At most one
// of schedaAperta and classeAperta is true; with both false the start window is the one in use.
struct Modello
{
    bool schedaAperta = false;
    bool classeAperta = false;
    int posizione = 0; // selected list entry
    Impostazioni impostazioni {};
    int esercizi = 12;
    int operazioni = 10;
    // Whether each print button is visible: a preview or the focus reaching the preview button
    // turns it on, Cancella scheda or a new opening turns it off.
    bool stampaAlunni = false;
    bool stampaDocenti = false;
    bool dopoAnteprima = false;
    // Indexed from 1 like LblOp, so element 0 stays unused.
    std::array<QString, kEsercizi * kOperazioni + 1> etichette {};
    // The expected Scheda outlives the worksheet window: neither closing, reopening nor restarting
    // resets it.
    GrigliaTesti scheda {};
};

} // namespace

class TestModello : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sequenzeCasuali();

private:
    void passo();
    void azioneInizio();
    void azioneScheda();
    void azioneClasse();
    void chiudiClasse(int modo);
    void apriScheda(int livello);
    void chiudiScheda(int modo);
    void esciERiparti(int modo);
    void verifica();

    // Every random choice after seeding comes from this one generator, so adding, removing or
    // reordering a draw changes what an old seed replays.
    std::mt19937 m_caso;
    Modello m;
    QString m_contesto; // sequence, step and action, for the failure message
    aiuti::Messaggi m_messaggi;

    // Both ends are included. The standard leaves the distribution's algorithm to the library, so
    // a seed is sure to replay only with the same standard library.
    int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(m_caso); }
};

void TestModello::initTestCase()
{
    unsigned seme = std::random_device {}();
    // A value that is not a number is read as seed 0.
    if (const QByteArray dato = qgetenv("VORTENO_SEME_MODELLO"); !dato.isEmpty())
        seme = dato.toUInt();
    qInfo("seme: %u (VORTENO_SEME_MODELLO=%u per ripetere)", seme, seme);
    m_caso.seed(seme);
    aiuti::avvia();
    // The starting content is taken from the program, not assumed; from here on only a preview
    // changes the model's copy.
    m.scheda = stampa().dati().Scheda;
}

void TestModello::cleanupTestCase()
{
    aiuti::termina();
}

void TestModello::sequenzeCasuali()
{
    for (int s = 1; s <= kSequenze; ++s) {
        for (int p = 1; p <= kPassi; ++p) {
            m_contesto = QStringLiteral("sequenza %1, passo %2").arg(s).arg(p);
            passo();
            // A failed QVERIFY or QCOMPARE returns only from the helper it stands in, so the loop
            // must ask after each call whether to stop.
            if (QTest::currentTestFailed())
                return;
            verifica();
            if (QTest::currentTestFailed()) {
                qInfo("fallito a %s", qPrintable(m_contesto));
                return;
            }
        }
        // Every sequence ends the run through one of the exits and starts again.
        esciERiparti(tra(0, 2));
        if (QTest::currentTestFailed())
            return;
        verifica();
        if (QTest::currentTestFailed())
            return;
    }
    // The list is not emptied between sequences, so this covers every step and restart.
    QVERIFY(m_messaggi.ricevuti.isEmpty());
}

void TestModello::passo()
{
    // The window is chosen from the model, not from what is on screen, so a window that failed to
    // open or close shows up in the wait below. The casts give the branches a common type.
    ui::Finestra &visibile = m.schedaAperta ? static_cast<ui::Finestra &>(stampa())
        : m.classeAperta                    ? static_cast<ui::Finestra &>(classe())
                                            : inizio();
    QVERIFY2(aiuti::attendiAttiva(visibile), qPrintable(m_contesto));
    if (m.schedaAperta)
        azioneScheda();
    else if (m.classeAperta)
        azioneClasse();
    else
        azioneInizio();
}

void TestModello::azioneInizio()
{
    // Of four equally likely values, two open the worksheet, where the model has most to check.
    const int scelta = tra(0, 3);
    if (scelta == 0) {
        m.posizione = tra(0, 2);
        m_contesto += QStringLiteral(": elenco %1").arg(m.posizione);
        // The entry is chosen by its text, and verifica then checks that ListIndex has followed.
        inizio().elenco("Combo1")->SetText(inizio().elenco("Combo1")->List(m.posizione));
    } else if (scelta == 1) {
        m_contesto += QStringLiteral(": menu Classe");
        aiuti::voce(inizio(), "mnuClasse");
        m.classeAperta = true;
    } else {
        apriScheda(tra(1, 4));
    }
}

// A choice in the class window, or one of its closes; it leaves the worksheet's data alone.
void TestModello::azioneClasse()
{
    // An index of 0 keeps the number out of the failure message; only the OptLivello entries carry
    // one. The draw below, 0 to 7, must match the number of entries.
    static const struct
    {
        const char *nome;
        int indice;
    } opzioni[] = {{"OptLivello", 1}, {"OptLivello", 3}, {"Opt4", 0},       {"Opt12", 0},
                   {"Opt5", 0},       {"Opt10", 0},      {"OptNessuna", 0}, {"OptPagine", 0}};
    if (tra(0, 2) > 0) {
        const auto &o = opzioni[tra(0, 7)];
        m_contesto += o.indice ? QStringLiteral(": %1(%2)").arg(o.nome).arg(o.indice)
                               : QStringLiteral(": %1").arg(o.nome);
        clicca(classe().opzione(o.nome, o.indice));
        // The model stays as it was: verifica then checks that the choice has not touched Scheda.
        return;
    }
    chiudiClasse(tra(0, 2));
}

void TestModello::chiudiClasse(int modo)
{
    static const char *const nomi[] = {"Chiudi", "casella di chiusura", "Unload"};
    m_contesto += QStringLiteral(": chiusura della classe con %1").arg(nomi[modo]);
    switch (modo) {
    case 0:
        clicca(classe().pulsante("CmdChiudi"));
        break;
    case 1:
        // close() returns false if the window refuses, and the model then still has it open.
        QVERIFY(classe().widget()->close());
        break;
    default:
        classe().Unload();
    }
    m.classeAperta = false;
    aiuti::eliminaRimasti();
}

void TestModello::apriScheda(int livello)
{
    m_contesto += QStringLiteral(": livello %1").arg(livello);
    clicca(inizio().pulsante(qPrintable(QStringLiteral("Command%1").arg(livello))));
    m.schedaAperta = true;
    // The settings depend on the list entry chosen earlier in the start window as well as on the
    // button.
    m.impostazioni = preset(livello, m.posizione);
    // A new worksheet starts from 12 and 10 whatever counts the last one was left with.
    m.esercizi = 12;
    m.operazioni = 10;
    m.stampaAlunni = m.stampaDocenti = false;
    m.dopoAnteprima = false;
    // The labels start empty, but m.scheda is left alone, since Scheda keeps the last preview's
    // texts.
    m.etichette.fill(QString());
}

void TestModello::azioneScheda()
{
    // Each option sets one of the two counts; a 0 marks the count it leaves alone.
    static const struct
    {
        const char *nome;
        int esercizi;
        int operazioni;
    } opzioni[]
        = {{"Opt1", 4, 0}, {"Opt2", 8, 0}, {"Opt3", 12, 0}, {"Opt5", 0, 5}, {"Opt10", 0, 10}};

    // Out of ten values, three pick an option, three make a preview, one clears, one moves the
    // focus and two close the window.
    switch (tra(0, 9)) {
    case 0:
    case 1:
    case 2: {
        const auto &o = opzioni[tra(0, 4)];
        m_contesto += QStringLiteral(": %1").arg(o.nome);
        clicca(stampa().opzione(o.nome));
        // The labels are not touched: a new count must not alter what is shown until the next
        // preview.
        if (o.esercizi)
            m.esercizi = o.esercizi;
        if (o.operazioni)
            m.operazioni = o.operazioni;
        break;
    }
    case 3:
    case 4:
    case 5: {
        const bool docenti = tra(0, 1) == 1;
        m_contesto += docenti ? ": anteprima docenti" : ": anteprima alunni";
        // The texts are copied before the click, so the preview is held to what was ready
        // beforehand.
        const GrigliaTesti testi
            = docenti ? stampa().dati().TestoDocenti : stampa().dati().TestoAlunni;
        clicca(stampa().pulsante(docenti ? "CmdSchedaDocenti" : "CmdSchedaAlunni"));
        // A smaller preview must leave no text from a larger one, so every label is emptied before
        // the current ones are filled.
        m.etichette.fill(QString());
        for (int i = 1; i <= m.esercizi; ++i) {
            for (int j = 1; j <= m.operazioni; ++j) {
                // Rows are ten labels apart whatever the count: exercise 2, operation 3 is label
                // 13. With 4 exercises of 5 operations, labels 6 to 10 and all those after 35 stay
                // empty.
                m.etichette[10 * (i - 1) + j] = QString::fromStdString(testi[i][j]);
                // Only the cells within the current counts are overwritten; the others keep the
                // texts of earlier, larger previews.
                m.scheda[i][j] = testi[i][j];
            }
        }
        (docenti ? m.stampaDocenti : m.stampaAlunni) = true;
        m.dopoAnteprima = true;
        // Returning here skips the reset at the end, which would switch off the stricter label
        // check.
        return;
    }
    case 6: {
        m_contesto += ": Cancella scheda";
        clicca(stampa().pulsante("CmdRicomincia"));
        // Clearing empties the labels and hides the print buttons, while Scheda and both counts
        // must stay.
        m.etichette.fill(QString());
        m.stampaAlunni = m.stampaDocenti = false;
        break;
    }
    case 7: {
        const bool indietro = tra(0, 1) == 1;
        m_contesto += indietro ? ": Maiusc+Tab" : ": Tab";
        QTest::keyClick(QApplication::focusWidget(), indietro ? Qt::Key_Backtab : Qt::Key_Tab);
        // The focus reaching a preview button is enough to show its print button, without a click.
        // The model reads where the focus landed and does not predict the tab order; moving away
        // hides nothing.
        if (QApplication::focusWidget() == stampa().pulsante("CmdSchedaAlunni"))
            m.stampaAlunni = true;
        if (QApplication::focusWidget() == stampa().pulsante("CmdSchedaDocenti"))
            m.stampaDocenti = true;
        break;
    }
    default:
        chiudiScheda(tra(0, 3));
        return;
    }
    m.dopoAnteprima = false;
}

void TestModello::chiudiScheda(int modo)
{
    static const char *const nomi[] = {"ESCI", "menu Esci", "casella di chiusura", "Unload"};
    m_contesto += QStringLiteral(": chiusura con %1").arg(nomi[modo]);
    switch (modo) {
    case 0:
        clicca(stampa().pulsante("Command1"));
        break;
    case 1:
        aiuti::voce(stampa(), "MnuEsci");
        break;
    case 2:
        QVERIFY(stampa().widget()->close());
        break;
    default:
        stampa().Unload();
    }
    m.schedaAperta = false;
    m.dopoAnteprima = false;
    aiuti::eliminaRimasti();
}

void TestModello::esciERiparti(int modo)
{
    m_contesto += QStringLiteral(", fine sequenza");
    // The start window can be used only once the others are closed, so an open one is closed
    // first, in a random way.
    if (m.schedaAperta)
        chiudiScheda(tra(0, 3));
    if (m.classeAperta)
        chiudiClasse(tra(0, 2));
    QVERIFY2(aiuti::attendiAttiva(inizio()), qPrintable(m_contesto));
    switch (modo) {
    case 0:
        clicca(inizio().pulsante("Command9"));
        break;
    case 1:
        aiuti::voce(inizio(), "MnuEsci");
        break;
    default:
        QVERIFY(inizio().widget()->close());
    }
    // Whichever exit was taken, no window may remain loaded, the background one included.
    QVERIFY2(ui::GestoreFinestre::istanza().caricate().empty(), qPrintable(m_contesto));
    aiuti::eliminaRimasti();
    aiuti::avvia();
    // Only the list goes back to its first entry. The process is the same, so m.scheda is kept and
    // verifica expects Scheda to have survived the restart.
    m.posizione = 0;
}

void TestModello::verifica()
{
    const QByteArray contesto = m_contesto.toUtf8();
    // This points into contesto, which must therefore live until the end of the function.
    const char *dove = contesto.constData();
    const frmSfondo &sfondo = frmSfondo::istanza();
    QVERIFY2(sfondo.caricata() && sfondo.visibile() && !sfondo.abilitata(), dove);

    // Exactly one of the start, worksheet and class windows is visible; the worksheet and class
    // windows are loaded only while they are the visible one.
    QVERIFY2(int(inizio().visibile()) + int(stampa().visibile()) + int(classe().visibile()) == 1,
             dove);
    QCOMPARE(stampa().visibile(), m.schedaAperta);
    QCOMPARE(stampa().caricata(), stampa().visibile());
    QCOMPARE(classe().visibile(), m.classeAperta);
    QCOMPARE(classe().caricata(), classe().visibile());
    QVERIFY2(inizio().caricata(), dove);
    QCOMPARE(inizio().elenco("Combo1")->count(), 3);
    QCOMPARE(inizio().elenco("Combo1")->ListIndex(), m.posizione);

    // Checked even with the worksheet closed, so that actions in the other windows cannot change
    // it unnoticed; the checks further down need it open.
    QVERIFY2(stampa().dati().Scheda == m.scheda, dove);
    if (!m.schedaAperta)
        return;

    // The seven level and kind settings stay as the level button wrote them.
    QVERIFY2(correnti() == m.impostazioni, dove);
    QCOMPARE(stampa().dati().NumEsercizi, m.esercizi);
    QCOMPARE(stampa().dati().NumOperazioni, m.operazioni);
    // Each of these two must be checked exactly when its count is in force, so choosing another
    // option has to clear it.
    QCOMPARE(stampa().opzione("Opt1")->isChecked(), m.esercizi == 4);
    QCOMPARE(stampa().opzione("Opt5")->isChecked(), m.operazioni == 5);
    QCOMPARE(stampa().pulsante("CmdStampaAlunni")->isVisible(), m.stampaAlunni);
    QCOMPARE(stampa().pulsante("CmdStampaDocenti")->isVisible(), m.stampaDocenti);
    // All the labels are compared, including those beyond the current counts, which must be empty
    // after a preview.
    for (int k = 1; k <= kEsercizi * kOperazioni; ++k)
        QVERIFY2(stampa().LblOp(k)->text() == m.etichette[k],
                 qPrintable(m_contesto + QStringLiteral(", LblOp(%1)").arg(k)));
    if (m.dopoAnteprima) {
        // Right after a preview the labels show what Scheda holds, for the current counts.
        for (int i = 1; i <= m.esercizi; ++i)
            for (int j = 1; j <= m.operazioni; ++j)
                QVERIFY2(stampa().LblOp(10 * (i - 1) + j)->text()
                             == QString::fromStdString(stampa().dati().Scheda[i][j]),
                         dove);
    }
}

QTEST_MAIN(TestModello)
#include "tst_modello.moc"
