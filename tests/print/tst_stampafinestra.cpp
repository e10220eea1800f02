// SPDX-License-Identifier: GPL-3.0-or-later
// The print buttons of the real worksheet window, offscreen, with a recording printer.
#include "Controlli.h"
#include "FabbricaStampante.h"
#include "FrmInizio.h"
#include "FrmStampa.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "StampaScheda.h"
#include "StampanteRegistratrice.h"
#include "frmSfondo.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vorteno;
using vorteno::prova::StampanteRegistratrice;
using Op = StampanteRegistratrice::Operazione;

namespace {

// Drives the worksheet window through real mouse clicks and focus changes, while a recording
// printer stands in for the default one and keeps the pages it is given. The windows are opened
// once in initTestCase and stay shared by the tests, so init puts back the counts, the printer and
// the message list before a row runs. The tests bring the window to a known state, take a snapshot
// with stato(), press a print button, then compare the snapshot, the collected messages and the
// recorded pages. One group covers successful prints, one covers printer failures and the print
// after them, and the last follows the audience and footer values across a reopening.
constexpr const char *kOpzioni[] = {"Opt1", "Opt2", "Opt3", "Opt5", "Opt10"};

// What a teacher sees of the window, and the data behind it.
struct StatoFinestra
{
    QStringList etichette;
    QList<bool> opzioni;
    bool stampaAlunni;
    bool stampaDocenti;
    int16_t esercizi;
    int16_t operazioni;
    GrigliaTesti scheda;
    GrigliaTesti alunni;

    // The defaulted comparison covers the members as declared, so a field added here joins the
    // before-and-after checks once stato() fills it.
    bool operator==(const StatoFinestra &) const = default;
};

// Copies values rather than keeping references, so a snapshot taken before a print stays unchanged
// while the window works, and can be compared afterwards.
StatoFinestra stato()
{
    FrmStampa &f = FrmStampa::istanza();
    StatoFinestra s;
    for (const char *n : {"Label1", "Label2"})
        s.etichette << f.etichetta(n)->text();
    // Labels are numbered from 1, and 120 is the 12 x 10 sheet. On a smaller sheet the leftover
    // labels are read too, so a print that wrote into them would show up.
    for (int k = 1; k <= 120; ++k)
        s.etichette << f.LblOp(k)->text();
    for (const char *o : kOpzioni)
        s.opzioni << f.opzione(o)->isChecked();
    s.stampaAlunni = f.pulsante("CmdStampaAlunni")->isVisible();
    s.stampaDocenti = f.pulsante("CmdStampaDocenti")->isVisible();
    s.esercizi = f.dati().NumEsercizi;
    s.operazioni = f.dati().NumOperazioni;
    s.scheda = f.dati().Scheda;
    s.alunni = f.dati().TestoAlunni;
    return s;
}

// The visibility check matters because the print buttons are not always shown. A failed check
// marks the test as failed but returns from this helper alone, so the caller carries on with its
// next line.
void clicca(QWidget *w)
{
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton);
}

enum class Pulsante { Alunni, Docenti };

} // namespace

// Qt Test runs the slots in declaration order, and stampa() has a row that needs a program in
// which no preview has run. A test that makes a preview must therefore be declared after it.
class TstStampaFinestra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void stampa_data();
    void stampa();
    void guasto_data();
    void guasto();
    void pubblicoDellaScheda();

private:
    StampanteRegistratrice m_stampante;
    // Filled by the handler installed in initTestCase, which only appends; a test that expects a
    // second outcome has to clear it in between.
    QStringList m_messaggi;
};

void TstStampaFinestra::initTestCase()
{
    // Installed before the first window loads, so messages raised while opening are collected too.
    // The handler captures this object, which is why cleanupTestCase removes it.
    ui::intercettaMessaggi([this](const QString &m) { m_messaggi << m; });
    frmSfondo::istanza().Load();
    QVERIFY(QTest::qWaitForWindowActive(FrmInizio::istanza().widget()));
    clicca(FrmInizio::istanza().pulsante("Command1")); // "NUMERO DA 1 A 30"
    QVERIFY(FrmStampa::istanza().caricata());
    QVERIFY(QTest::qWaitForWindowActive(FrmStampa::istanza().widget()));
}

// Runs before every data row. A new recorder makes page counts start from zero, and the two option
// clicks restore 12 exercises of 10 operations, since the previous row may have left other counts
// in the shared window.
void TstStampaFinestra::init()
{
    m_stampante = StampanteRegistratrice({"Arial", "Courier New"});
    impostaFabbricaStampante(m_stampante.fabbrica());
    m_messaggi.clear();
    clicca(FrmStampa::istanza().opzione("Opt3"));
    clicca(FrmStampa::istanza().opzione("Opt10"));
}

void TstStampaFinestra::cleanup()
{
    impostaFabbricaStampante({});
}

void TstStampaFinestra::cleanupTestCase()
{
    ui::intercettaMessaggi({});
    // A test that stopped halfway through a reopening can leave either window closed, hence the
    // checks before unloading.
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmInizio::istanza().caricata())
        FrmInizio::istanza().Unload();
    frmSfondo::istanza().Unload();
}

void TstStampaFinestra::stampa_data()
{
    // Steps before the print: a control's name is a click, "tab:X" moves the focus onto X by
    // the keyboard (which reveals its print button) and "riapri:X" closes the window and opens
    // it again through the start window's level button X.
    QTest::addColumn<QStringList>("passi");
    QTest::addColumn<Pulsante>("pulsante");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");

    // First, while no preview has run since the program started.
    QTest::newRow("prima di ogni anteprima")
        << QStringList {"tab:CmdSchedaAlunni"} << Pulsante::Alunni << 12 << 10;
    QTest::newRow("alunni") << QStringList {"CmdSchedaAlunni"} << Pulsante::Alunni << 12 << 10;
    QTest::newRow("docenti") << QStringList {"CmdSchedaDocenti"} << Pulsante::Docenti << 12 << 10;
    QTest::newRow("alunni dopo anteprima docenti")
        << QStringList {"CmdSchedaDocenti"} << Pulsante::Alunni << 12 << 10;
    QTest::newRow("docenti dopo anteprima alunni")
        << QStringList {"CmdSchedaAlunni", "tab:CmdSchedaDocenti"} << Pulsante::Docenti << 12 << 10;
    QTest::newRow("4 esercizi, 5 operazioni")
        << QStringList {"Opt1", "Opt5", "CmdSchedaAlunni"} << Pulsante::Alunni << 4 << 5;
    QTest::newRow("8 esercizi") << QStringList {"Opt2", "CmdSchedaDocenti"} << Pulsante::Docenti
                                << 8 << 10;
    QTest::newRow("conteggi cambiati dopo l'anteprima")
        << QStringList {"Opt1", "Opt5", "CmdSchedaAlunni", "Opt3", "Opt10"} << Pulsante::Alunni
        << 12 << 10;
    QTest::newRow("Cancella scheda, altri conteggi, nessuna anteprima")
        << QStringList {"CmdSchedaDocenti", "CmdRicomincia", "Opt2", "Opt5", "tab:CmdSchedaDocenti"}
        << Pulsante::Docenti << 8 << 5;
    QTest::newRow("tre schede: 8 x 5, Cancella, anteprima, 12 x 10") << QStringList {
        "Opt2", "Opt5", "CmdSchedaDocenti", "CmdRicomincia", "Opt1", "CmdSchedaAlunni",
        "Opt3", "Opt10"} << Pulsante::Alunni << 12 << 10;
    // No option is clicked after the window comes back, so the expected 12 x 10 must be what the
    // reopened window itself holds.
    QTest::newRow("seconda apertura") << QStringList {"riapri:Command4", "CmdSchedaDocenti",
                                                      "riapri:Command1", "tab:CmdSchedaAlunni"}
                                      << Pulsante::Alunni << 12 << 10;
}

void TstStampaFinestra::stampa()
{
    QFETCH(QStringList, passi);
    QFETCH(Pulsante, pulsante);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);

    FrmStampa &f = FrmStampa::istanza();
    for (const QString &passo : passi) {
        // The last section after a colon is the control's name, and a step without a colon is
        // taken whole: "riapri:Command4" gives "Command4", "Opt1" stays "Opt1".
        const std::string nome = passo.section(':', -1).toStdString();
        if (passo.startsWith("tab:")) {
            // Focus alone does not click the button, so the print button can be reached without
            // making a preview.
            f.pulsante(nome)->setFocus(Qt::TabFocusReason);
        } else if (passo.startsWith("riapri:")) {
            // The same name means different buttons in the two windows: here it closes this one,
            // while the name in the step belongs to the start window. Waiting for activation after
            // both clicks keeps the next step from reaching a window that is not ready.
            clicca(f.pulsante("Command1")); // "ESCI"
            QVERIFY(QTest::qWaitForWindowActive(FrmInizio::istanza().widget()));
            clicca(FrmInizio::istanza().pulsante(nome));
            QVERIFY(QTest::qWaitForWindowActive(f.widget()));
        } else if (f.opzione(nome)) {
            // A null result from opzione() is what tells a push button from a radio button, so
            // other names fall through to the branch below.
            clicca(f.opzione(nome));
        } else {
            clicca(f.pulsante(nome));
        }
    }
    const StatoFinestra prima = stato();
    // Checking the counts before printing makes a step that went wrong show up here, not as a
    // puzzling difference in the page.
    QCOMPARE(prima.esercizi, esercizi);
    QCOMPARE(prima.operazioni, operazioni);

    const bool alunni = pulsante == Pulsante::Alunni;
    // The second round shows that printing leaves the window able to print the same sheet again,
    // and that one click adds exactly one page.
    for (int volta = 1; volta <= 2; ++volta) {
        clicca(f.pulsante(alunni ? "CmdStampaAlunni" : "CmdStampaDocenti"));
        QVERIFY(m_messaggi.isEmpty());
        QVERIFY(stato() == prima);
        QCOMPARE(m_stampante.pagine().size(), std::size_t(volta));
    }
    // These follow the button pressed, not the last preview: the rows that preview for one
    // audience and print for the other depend on it.
    QCOMPARE(modulo1().TipoScheda, int16_t(alunni ? 1 : 2));
    QCOMPARE(modulo1().PiePagina, std::string(alunni ? kPiePaginaAlunni : kPiePaginaDocenti));

    // Every item is the button's audience's text of the sheet the window holds now, whatever
    // the labels show, in that audience's size.
    const GrigliaTesti &testi = alunni ? f.dati().TestoAlunni : f.dati().TestoDocenti;
    const auto &pagina = m_stampante.pagine().back();
    const std::size_t righeCorpo = std::size_t(esercizi * operazioni);
    // Two heading items, one item per operation, three footer items: 8 exercises of 5 operations
    // give 2 + 40 + 3 = 45, and 12 of 10 give 125.
    QCOMPARE(pagina.size(), 2 + righeCorpo + 3);
    std::size_t k = 2;
    for (std::size_t i = 1; i <= std::size_t(esercizi); ++i) {
        // The grid counts from 1 and the page from 0, with k running on across exercises: with 10
        // operations, exercise 2 operation 1 is item 12. After the loops k is the first footer
        // item, 122 on a full sheet.
        for (std::size_t j = 1; j <= std::size_t(operazioni); ++j, ++k) {
            // Without this, an empty sheet printed as empty items would pass the comparison below.
            QVERIFY(!testi[i][j].empty());
            QCOMPARE(pagina[k].testo, testi[i][j]);
            QCOMPARE(pagina[k].punti, alunni ? 12.0f : 10.0f);
        }
    }
    QCOMPARE(pagina[0].testo, std::string("Cognome e nome:"));
    QCOMPARE(pagina[1].testo, modulo1().Consegna);
    QCOMPARE(pagina[k + 1].testo,
             std::string(alunni ? "Scheda per alunni stampata con Vorteno.1"
                                : "Scheda per docenti stampata con Vorteno.1"));
    QCOMPARE(pagina.back().testo, "Livello di difficoltà " + modulo1().Livello);
}

void TstStampaFinestra::guasto_data()
{
    QTest::addColumn<Pulsante>("pulsante");
    QTest::addColumn<QStringList>("font");
    QTest::addColumn<Op>("operazione"); // where the printer fails
    // Which call of the operation fails, counted from 1; 0 means that no failure is set.
    QTest::addColumn<int>("volta");
    QTest::addColumn<QString>("messaggio");

    const QStringList courier {"Courier New"};
    const QString problema = QStringLiteral("Problema di stampa nella stampante utilizzata.");
    const QString font = QStringLiteral("Devi installare il font Courier o il font Courier New");
    for (Pulsante p : {Pulsante::Alunni, Pulsante::Docenti}) {
        const char *chi = p == Pulsante::Alunni ? "alunni" : "docenti";
        QTest::addRow("%s, elenco dei font", chi) << p << courier << Op::FontCount << 1 << problema;
        QTest::addRow("%s, scelta del font", chi) << p << courier << Op::FontName << 1 << problema;
        QTest::addRow("%s, intestazione", chi) << p << courier << Op::Print << 1 << problema;
        // On the 12 x 10 sheet items 1 and 2 are the heading, 3 to 122 the body and 123 to 125 the
        // footer, so the 40th Print falls in the body and the 124th, in the next row, on the
        // audience line.
        QTest::addRow("%s, corpo", chi) << p << courier << Op::Print << 40 << problema;
        QTest::addRow("%s, piè di pagina", chi) << p << courier << Op::Print << 124 << problema;
        QTest::addRow("%s, fine del documento", chi) << p << courier << Op::EndDoc << 1 << problema;
        // The font list itself is the fault here. "courier new" in lower case must not count as
        // Courier New, and KillDoc merely fills the column, because a count of 0 keeps it from
        // being used.
        QTest::addRow("%s, nessun Courier", chi)
            << p << QStringList {"courier new", "Arial"} << Op::KillDoc << 0 << font;
    }
}

void TstStampaFinestra::guasto()
{
    QFETCH(Pulsante, pulsante);
    QFETCH(QStringList, font);
    QFETCH(Op, operazione);
    QFETCH(int, volta);
    QFETCH(QString, messaggio);

    std::vector<std::string> elenco;
    for (const QString &n : font)
        elenco.push_back(n.toStdString());
    m_stampante.impostaFont(elenco);
    if (volta > 0)
        m_stampante.fallisciAl(operazione, volta);

    FrmStampa &f = FrmStampa::istanza();
    const char *anteprima = pulsante == Pulsante::Alunni ? "CmdSchedaAlunni" : "CmdSchedaDocenti";
    const char *stampa = pulsante == Pulsante::Alunni ? "CmdStampaAlunni" : "CmdStampaDocenti";
    clicca(f.pulsante(anteprima));
    // Taken after the preview, so the labels hold a real sheet that a failed print could disturb.
    const StatoFinestra prima = stato();

    clicca(f.pulsante(stampa));
    // Comparing the whole list also catches a failure that is reported twice.
    QCOMPARE(m_messaggi, QStringList {messaggio});
    QVERIFY(f.caricata());
    QVERIFY(stato() == prima);
    // A page begun before the failure must not be kept, even when 123 items had already gone out.
    // The count of one page further down relies on this too.
    QVERIFY(m_stampante.pagine().empty());

    // Mended, the same button prints the whole page.
    m_stampante.impostaFont({"Courier New"});
    m_messaggi.clear();
    // The failure set above is not withdrawn, so this print relies on it striking just once.
    clicca(f.pulsante(stampa));
    QVERIFY(m_messaggi.isEmpty());
    QCOMPARE(m_stampante.pagine().size(), std::size_t(1));
    QCOMPARE(m_stampante.pagine().front().size(), std::size_t(125));
    QVERIFY(stato() == prima);
}

void TstStampaFinestra::pubblicoDellaScheda()
{
    FrmStampa &f = FrmStampa::istanza();
    clicca(f.pulsante("CmdSchedaAlunni"));
    clicca(f.pulsante("CmdStampaAlunni"));
    QCOMPARE(modulo1().TipoScheda, int16_t(1));
    QCOMPARE(modulo1().PiePagina, std::string("Scheda per alunni stampata con Vorteno.1"));
    clicca(f.pulsante("CmdSchedaDocenti"));
    clicca(f.pulsante("CmdStampaDocenti"));
    QCOMPARE(modulo1().TipoScheda, int16_t(2));
    QCOMPARE(modulo1().PiePagina, std::string("Scheda per docenti stampata con Vorteno.1"));
    QCOMPARE(m_stampante.pagine().size(), std::size_t(2));
    // Item 123 is the audience line: 2 heading items, 120 operations and one footer item come
    // before it. The index holds for the 12 x 10 counts set by init.
    QCOMPARE(m_stampante.pagine()[0][123].testo, std::string(kPiePaginaAlunni));
    QCOMPARE(m_stampante.pagine()[1][123].testo, std::string(kPiePaginaDocenti));

    // Reopened, the window has no audience yet, and the last footer text stays.
    clicca(f.pulsante("Command1"));
    QVERIFY(!f.caricata());
    QVERIFY(QTest::qWaitForWindowActive(FrmInizio::istanza().widget()));
    clicca(FrmInizio::istanza().pulsante("Command1"));
    QVERIFY(f.caricata());
    // Zero is neither audience: reopening resets the type, while the footer text from the
    // teachers' print survives until another print replaces it.
    QCOMPARE(modulo1().TipoScheda, int16_t(0));
    QCOMPARE(modulo1().PiePagina, std::string(kPiePaginaDocenti));
}

QTEST_MAIN(TstStampaFinestra)
#include "tst_stampafinestra.moc"
