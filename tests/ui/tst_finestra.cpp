// SPDX-License-Identifier: GPL-3.0-or-later
// The window toolkit on its own: lifecycle and events of a window, its controls, the run's end,
// measures and fonts, message boxes and the launch of another program.

#include "AiutiFinestre.h"
#include "Controlli.h"
#include "FontFinestre.h"
#include "SostituzioneFont.h"
#include "Twip.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

#ifndef _WIN32
#include <sys/resource.h>
#endif

using namespace vorteno;
using namespace vorteno::ui;
using aiuti::clicca;

namespace {

// One control table serves every test window here. Rectangles are left, top, width and height in
// twips, 15 to a pixel at 96 dpi, and a control with a genitore is placed relative to that frame.
// The tests quote names, captions, initial states and positions from this table, so a change to an
// entry usually needs a matching change in the expected values below.
constexpr DescrizioneControllo kControlli[] = {
    {.nome = "Etichetta",
     .didascalia = "iniziale",
     .rettangolo = {150, 150, 1500, 300},
     .sfondo = rgb(10, 20, 30)},
    {.nome = "Serie", .indice = 1, .rettangolo = {150, 450, 1500, 150}},
    {.nome = "Serie", .indice = 2, .rettangolo = {150, 600, 1500, 150}},
    {.nome = "Primo",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "Primo",
     .rettangolo = {150, 900, 1500, 450}},
    {.nome = "Nascosto",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "Nascosto",
     .rettangolo = {150, 1500, 1500, 450},
     .visibile = false},
    {.nome = "Secondo",
     .tipo = TipoControllo::Pulsante,
     .didascalia = "Secondo",
     .rettangolo = {150, 2100, 1500, 450},
     .sfondo = rgb(255, 0, 0),
     .annulla = true},
    {.nome = "CorniceA",
     .tipo = TipoControllo::Cornice,
     .didascalia = "A",
     .rettangolo = {3000, 150, 1500, 1500}},
    {.nome = "A1",
     .tipo = TipoControllo::Opzione,
     .genitore = "CorniceA",
     .didascalia = "A1",
     .rettangolo = {150, 300, 1200, 300},
     .selezionato = true},
    {.nome = "A2",
     .tipo = TipoControllo::Opzione,
     .genitore = "CorniceA",
     .didascalia = "A2",
     .rettangolo = {150, 750, 1200, 300}},
    {.nome = "CorniceB",
     .tipo = TipoControllo::Cornice,
     .didascalia = "B",
     .rettangolo = {4800, 150, 1500, 1500}},
    {.nome = "B1",
     .tipo = TipoControllo::Opzione,
     .genitore = "CorniceB",
     .didascalia = "B1",
     .rettangolo = {150, 300, 1200, 300},
     .selezionato = true},
    {.nome = "B2",
     .tipo = TipoControllo::Opzione,
     .genitore = "CorniceB",
     .didascalia = "B2",
     .rettangolo = {150, 750, 1200, 300}},
    {.nome = "Elenco", .tipo = TipoControllo::Elenco, .rettangolo = {3000, 1800, 3000, 450}},
    {.nome = "Spunta",
     .tipo = TipoControllo::Casella,
     .didascalia = "Spunta",
     .rettangolo = {3000, 2400, 1500, 300},
     .selezionato = true},
    {.nome = "Testo", .tipo = TipoControllo::Campo, .rettangolo = {150, 2650, 1500, 300}},
    // A control array of three boxes, Fila(1..3): one handler, one name in the focus order.
    {.nome = "Fila",
     .indice = 1,
     .tipo = TipoControllo::Casella,
     .rettangolo = {4800, 2400, 600, 300}},
    {.nome = "Fila",
     .indice = 2,
     .tipo = TipoControllo::Casella,
     .rettangolo = {5400, 2400, 600, 300}},
    {.nome = "Fila",
     .indice = 3,
     .tipo = TipoControllo::Casella,
     .rettangolo = {6000, 2400, 600, 300}},
};

// A single entry without a submenu, so that triggering it raises Click directly.
constexpr VoceMenu kMenu[] = {{"MnuVoce", "Voce"}};
// The focus tests walk this order. Nascosto is listed although it starts hidden, so that it can be
// skipped first and take its place later. Fila follows Elenco and precedes Testo, which both the
// Tab walk through the array and the Back-tab out of the text field rely on.
constexpr const char *kOrdine[]
    = {"Primo", "Nascosto", "Secondo", "A1", "A2", "B1", "B2", "Elenco", "Fila", "Testo"};

// The name here, not the "A" or "B" given to a FinestraProva, is what the handler check puts in
// front of its messages, as in "Prova.Primoo_Click".
constexpr DescrizioneFinestra kProva {
    .nome = "Prova",
    .didascalia = "Prova",
    .stile = StileFinestra::SenzaBordo,
    .larghezza = 7500,
    .altezza = 3000,
    .sfondo = rgb(200, 200, 200),
    .menu = kMenu,
    .controlli = kControlli,
    .ordineFocus = kOrdine,
};

// A window that writes every event it receives into a shared log, as "A.Load",
// "A.Primo_Click" and so on; extra steps can be hooked onto its close events.
class FinestraProva : public Finestra
{
public:
    // The log is kept by reference, so it must outlive the window. Handlers are registered once
    // per object, not per load: a window that is unloaded and loaded again logs its events again
    // without registering anything.
    FinestraProva(QString nome, QStringList &registro)
        : Finestra(kProva)
        , m_nome(std::move(nome))
        , m_registro(registro)
    {
        gestisci(Evento::Load, [this] { annota("Load"); });
        gestisci(Evento::GotFocus, [this] { annota("GotFocus"); });
        gestisci(Evento::Deactivate, [this] { annota("Deactivate"); });
        // The entry is written before the hook runs, so whatever the hook sets off, such as
        // another window's unload, appears after this window's QueryUnload in the log. Unload
        // below works the same way.
        gestisci(Evento::QueryUnload, [this] {
            annota("QueryUnload");
            if (allaRichiesta)
                allaRichiesta();
        });
        gestisci(Evento::Unload, [this] {
            annota("Unload");
            if (allUnload)
                allUnload();
        });
        // The lambdas copy the pointer, not the text. That is enough because the names are string
        // literals, which live as long as the program.
        for (const char *pulsante : {"Primo", "Nascosto", "Secondo"}) {
            gestisci(pulsante, Evento::Click, [this, pulsante] { annota(pulsante, "_Click"); });
            gestisci(pulsante, Evento::GotFocus,
                     [this, pulsante] { annota(pulsante, "_GotFocus"); });
        }
        for (const char *opzione : {"A1", "A2", "B1", "B2", "MnuVoce", "Spunta"})
            gestisci(opzione, Evento::Click, [this, opzione] { annota(opzione, "_Click"); });
        gestisci("Testo", Evento::LostFocus, [this] { annota("Testo", "_LostFocus"); });
        gestisci("Testo", Evento::EnterKey, [this] { annota("Testo", "_EnterKey"); });
        // For a control array the handler takes the index of the element that raised the event, so
        // a click on the third box is logged as "A.Fila_Click(3)".
        gestisci("Fila", Evento::Click, [this](int indice) {
            annota("Fila", qPrintable(QStringLiteral("_Click(%1)").arg(indice)));
        });
    }

    // A plain member of the window object, used to show that such state survives an unload while
    // the controls do not. It hides the base class accessor of the same name, which must be called
    // as Finestra::campo.
    int campo = 0;
    // Both hooks are optional: an empty one is skipped. They stay set between tests unless
    // cleanup() resets them.
    std::function<void()> allaRichiesta;
    std::function<void()> allUnload;

private:
    void annota(const char *cosa, const char *evento = "")
    {
        // The parts are joined before << appends them as one entry: window "A", control "Primo"
        // and event "_Click" give "A.Primo_Click". For the window's own events the last part is
        // empty, which gives "A.Load".
        m_registro << m_nome + '.' + QLatin1String(cosa) + QLatin1String(evento);
    }

    QString m_nome;
    // Shared by both windows of the test class, so one list shows how their events interleave.
    QStringList &m_registro;
};

// Runs one test function of this program again in a child process that sees `segnale` set.
bool eseguiFiglio(QProcess &figlio, const char *segnale, const char *funzione)
{
    // The child inherits the parent's environment plus the signal. The signal makes the test
    // function take its child branch; without it the child would start a child of its own, and so
    // on.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(segnale, "1");
    // The child needs no display, and its window never appears on the tester's screen.
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    figlio.setProcessEnvironment(ambiente);
    // QTest takes a function name as an argument and runs just that function, so the child does
    // not repeat the whole suite.
    figlio.start(QCoreApplication::applicationFilePath(), {QString::fromUtf8(funzione)});
    // False when the child could not be started or is still running after 60 seconds. Callers must
    // check it before they trust the exit code or the output.
    return figlio.waitForFinished(60000);
}

// A window whose handlers are set from outside, to test the check of their names.
class FinestraGestori : public Finestra
{
public:
    FinestraGestori()
        : Finestra(kProva)
    { }
    // The handler does nothing, since the check concerns the control name and the event. An empty
    // control name stands for the window itself.
    void aggiungi(const char *controllo, Evento evento)
    {
        gestisci(controllo, evento, [] {});
    }
};

} // namespace

// Two windows, A and B, built from the same description live as long as the test object and write
// into one log. A test typically brings them to a known state, clears the log, acts, and compares
// the log with the exact sequence expected. QTest calls cleanup() after each test function and
// each data row, which unloads both windows and empties the log so that the next one starts
// afresh.
class TestFinestra : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void caricaEScarica();
    void richiesteRientranti();
    void campiConservatiControlliRicostruiti();
    void chiusuraDallEsterno();
    void fineEsecuzione();
    void attivazioneTraFinestre();
    void messaggioNonDisattiva();
    void focusDeiPulsanti();
    void opzioniPerCornice();
    void casellaDaSola();
    void arrayDiControlli();
    void tastiDelCampo();
    void elencoSenzaScrittura();
    void menu();
    void twip_data();
    void twip();
    void geometriaInPixel();
    void caratteri_data();
    void caratteri();
    void intercettazioneMessaggi();
    void terminaSubito();
    void gestoriVerificati_data();
    void gestoriVerificati();
    void gestoriDelleFinestre();
    void gestoreSbagliatoFerma();
    void sostituzioni_data();
    void sostituzioni();

private:
    // Must stay declared before the windows: members are built in this order and destroyed in
    // reverse, so the log exists whenever a window holds its reference to it.
    QStringList m_registro;
    FinestraProva m_a {"A", m_registro};
    FinestraProva m_b {"B", m_registro};
};

void TestFinestra::cleanup()
{
    // The hooks go first, because unloading a window that is still loaded would run them once
    // more, outside the test that set them. The log is cleared last, because the unloads
    // themselves write into it.
    m_a.allaRichiesta = m_a.allUnload = m_b.allaRichiesta = m_b.allUnload = nullptr;
    m_a.Unload();
    m_b.Unload();
    aiuti::eliminaRimasti();
    m_registro.clear();
}

void TestFinestra::caricaEScarica()
{
    // The controls must still be reachable during both close events. A QVERIFY that fails inside a
    // lambda marks the test as failed but returns from the lambda alone.
    m_a.allaRichiesta = [this] { QVERIFY(m_a.etichetta("Etichetta")); };
    m_a.allUnload = [this] { QVERIFY(m_a.etichetta("Etichetta")); };

    m_a.Load();
    QCOMPARE(m_registro, QStringList {"A.Load"});
    QVERIFY(m_a.caricata());
    // Load builds the window and its controls without showing it.
    QVERIFY(!m_a.visibile());
    QCOMPARE(m_a.etichetta("Etichetta")->text(), "iniziale");
    QVERIFY(m_a.etichetta("Serie", 1) && m_a.etichetta("Serie", 2));
    QVERIFY(!m_a.etichetta("Serie", 3));

    // Loading a loaded window does nothing: there is no second Load event, and the log stays at
    // one entry.
    m_a.Load();
    QCOMPARE(m_registro.size(), 1);

    // A QPointer turns null when its object is deleted. It shows the two steps of an unload: the
    // old widget is hidden and detached from the window at once, but is destroyed later, here by
    // eliminaRimasti().
    const QPointer<QWidget> vecchia = m_a.widget();
    m_a.Unload();
    QCOMPARE(m_registro, (QStringList {"A.Load", "A.QueryUnload", "A.Unload"}));
    QVERIFY(!m_a.caricata());
    QVERIFY(!m_a.widget());
    QVERIFY(!m_a.etichetta("Etichetta"));
    QVERIFY(!vecchia->isVisible());
    aiuti::eliminaRimasti();
    QVERIFY(vecchia.isNull());

    // Unloading a window that is not loaded raises no events.
    m_a.Unload();
    QCOMPARE(m_registro.size(), 3);
}

void TestFinestra::richiesteRientranti()
{
    // Both close events of A ask again for A's unload and for B's.
    const auto entrambe = [this] {
        m_a.Unload();
        m_b.Unload();
    };
    // A's QueryUnload asks for A again, which is ignored because A is already closing, and then
    // for B, which closes completely, ignoring its own nested request. A's Unload then asks for
    // both once more, to no effect. So each window logs each close event exactly once, with B's
    // pair nested between A's two.
    m_a.allaRichiesta = entrambe;
    m_a.allUnload = entrambe;
    m_b.allaRichiesta = [this] { m_b.Unload(); };

    m_b.Load();
    m_a.Load();
    m_a.Unload();
    QCOMPARE(m_registro,
             (QStringList {"B.Load", "A.Load", "A.QueryUnload", "B.QueryUnload", "B.Unload",
                           "A.Unload"}));
    QVERIFY(!m_a.caricata());
    QVERIFY(!m_b.caricata());
    QVERIFY(GestoreFinestre::istanza().caricate().empty());
}

void TestFinestra::campiConservatiControlliRicostruiti()
{
    m_a.Load();
    // The value belongs to the C++ object and must survive the reload. The three changes after it
    // are made on controls, which are built anew from the table and must come back as the table
    // describes them.
    m_a.campo = 7;
    m_a.etichetta("Etichetta")->setText("cambiata");
    // Selecting an option from the program does raise its Click, unlike a check box, hence
    // A2_Click in the log. The preselected A1 raises none when the window is loaded.
    m_a.opzione("A2")->setChecked(true);
    m_a.pulsante("Nascosto")->setVisible(true);
    const QPointer<QWidget> vecchia = m_a.etichetta("Etichetta");
    m_a.Unload();
    aiuti::eliminaRimasti();
    QVERIFY(vecchia.isNull());

    m_a.Load();
    QCOMPARE(m_a.campo, 7);
    QCOMPARE(m_a.etichetta("Etichetta")->text(), "iniziale");
    QVERIFY(m_a.opzione("A1")->isChecked());
    QVERIFY(!m_a.opzione("A2")->isChecked());
    // The window is loaded but not shown, so isVisible() would be false for any control.
    // isVisibleTo() asks whether the button would show together with its window.
    QVERIFY(!m_a.pulsante("Nascosto")->isVisibleTo(m_a.widget()));
    QCOMPARE(m_registro,
             (QStringList {"A.Load", "A.A2_Click", "A.QueryUnload", "A.Unload", "A.Load"}));
}

void TestFinestra::chiusuraDallEsterno()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    m_registro.clear();
    // Closing the widget itself, as the window system does, must run the same two events as
    // Unload() and leave the window unloaded. close() returns true when the request was accepted.
    QVERIFY(m_a.widget()->close());
    QCOMPARE(m_registro, (QStringList {"A.QueryUnload", "A.Unload"}));
    QVERIFY(!m_a.caricata());
}

void TestFinestra::fineEsecuzione()
{
    QSignalSpy fine(&GestoreFinestre::istanza(), &GestoreFinestre::esecuzioneFinita);
    m_a.Load();
    // A is loaded but never shown, B is shown. Both count as loaded, so the run must not end
    // before both are unloaded.
    m_b.Show();
    int fineDopoA = -1;
    // Delayed until exec() is running, so that the end of the run can be seen to stop the event
    // loop. fineDopoA starts at -1 so that a step that never ran is not mistaken for a count of
    // zero.
    QTimer::singleShot(0, [&] {
        m_a.Unload();
        fineDopoA = int(fine.count());
        m_b.Unload();
    });
    // The run ends when no window is loaded, and only then.
    QTimer guardia;
    // If the run does not end by itself, the loop is left with code 99 after ten seconds, and the
    // test fails instead of hanging.
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guardia.start(10000);
    const int esito = QCoreApplication::exec();
    QCOMPARE(esito, 0);
    QCOMPARE(fineDopoA, 0);
    QCOMPARE(fine.count(), 1);
    QVERIFY(GestoreFinestre::istanza().caricate().empty());
}

void TestFinestra::attivazioneTraFinestre()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    m_b.Show();
    QVERIFY(aiuti::attendiAttiva(m_b));
    // The order is part of what is tested: the new window is loaded before the activation moves,
    // and the old window is deactivated before the new one gets the focus.
    QCOMPARE(m_registro,
             (QStringList {"A.Load", "A.GotFocus", "B.Load", "A.Deactivate", "B.GotFocus"}));

    // Hiding and showing again: the active window changes back.
    m_registro.clear();
    // Hiding A, which is not active, raises nothing. Showing it again raises no Load, since hiding
    // left it loaded.
    m_a.Hide();
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    QCOMPARE(m_registro, (QStringList {"B.Deactivate", "A.GotFocus"}));
    QCOMPARE(GestoreFinestre::istanza().attiva(), &m_a);
}

void TestFinestra::messaggioNonDisattiva()
{
    m_b.Show();
    QVERIFY(aiuti::attendiAttiva(m_b));
    m_registro.clear();

    QString titolo, testo;
    // The starting values differ from the expected ones, so a probe that never read the box cannot
    // pass by accident.
    int pulsanti = -1;
    bool eraAttivo = false;
    QMessageBox::Icon icona = QMessageBox::Warning;
    QTimer sonda;
    // MsgBox does not return until the box is answered, so the probe has to run from a timer
    // inside the box's own event loop. It tries every 10 ms, reads the box and then presses OK,
    // which lets MsgBox return.
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // The cast gives null while no message box is open. Waiting until the box is active
        // matters, because the test must show that B stays quiet even though another window really
        // took the activation.
        if (!box || !box->isActiveWindow())
            return;
        eraAttivo = true;
        titolo = box->windowTitle();
        testo = box->text();
        pulsanti = int(box->buttons().size());
        icona = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    sonda.start(10);
    MsgBox(" messaggio");
    sonda.stop();

    QVERIFY(eraAttivo);
    QCOMPARE(titolo, "Vorteno.1");
    QCOMPARE(testo, " messaggio");
    QCOMPARE(pulsanti, 1);
    QCOMPARE(icona, QMessageBox::NoIcon);
    QVERIFY(aiuti::attendiAttiva(m_b));
    // Neither Deactivate when the box opened nor GotFocus when it closed: for the window's events
    // a message box does not count as a change of window.
    QVERIFY(m_registro.isEmpty());
    QCOMPARE(GestoreFinestre::istanza().attiva(), &m_b);
}

void TestFinestra::focusDeiPulsanti()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    m_registro.clear();

    // A click on a button without the focus: GotFocus, then Click.
    clicca(m_a.pulsante("Secondo"));
    // The option and button tests compare the whole log, so an extra event or a swapped order
    // fails just as a missing one does.
    QCOMPARE(m_registro, (QStringList {"A.Secondo_GotFocus", "A.Secondo_Click"}));

    // A click on the button that has the focus: Click only.
    m_registro.clear();
    clicca(m_a.pulsante("Secondo"));
    QCOMPARE(m_registro, QStringList {"A.Secondo_Click"});

    // Back-tab skips the hidden button.
    m_registro.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), m_a.pulsante("Primo"));
    QCOMPARE(m_registro, QStringList {"A.Primo_GotFocus"});

    // Once visible it takes its place in the order.
    m_registro.clear();
    m_a.pulsante("Nascosto")->setVisible(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_a.pulsante("Nascosto"));
    QCOMPARE(m_registro, QStringList {"A.Nascosto_GotFocus"});

    // Labels take no focus.
    QCOMPARE(m_a.etichetta("Etichetta")->focusPolicy(), Qt::NoFocus);
}

void TestFinestra::opzioniPerCornice()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    m_registro.clear();
    // Qt makes radio buttons with the same parent exclusive by default, so having the frame as
    // parent is what lets each frame keep a selection of its own.
    QCOMPARE(m_a.opzione("A1")->parentWidget(), m_a.cornice("CorniceA"));

    clicca(m_a.opzione("A2"));
    QVERIFY(m_a.opzione("A2")->isChecked());
    QVERIFY(!m_a.opzione("A1")->isChecked());
    QVERIFY(m_a.opzione("B1")->isChecked());
    clicca(m_a.opzione("B2"));
    QVERIFY(m_a.opzione("A2")->isChecked());
    QVERIFY(m_a.opzione("B2")->isChecked());
    QVERIFY(!m_a.opzione("B1")->isChecked());
    // The options that were switched off, A1 and B1, raise no Click.
    QCOMPARE(m_registro, (QStringList {"A.A2_Click", "A.B2_Click"}));
}

// A check box starts as its table says and turns on and off by itself, beside the option groups;
// the user's click raises Click, the program's own change nothing.
void TestFinestra::casellaDaSola()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    m_registro.clear();
    QCheckBox *spunta = m_a.casella("Spunta");
    QVERIFY(spunta);
    QVERIFY(spunta->isChecked());
    // A check box reacts to clicks on its square and caption, and the middle of a wide control can
    // miss both. Half the height from the left and top edges falls on the square: for a box 20
    // pixels high, the point (10, 10).
    const QPoint quadratino(spunta->height() / 2, spunta->height() / 2);
    QTest::mouseClick(spunta, Qt::LeftButton, {}, quadratino);
    QVERIFY(!spunta->isChecked());
    QVERIFY(m_a.opzione("A1")->isChecked());
    QTest::mouseClick(spunta, Qt::LeftButton, {}, quadratino);
    QVERIFY(spunta->isChecked());
    // The box is on at this point, so this is a real change of state, and the missing third entry
    // shows that it is silent.
    spunta->setChecked(false);
    QCOMPARE(m_registro, (QStringList {"A.Spunta_Click", "A.Spunta_Click"}));
}

// Each element of an array reports its own index to the array's one handler; the array's name
// in the focus order stands for its elements by index.
void TestFinestra::arrayDiControlli()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    m_registro.clear();
    // The three boxes have the same size, so one point serves them all.
    const QPoint quadratino(m_a.casella("Fila", 1)->height() / 2,
                            m_a.casella("Fila", 1)->height() / 2);
    // The third box is clicked before the first, so that an index taken from the order of the
    // clicks would not pass.
    QTest::mouseClick(m_a.casella("Fila", 3), Qt::LeftButton, {}, quadratino);
    QTest::mouseClick(m_a.casella("Fila", 1), Qt::LeftButton, {}, quadratino);
    QCOMPARE(m_registro, (QStringList {"A.Fila_Click(3)", "A.Fila_Click(1)"}));
    QVERIFY(m_a.casella("Fila", 3)->isChecked() && !m_a.casella("Fila", 2)->isChecked());
    QCOMPARE(m_a.casella("Fila", 2)->objectName(), QStringLiteral("Fila(2)"));
    // An element is found by its exact index: the bare name and an index past the end both give
    // null.
    QVERIFY(!m_a.casella("Fila") && !m_a.casella("Fila", 4));

    // Elenco stands just before Fila in kOrdine, so three Tabs from it must visit the three
    // elements in turn.
    m_a.elenco("Elenco")->setFocus();
    QStringList giro;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        giro << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(giro, (QStringList {"Fila(1)", "Fila(2)", "Fila(3)"}));
}

// A text field tells Enter and the focus going to another control, not the window going to the
// back; Escape presses the window's cancel button wherever the focus is.
void TestFinestra::tastiDelCampo()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    QLineEdit *testo = m_a.Finestra::campo("Testo"); // its int `campo` hides the accessor
    testo->setFocus();
    m_registro.clear();
    // Return is reported by the field and presses no button. Escape clicks Secondo, the control
    // marked annulla in the table, without giving it the focus, so no Secondo_GotFocus is logged.
    QTest::keyClick(testo, Qt::Key_Return);
    QTest::keyClick(testo, Qt::Key_Escape);
    QCOMPARE(m_registro, (QStringList {"A.Testo_EnterKey", "A.Secondo_Click"}));
    QCOMPARE(QApplication::focusWidget(), testo);

    m_registro.clear();
    // Qt takes the focus from the field when its window goes to the back and returns it when the
    // window is active again. The field must not report that as LostFocus. The windows log their
    // own events meanwhile, so the check looks for the one entry that must be absent.
    m_b.Show();
    QVERIFY(aiuti::attendiAttiva(m_b));
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    QCOMPARE(QApplication::focusWidget(), testo);
    QVERIFY2(!m_registro.contains("A.Testo_LostFocus"), qPrintable(m_registro.join(' ')));
    m_registro.clear();
    // Now the focus moves inside the window, to the last Fila box. That box has no GotFocus
    // handler here, so LostFocus is the single entry.
    QTest::keyClick(testo, Qt::Key_Backtab);
    QCOMPARE(m_registro, (QStringList {"A.Testo_LostFocus"}));
}

void TestFinestra::elencoSenzaScrittura()
{
    m_a.Show();
    QVERIFY(aiuti::attendiAttiva(m_a));
    ElencoDiscesa *elenco = m_a.elenco("Elenco");
    QVERIFY(!elenco->isEditable());
    for (const char *voce : {"uno", "due", "tre"})
        elenco->AddItem(voce);
    QCOMPARE(elenco->count(), 3);
    QCOMPARE(elenco->List(0), "uno");
    QCOMPARE(elenco->List(2), "tre");

    // Setting the text selects the entry with that text. A text that no entry has, as below, is
    // not added and leaves the selection where it was.
    elenco->SetText("tre");
    QCOMPARE(elenco->ListIndex(), 2);
    QCOMPARE(elenco->Text(), "tre");
    elenco->SetText("quattro");
    QCOMPARE(elenco->ListIndex(), 2);

    // Typing selects at most another entry; the list never loses its selection.
    elenco->setFocus();
    QTest::keyClicks(elenco, "xq");
    QTest::keyClick(elenco, Qt::Key_Delete);
    QTest::keyClick(elenco, Qt::Key_Backspace);
    QVERIFY(elenco->ListIndex() >= 0);
    QCOMPARE(elenco->count(), 3);
}

void TestFinestra::menu()
{
    m_a.Show();
    m_registro.clear();
    QAction *voce = m_a.voceMenu("MnuVoce");
    QVERIFY(voce);
    QCOMPARE(voce->text(), "Voce");
    QVERIFY(!voce->menu());
    voce->trigger();
    QCOMPARE(m_registro, QStringList {"A.MnuVoce_Click"});
}

// A twip is 1/1440 inch, so the expected pixels are twip * dpi / 1440, rounded to the nearest. At
// 96 dpi, 8 twips are 0.53 pixels and give 1, while 7 are 0.47 and give 0.
void TestFinestra::twip_data()
{
    QTest::addColumn<int>("twip");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixel");
    QTest::newRow("un pixel a 96 dpi") << 15 << 96.0 << 1;
    QTest::newRow("un pollice a 96 dpi") << 1440 << 96.0 << 96;
    QTest::newRow("larghezza finestra") << 11910 << 96.0 << 794;
    QTest::newRow("altezza finestra") << 8340 << 96.0 << 556;
    QTest::newRow("mezzo pixel arrotonda") << 8 << 96.0 << 1;
    QTest::newRow("meno di mezzo pixel") << 7 << 96.0 << 0;
    QTest::newRow("un pollice a 120 dpi") << 1440 << 120.0 << 120;
    QTest::newRow("un pollice a 144 dpi") << 1440 << 144.0 << 144;
    QTest::newRow("zero") << 0 << 96.0 << 0;
}

void TestFinestra::twip()
{
    QFETCH(int, twip);
    QFETCH(double, dpi);
    QFETCH(int, pixel);
    QCOMPARE(twipInPixel(twip, dpi), pixel);
}

void TestFinestra::geometriaInPixel()
{
    m_a.Load();
    // At 96 dpi the label's {150, 150, 1500, 300} twips divide by 15 into (10, 10, 100, 20). The
    // same division turns A2's {150, 750, 1200, 300} into (10, 50, 80, 20). The expected values
    // hold at that resolution.
    QCOMPARE(m_a.etichetta("Etichetta")->geometry(), QRect(10, 10, 100, 20));
    // Inside a frame the position is relative to the frame.
    QCOMPARE(m_a.opzione("A2")->geometry(), QRect(10, 50, 80, 20));
    // A button takes its table colour in the Button role, a label in the Window role. A label also
    // has to fill its background for the colour to show, and one without a colour in the table
    // must not fill.
    QCOMPARE(m_a.pulsante("Secondo")->palette().color(QPalette::Button), QColor(255, 0, 0));
    QCOMPARE(m_a.etichetta("Etichetta")->palette().color(QPalette::Window), QColor(10, 20, 30));
    QVERIFY(m_a.etichetta("Etichetta")->autoFillBackground());
    QVERIFY(!m_a.etichetta("Serie", 1)->autoFillBackground());
}

void TestFinestra::caratteri_data()
{
    QTest::addColumn<QString>("progetto");
    QTest::addColumn<QString>("installata");
    QTest::addColumn<bool>("fissa");
#ifdef _WIN32
    // Windows has the families themselves; only the bitmap face gets its outline counterpart.
    QTest::newRow("Arial") << "Arial"
                           << "Arial" << false;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Arial" << false;
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Times New Roman" << false;
    QTest::newRow("Courier New") << "Courier New"
                                 << "Courier New" << true;
#else
    // The Liberation families must be installed for these rows to pass, because caratteri() checks
    // the font actually used and not just the name.
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans" << false;
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans" << false;
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif" << false;
    QTest::newRow("Courier New") << "Courier New"
                                 << "Liberation Mono" << true;
#endif
}

void TestFinestra::caratteri()
{
    QFETCH(QString, progetto);
    QFETCH(QString, installata);
    QFETCH(bool, fissa);
    // Kept in a variable because the calls below receive a pointer into its buffer.
    const QByteArray nome = progetto.toUtf8();
    QCOMPARE(famigliaEquivalente(nome.constData()), installata);
    const QFont font = fontInstallato({nome.constData(), 8.25, true});
    // QFontInfo describes the font the system really chose, while QFont repeats what was
    // requested. An equivalent family that is not installed would show up here.
    const QFontInfo info(font);
    QCOMPARE(info.family(), installata);
    QCOMPARE(info.fixedPitch(), fissa);
    QCOMPARE(font.pointSizeF(), 8.25);
    QVERIFY(font.bold());
}

void TestFinestra::intercettazioneMessaggi()
{
    // While this object lives, messages are collected in it instead of waiting for an answer.
    // Without it MsgBox would block, since nothing here presses its button.
    aiuti::Messaggi messaggi;
    MsgBox(" File mancante");
    QCOMPARE(messaggi.ricevuti, QStringList {" File mancante"});
}

void TestFinestra::terminaSubito()
{
    // The same function plays both parts: with the variable set it is the child, otherwise the
    // parent that starts the child and judges it.
    if (qEnvironmentVariableIsSet("VORTENO_PROVA_FIGLIO")) {
        // The child: a shown window whose close events would leave a trace.
        m_a.allaRichiesta = [] { std::puts("@@QueryUnload@@"); };
        m_a.allUnload = [] { std::puts("@@Unload@@"); };
        m_a.Show();
        std::puts("@@prima@@");
        // Must not return, or the child would go on to the parent's part below. The text printed
        // before it still has to reach the parent, although output to a pipe is normally buffered.
        GestoreFinestre::terminaSubito(3);
    }
    QProcess figlio;
    QVERIFY(eseguiFiglio(figlio, "VORTENO_PROVA_FIGLIO", "terminaSubito"));
    // The stop must look like an ordinary exit with the given code, not like a crash.
    QCOMPARE(figlio.exitStatus(), QProcess::NormalExit);
    QCOMPARE(figlio.exitCode(), 3);
    const QByteArray uscita = figlio.readAllStandardOutput();
    QVERIFY(uscita.contains("@@prima@@"));
    QVERIFY(!uscita.contains("@@QueryUnload@@"));
    QVERIFY(!uscita.contains("@@Unload@@"));
}

void TestFinestra::gestoriVerificati_data()
{
    QTest::addColumn<QByteArray>("controllo"); // empty: the window itself
    QTest::addColumn<int>("evento");
    QTest::addColumn<QString>("difetto"); // empty: the handler is sound
    // The event travels through the table as an int and is turned back into an Evento by
    // gestoriVerificati(). The expected text is the whole message, so changing its wording means
    // changing these rows.
    const auto riga = [](const char *nome, const char *controllo, Evento evento,
                         const char *difetto) {
        QTest::newRow(nome) << QByteArray(controllo) << int(evento) << QString::fromUtf8(difetto);
    };
    riga("pulsante Click", "Primo", Evento::Click, "");
    riga("pulsante GotFocus", "Nascosto", Evento::GotFocus, "");
    riga("opzione Click", "B2", Evento::Click, "");
    riga("voce di menu Click", "MnuVoce", Evento::Click, "");
    riga("finestra Deactivate", "", Evento::Deactivate, "");
    riga("nome sbagliato", "Primoo", Evento::Click,
         "Prova.Primoo_Click: il controllo non esiste nella descrizione");
    // Control names are compared with their case, so "primo" does not find Primo.
    riga("maiuscole diverse", "primo", Evento::Click,
         "Prova.primo_Click: il controllo non esiste nella descrizione");
    // A different defect from the rows above: the control exists, but its type does not raise the
    // event.
    riga("etichetta Click", "Etichetta", Evento::Click,
         "Prova.Etichetta_Click: il controllo non solleva questo evento");
    riga("opzione GotFocus", "A1", Evento::GotFocus,
         "Prova.A1_GotFocus: il controllo non solleva questo evento");
    riga("elenco Click", "Elenco", Evento::Click,
         "Prova.Elenco_Click: il controllo non solleva questo evento");
    riga("voce di menu GotFocus", "MnuVoce", Evento::GotFocus,
         "Prova.MnuVoce_GotFocus: il controllo non solleva questo evento");
    riga("finestra Click", "", Evento::Click, "Prova._Click: una finestra non ha l'evento Click");
    riga("elenco Change", "Elenco", Evento::Change, "");
    riga("casella Click", "Spunta", Evento::Click, "");
    riga("casella Change", "Spunta", Evento::Change,
         "Prova.Spunta_Change: il controllo non solleva questo evento");
    riga("pulsante Change", "Primo", Evento::Change,
         "Prova.Primo_Change: il controllo non solleva questo evento");
    riga("finestra Change", "", Evento::Change,
         "Prova._Change: una finestra non ha l'evento Change");
    riga("campo LostFocus", "Testo", Evento::LostFocus, "");
    riga("campo EnterKey", "Testo", Evento::EnterKey, "");
    riga("pulsante LostFocus", "Primo", Evento::LostFocus,
         "Prova.Primo_LostFocus: il controllo non solleva questo evento");
    riga("finestra EnterKey", "", Evento::EnterKey,
         "Prova._EnterKey: una finestra non ha l'evento EnterKey");
}

void TestFinestra::gestoriVerificati()
{
    QFETCH(QByteArray, controllo);
    QFETCH(int, evento);
    QFETCH(QString, difetto);
    FinestraGestori f;
    f.aggiungi(controllo.constData(), Evento(evento));
    const QStringList atteso = difetto.isEmpty() ? QStringList() : QStringList {difetto};
    // The window is never loaded here: a wrong handler is merely listed, whereas Load() would stop
    // the program, as gestoreSbagliatoFerma() shows.
    QCOMPARE(f.gestoriSenzaControllo(), atteso);
}

void TestFinestra::gestoriDelleFinestre()
{
    // The program's own windows name only what their descriptions have.
    QCOMPARE(frmSfondo::istanza().gestoriSenzaControllo(), QStringList());
    // Asking for the list needs no loaded window, so a misspelt handler in these windows is found
    // without opening them.
    QCOMPARE(FrmInizio::istanza().gestoriSenzaControllo(), QStringList());
    QCOMPARE(FrmStampa::istanza().gestoriSenzaControllo(), QStringList());
    QCOMPARE(FrmClasse::istanza().gestoriSenzaControllo(), QStringList());
    QCOMPARE(m_a.gestoriSenzaControllo(), QStringList());
}

void TestFinestra::gestoreSbagliatoFerma()
{
    if (qEnvironmentVariableIsSet("VORTENO_PROVA_GESTORE")) {
#ifndef _WIN32
        const rlimit senzaCore {0, 0}; // the stop is expected: no core file
        setrlimit(RLIMIT_CORE, &senzaCore);
#endif
        FinestraGestori f;
        f.aggiungi("Primoo", Evento::Click);
        // Expected to stop the process. If it returned, the child would print its mark and exit
        // with 0, and the parent would fail on both; the exit also keeps the child from running
        // the parent's part.
        f.Load();
        std::puts("@@caricata@@");
        std::exit(0);
    }
    QProcess figlio;
    figlio.setProcessChannelMode(QProcess::MergedChannels); // QTest logs the fatal message
    QVERIFY(eseguiFiglio(figlio, "VORTENO_PROVA_GESTORE", "gestoreSbagliatoFerma"));
    // Depending on the platform, an aborted process is reported as a crash or as a nonzero exit
    // code, so either is accepted.
    QVERIFY(figlio.exitStatus() == QProcess::CrashExit || figlio.exitCode() != 0);
    const QByteArray uscita = figlio.readAll();
    QVERIFY(!uscita.contains("@@caricata@@"));
    QVERIFY(uscita.contains("Prova.Primoo_Click: il controllo non esiste nella descrizione"));
}

void TestFinestra::sostituzioni_data()
{
    QTest::addColumn<QString>("progetto");
    QTest::addColumn<QString>("sostituto"); // "" when nothing installed stands for it
    QTest::newRow("installata") << "DejaVu Sans"
                                << "DejaVu Sans";
#ifdef _WIN32
    QTest::newRow("famiglia di Windows") << "Arial"
                                         << "Arial";
    QTest::newRow("famiglia di Windows, passo fisso") << "Courier New"
                                                      << "Courier New";
    QTest::newRow("tabella nostra") << "MS Sans Serif"
                                    << "Arial";
#else
    QTest::newRow("alias di fontconfig") << "Arial"
                                         << "Liberation Sans";
    QTest::newRow("alias di fontconfig, passo fisso") << "Courier New"
                                                      << "Liberation Mono";
    QTest::newRow("tabella nostra") << "MS Sans Serif"
                                    << "Liberation Sans";
#endif
    // The accented letter also checks that the name passes unharmed through the UTF-8 conversions.
    QTest::newRow("sconosciuta") << "Nessuna Famiglia Così"
                                 << "";
}

void TestFinestra::sostituzioni()
{
    QFETCH(QString, progetto);
    QFETCH(QString, sostituto);
    const std::optional<std::string> trovato = sostitutoMetrico(progetto.toStdString());
    // The optional must hold a value even for an unknown family: "no substitute" is an empty
    // string, not a missing result.
    QVERIFY(trovato);
    QCOMPARE(QString::fromStdString(*trovato), sostituto);
    // The windows fall back to the design name and leave the choice to fontconfig.
    const QByteArray nome = progetto.toUtf8();
    // For the unknown family the expected result is therefore the name that was asked for, not an
    // empty one.
    QCOMPARE(famigliaEquivalente(nome.constData()), sostituto.isEmpty() ? progetto : sostituto);
}

// The macro creates the QApplication before the test object, whose window members are built with
// it. The child processes enter through the same main, with the function to run as their argument.
QTEST_MAIN(TestFinestra)
#include "tst_finestra.moc"
