// SPDX-License-Identifier: GPL-3.0-or-later
// The start window and the program's lifecycle around it: start, level buttons, the list,
// the companion program and the exits.

#include "AiutiFinestre.h"
#include "BarraMenu.h"
#include "Controlli.h"
#include "Modulo1.h"
#include "Twip.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace vorteno;
using aiuti::clicca;

namespace {

// Drives the start window through its real widgets and checks what the rest of the program does in
// answer: the values a level button puts into the shared Modulo1, the worksheet that opens, the
// message or companion program behind "?", and the end of the event loop on exit. The windows are
// single shared instances, so state can pass from one test to the next; init starts the program
// for each row, cleanup unloads the worksheet and class windows, and tests that change the list
// put its first entry back. Tests with several rows take them from the matching _data method.
FrmInizio &inizio()
{
    return FrmInizio::istanza();
}

// Looked up by its control name on each call, so a test holds no pointer to the list across a
// restart of the program.
ui::ElencoDiscesa *combo()
{
    return inizio().elenco("Combo1");
}

// A stand-in companion program that leaves "<itself>.avviato" when started.
QString piantaCompagno(const QString &cartella)
{
    return aiuti::pianta(cartella, FrmInizio::kProgrammaCompagno);
}

} // namespace

// Qt Test runs the private slots in the order declared and calls init and cleanup around each data
// row, not just around each method. A method ending in _data is not run as a test; it fills the
// table for its namesake.
class TestFrmInizio : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void avvio();
    void aspetto();
    void accessibilita();
    void pulsantiLivello_data();
    void pulsantiLivello();
    void selezioneSenzaEffetto();
    void selezioneConservata();
    void fileMancante();
    void compagnoAvviato();
    void uscita_data();
    void uscita();
    void tastiera_data();
    void tastiera();
    void lettereSoloConAlt();
    void fuocoVisibile_data();
    void fuocoVisibile();
    void secondoAvvioRipristina_data();
    void secondoAvvioRipristina();

private:
    // Holds the message texts the program has shown since init emptied it. A test can therefore
    // compare the whole list or its size, and an empty list proves that no message came.
    aiuti::Messaggi m_messaggi;
};

void TestFrmInizio::init()
{
    aiuti::avvia();
    m_messaggi.ricevuti.clear();
}

// Runs after failed rows too. A failed check leaves a test at once, perhaps with the worksheet or
// class window still open, so each is unloaded here if it is loaded, before the next row starts.
void TestFrmInizio::cleanup()
{
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmClasse::istanza().caricata())
        FrmClasse::istanza().Unload();
    aiuti::eliminaRimasti();
}

void TestFrmInizio::cleanupTestCase()
{
    aiuti::termina();
}

// Pins the state that other tests build on: the backdrop is shown but disabled, the start window
// is active, the worksheet is not loaded, the list stands at entry 0 and the focus is on Command1.
void TestFrmInizio::avvio()
{
    frmSfondo &sfondo = frmSfondo::istanza();
    QVERIFY(sfondo.caricata());
    QVERIFY(sfondo.visibile());
    QVERIFY(!sfondo.abilitata());
    // The backdrop must cover the full screen, whereas the start window is centred in the
    // available area, which leaves out such things as a taskbar.
    QCOMPARE(sfondo.widget()->geometry(), QGuiApplication::primaryScreen()->geometry());
    QVERIFY(inizio().visibile());
    QCOMPARE(ui::GestoreFinestre::istanza().attiva(), &inizio());
    QVERIFY(!FrmStampa::istanza().caricata());

    QCOMPARE(combo()->count(), 3);
    QCOMPARE(combo()->List(0), "Calcolo del prodotto");
    QCOMPARE(combo()->List(1), "Calcolo di un fattore");
    QCOMPARE(combo()->List(2), "Calcolo del prodotto o fattore secondo causalità");
    QCOMPARE(combo()->ListIndex(), 0);
    QCOMPARE(combo()->Text(), "Calcolo del prodotto");
    QVERIFY(!combo()->isEditable());

    // A click on the backdrop changes nothing.
    QTest::mouseClick(sfondo.widget(), Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(inizio().visibile());
    QCOMPARE(ui::GestoreFinestre::istanza().attiva(), &inizio());
    QCOMPARE(QApplication::focusWidget(), inizio().pulsante("Command1"));

    // The keyboard goes round the controls in their order; labels and picture are skipped.
    for (const char *prossimo :
         {"Command3", "Command2", "Command4", "Combo1", "Command9", "Command1"}) {
        // Each key goes to whichever widget has the focus at that moment, so one wrong step fails
        // at once. Six steps starting from Command1 end on Command1 again, which proves the round
        // closes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), inizio().controllo(prossimo));
    }
}

void TestFrmInizio::aspetto()
{
    QWidget *w = inizio().widget();
    QCOMPARE(w->windowTitle(), "     STAMPA SCHEDE");
    QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 255, 192));
    const QRect centro = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of difference is allowed because the centre of a rectangle is rounded to whole
    // pixels, and an even and an odd width cannot share the same centre exactly.
    QVERIFY(qAbs(w->geometry().center().x() - centro.center().x()) <= 1);
    QVERIFY(qAbs(w->geometry().center().y() - centro.center().y()) <= 1);

    QWidget *sfondo = frmSfondo::istanza().widget();
    QCOMPARE(sfondo->windowTitle(), "Form1");
    QVERIFY(sfondo->windowFlags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(sfondo->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QCOMPARE(sfondo->palette().color(QPalette::Window), QColor(192, 255, 192));

    // The captions as shown; Alt's letters are marked in the items' texts.
    QCOMPARE(inizio().voceMenu("MnuEsci")->iconText(), "Esci");
    QCOMPARE(inizio().voceMenu("mnuClasse")->iconText(), "Classe");
    QCOMPARE(inizio().voceMenu("mnuInfo")->iconText(), "?");
    QCOMPARE(inizio().etichetta("Label4")->text(), " VORTENO . 1");
    QCOMPARE(inizio().pulsante("Command2")->text(), "NUMERO  DA 30 A 60");
    QCOMPARE(inizio().pulsante("Command4")->text(), "NUMERO DA 1 a 99");
    QCOMPARE(inizio().pulsante("Command9")->text(), "E S C I");
    // The expected place goes through the same twip conversion as the program's layout units, so
    // no pixel figures are fixed here.
    QCOMPARE(inizio().pulsante("Command4")->geometry(),
             ui::rettangoloInPixel(8010, 3855, 2850, 645));
    QCOMPARE(inizio().pulsante("Command1")->palette().color(QPalette::Button), QColor(255, 255, 0));
    QCOMPARE(inizio().etichetta("Label4")->palette().color(QPalette::WindowText),
             QColor(192, 0, 0));

    QLabel *immagine = inizio().etichetta("Image1");
    QCOMPARE(immagine->size(), QSize(300, 300));
    QCOMPARE(immagine->pixmap().size(), QSize(300, 300));
    QCOMPARE(immagine->focusPolicy(), Qt::NoFocus);

    // The credited name lies above the credit strip.
    QLabel *striscia = inizio().etichetta("Label3");
    QLabel *nome = inizio().etichetta("Label5");
    QVERIFY(!striscia->text().isEmpty() && !nome->text().isEmpty());
    QVERIFY(striscia->geometry().contains(nome->geometry()));
    // Among sibling widgets, Qt paints later children over earlier ones. The name lies inside the
    // strip's rectangle, so it must come later in the child list or the strip would cover it.
    const QObjectList fratelli = striscia->parentWidget()->children();
    QVERIFY(fratelli.indexOf(nome) > fratelli.indexOf(striscia));
}

void TestFrmInizio::accessibilita()
{
    // Both windows read as windows, and the picture says what it shows.
    for (ui::Finestra *f :
         std::initializer_list<ui::Finestra *> {&inizio(), &frmSfondo::istanza()}) {
        QAccessibleInterface *finestra = QAccessible::queryAccessibleInterface(f->widget());
        QVERIFY(finestra);
        QCOMPARE(finestra->role(), QAccessible::Window);
    }
    QAccessibleInterface *immagine
        = QAccessible::queryAccessibleInterface(inizio().controllo("Image1"));
    QCOMPARE(immagine->role(), QAccessible::Graphic);
    QVERIFY2(immagine->text(QAccessible::Name).contains("Vorteno"),
             qPrintable(immagine->text(QAccessible::Name)));
}

// livello counts from 1 and posizione from 0, as the list does. Command4 appears with two
// positions to show that the level and the kind of calculation are set independently.
void TestFrmInizio::pulsantiLivello_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("posizione");
    QTest::newRow("1 senza toccare l'elenco") << "Command1" << 1 << 0;
    QTest::newRow("2 fattore") << "Command2" << 2 << 1;
    QTest::newRow("3 a caso") << "Command3" << 3 << 2;
    QTest::newRow("4 prodotto") << "Command4" << 4 << 0;
    QTest::newRow("4 fattore") << "Command4" << 4 << 1;
}

// Follows one level button from click to worksheet and back. The click must copy the level's
// preset and the selected calculation's preset into Modulo1, open a worksheet built from them and
// hide the start window; the worksheet's Command1 then brings the start window back.
void TestFrmInizio::pulsantiLivello()
{
    QFETCH(QString, pulsante);
    QFETCH(int, livello);
    QFETCH(int, posizione);
    // Position 0 is left alone on purpose: that row proves the list's starting entry works without
    // being touched.
    if (posizione != 0)
        combo()->SetText(combo()->List(posizione));

    clicca(inizio().pulsante(qPrintable(pulsante)));

    const Modulo1 &m = modulo1();
    // Only the level needs the shift by one. The row "3 a caso" uses kLivelli[2] with kCalcoli[2],
    // while "4 fattore" uses kLivelli[3] with kCalcoli[1].
    const PresetLivello &l = kLivelli[livello - 1];
    const PresetCalcolo &c = kCalcoli[posizione];
    QCOMPARE(m.ProdMin, l.ProdMin);
    QCOMPARE(m.ProdMax, l.ProdMax);
    QCOMPARE(m.Livello, l.Livello);
    QCOMPARE(m.OpMin, c.OpMin);
    QCOMPARE(m.OpMax, c.OpMax);
    QCOMPARE(m.Consegna, c.Consegna);
    QCOMPARE(m.Obiettivo, kObiettivo);

    FrmStampa &stampa = FrmStampa::istanza();
    QVERIFY(stampa.visibile());
    QVERIFY(aiuti::attendiAttiva(stampa));
    QCOMPARE(stampa.etichetta("Label2")->text(), QString::fromUtf8(l.Livello));
    QCOMPARE(stampa.etichetta("Label1")->text(), QString::fromUtf8(c.Consegna));
    // The worksheet's arrays are read from index 1 up to and including the limits. Every product
    // must lie between ProdMin and ProdMax, both ends allowed.
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            const int p = std::stoi(stampa.dati().TestoP[i][j]);
            QVERIFY(p >= l.ProdMin && p <= l.ProdMax);
        }
    }
    QVERIFY(!inizio().visibile());
    // Hidden but still loaded: this is how the list keeps its selection until the worksheet
    // closes.
    QVERIFY(inizio().caricata());
    QVERIFY(frmSfondo::istanza().visibile());

    clicca(stampa.pulsante("Command1"));
    QVERIFY(inizio().visibile());
    QCOMPARE(combo()->ListIndex(), posizione);
    QCOMPARE(combo()->count(), 3);
    // Puts the first entry back, since cleanup does not itself unload the start window, and the
    // row that leaves the list untouched and fileMancante both expect position 0.
    combo()->SetText(combo()->List(0));
}

// Choosing an entry alone must leave Modulo1 as it was; the values change when a level button is
// clicked. A worksheet is opened and closed first so that Modulo1 holds real values to compare.
void TestFrmInizio::selezioneSenzaEffetto()
{
    clicca(inizio().pulsante("Command3"));
    clicca(FrmStampa::istanza().pulsante("Command1"));
    QVERIFY(aiuti::attendiAttiva(inizio()));
    // A copy, not a reference: a reference would follow any change and the comparisons below could
    // not fail.
    const Modulo1 prima = modulo1();
    combo()->SetText(combo()->List(2));
    combo()->SetText(combo()->List(1));
    QCOMPARE(modulo1().OpMin, prima.OpMin);
    QCOMPARE(modulo1().OpMax, prima.OpMax);
    QCOMPARE(modulo1().Consegna, prima.Consegna);
    QCOMPARE(modulo1().Livello, prima.Livello);
    combo()->SetText(combo()->List(0));
}

// Returns to the start window by the two ways pulsantiLivello does not use, closing the
// worksheet's window and its MnuEsci item, and checks that the selection outlives the first.
void TestFrmInizio::selezioneConservata()
{
    combo()->SetText("Calcolo di un fattore");
    clicca(inizio().pulsante("Command2"));
    QVERIFY(aiuti::attendiAttiva(FrmStampa::istanza()));
    QVERIFY(FrmStampa::istanza().widget()->close());
    QVERIFY(aiuti::attendiAttiva(inizio()));
    QCOMPARE(combo()->Text(), "Calcolo di un fattore");

    // The next level button applies it again.
    modulo1().ImpostaCalcolo(0);
    clicca(inizio().pulsante("Command1"));
    // The values of entry 1, "Calcolo di un fattore". Modulo1 was just set to entry 0, so they can
    // only have come from the click applying the list's selection again, not from the earlier
    // worksheet.
    QCOMPARE(modulo1().OpMin, 2);
    QCOMPARE(modulo1().OpMax, 4);
    aiuti::voce(FrmStampa::istanza(), "MnuEsci");
    QVERIFY(aiuti::attendiAttiva(inizio()));
    QCOMPARE(combo()->count(), 3);
    combo()->SetText(combo()->List(0));
}

void TestFrmInizio::fileMancante()
{
    // Planted in the current folder only, and PATH lists the current folder in every
    // relative way: it must not be started.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString piantato = piantaCompagno(cartella.path());
    const QByteArray vecchioPath = qgetenv("PATH");
    const QString vecchiaCorrente = QDir::currentPath();
    // Runs on every way out, a failed check included, so later tests get the old PATH and folder
    // back. It is declared after the temporary folder and so runs before that is deleted: the
    // process has left the folder by then.
    const auto ripristina = qScopeGuard([&] {
        qputenv("PATH", vecchioPath);
        QDir::setCurrent(vecchiaCorrente);
    });
    // Three entries: ".", an empty one, which Unix systems take as the current folder, and "./".
    qputenv("PATH", ".::./");
    QVERIFY(QDir::setCurrent(cartella.path()));

    aiuti::voce(inizio(), "mnuInfo");
    QCOMPARE(m_messaggi.ricevuti, QStringList {" File mancante"});
    // Something that must not happen cannot be waited for, so a program started by mistake gets
    // 300 ms to leave its mark before the check.
    QTest::qWait(300);
    QVERIFY(!QFile::exists(piantato + ".avviato"));
    QVERIFY(inizio().visibile());
    QCOMPARE(ui::GestoreFinestre::istanza().attiva(), &inizio());
    QCOMPARE(combo()->ListIndex(), 0);

    // The next try works the same.
    aiuti::voce(inizio(), "mnuInfo");
    // The list was not cleared since the first try, so two entries mean exactly one new message.
    QCOMPARE(m_messaggi.ricevuti.size(), 2);
}

// The counterpart of fileMancante: the same planted program, now in a folder that PATH names by
// its full path, must start without a message and leave the start window open.
void TestFrmInizio::compagnoAvviato()
{
#ifdef Q_OS_WIN
    QSKIP("the companion planted here is a shell script; tst_finestrawindows starts a program");
#endif
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString piantato = piantaCompagno(cartella.path());
    const QByteArray vecchioPath = qgetenv("PATH");
    const auto ripristina = qScopeGuard([&] { qputenv("PATH", vecchioPath); });
    // The folder comes second, so the search has to go on past an entry that does not hold the
    // program.
    qputenv("PATH", ("/nessuna:" + cartella.path()).toLocal8Bit());

    aiuti::voce(inizio(), "mnuInfo");
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    // The companion runs as a process of its own and leaves its mark some time after the menu call
    // returns, so the file is polled for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(piantato + ".avviato"), 10000);
    QVERIFY(inizio().visibile());
    QVERIFY(inizio().caricata());
}

// The modo texts are compared literally in uscita. "chiusura" has no branch there: it takes the
// final else, which closes the window's widget, and so would a misspelt text.
void TestFrmInizio::uscita_data()
{
    QTest::addColumn<QString>("modo");
    QTest::addColumn<int>("schede"); // worksheets opened and closed first
    QTest::newRow("E S C I") << "E S C I" << 0;
    QTest::newRow("menu Esci") << "Esci" << 0;
    QTest::newRow("chiusura dall'esterno") << "chiusura" << 0;
    QTest::newRow("E S C I dopo tre schede") << "E S C I" << 3;
    QTest::newRow("Esci dopo una scheda") << "Esci" << 1;
    // The end of the session closes every window, the worksheet window included.
    QTest::newRow("fine della sessione con una scheda aperta") << "sessione" << 0;
}

// Runs the real event loop and checks that each exit ends it with code 0, announces the end once
// and leaves no window loaded. Worksheets opened and closed beforehand must not change that.
void TestFrmInizio::uscita()
{
    QFETCH(QString, modo);
    QFETCH(int, schede);
    for (int n = 0; n < schede; ++n) {
        clicca(inizio().pulsante("Command4"));
        clicca(FrmStampa::istanza().pulsante("Command1"));
        QVERIFY(aiuti::attendiAttiva(inizio()));
    }

    if (modo == "sessione") {
        clicca(inizio().pulsante("Command2"));
        QVERIFY(aiuti::attendiAttiva(FrmStampa::istanza()));
    }

    // The spy has to exist before the loop starts, because the signal comes while exec is running.
    QSignalSpy fine(&ui::GestoreFinestre::istanza(), &ui::GestoreFinestre::esecuzioneFinita);
    // A zero timer fires once exec is processing events, so the exit is asked for from inside the
    // loop. Asked for before exec, the request to quit would come too early to end it.
    QTimer::singleShot(0, [modo] {
        if (modo == "E S C I")
            inizio().pulsante("Command9")->click();
        else if (modo == "Esci")
            inizio().voceMenu("MnuEsci")->trigger();
        else if (modo == "sessione")
            QApplication::closeAllWindows();
        else
            inizio().widget()->close();
    });
    // If the exit fails to end the loop, this timer does so after 10 seconds with code 99, and the
    // comparison with 0 fails instead of the test hanging.
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guardia.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);

    QCOMPARE(fine.count(), 1);
    // In the session row the start window is hidden behind the open worksheet, yet it must be
    // unloaded too, along with the backdrop.
    QVERIFY(ui::GestoreFinestre::istanza().caricate().empty());
    QVERIFY(!frmSfondo::istanza().caricata());
    QVERIFY(!inizio().caricata());
    QVERIFY(!FrmStampa::istanza().caricata());
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    aiuti::eliminaRimasti();
}

// Keys, as "F10 Right Return" or "Alt+E", and the menu item they choose ("" for none: the focus
// goes back where it was).
void TestFrmInizio::tastiera_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("voce");

    QTest::newRow("F10, Invio") << "F10 Return"
                                << "MnuEsci";
    QTest::newRow("F10, destra, Invio") << "F10 Right Return"
                                        << "mnuClasse";
    QTest::newRow("F10, destra due volte, Invio") << "F10 Right Right Return"
                                                  << "mnuInfo";
    // Left from the first item wraps round to the last, so one step reaches "?".
    QTest::newRow("F10, sinistra, spazio") << "F10 Left Space"
                                           << "mnuInfo";
    QTest::newRow("F10, Esc") << "F10 Escape"
                              << "";
    QTest::newRow("F10 due volte") << "F10 F10"
                                   << "";
    // Four Tabs from Command1 pass Command3, Command2 and Command4 and stop on Combo1, the order
    // avvio checks. The focus must then return to the list, not to the button it started from.
    QTest::newRow("F10 dall'elenco, Esc") << "Tab Tab Tab Tab F10 Escape"
                                          << "";
    // "Alt" alone: pressed and released with no other key.
    QTest::newRow("Alt, Esc") << "Alt Escape"
                              << "";
    QTest::newRow("Alt, destra, Invio") << "Alt Right Return"
                                        << "mnuClasse";
    QTest::newRow("Alt due volte") << "Alt Alt"
                                   << "";
    QTest::newRow("Alt, F10") << "Alt F10"
                              << "";
    QTest::newRow("F10, Alt") << "F10 Alt"
                              << "";
    QTest::newRow("Alt dall'elenco, Esc") << "Tab Tab Tab Tab Alt Escape"
                                          << "";
    QTest::newRow("Alt+E") << "Alt+E"
                           << "MnuEsci";
    QTest::newRow("Alt+C") << "Alt+C"
                           << "mnuClasse";
    QTest::newRow("Alt+C dall'elenco") << "Tab Tab Tab Tab Alt+C"
                                       << "mnuClasse";
}

// Sends the keys one by one to whatever has the focus and counts which menu items are triggered. A
// row with an item expects it once and then its effect; a row without one expects no item and the
// focus back where it was.
void TestFrmInizio::tastiera()
{
    QFETCH(QString, tasti);
    QFETCH(QString, voce);
    // "?" finds no companion program here: its message tells that it was chosen.
    const QByteArray vecchioPath = qgetenv("PATH");
    const auto ripristina = qScopeGuard([&] { qputenv("PATH", vecchioPath); });
    qputenv("PATH", "/nessuna");

    std::map<QString, int> scelte;
    // Declared after the map that the lambdas write to, so it is destroyed first and the
    // connections are cut while the map still exists. Without it they would pile up on the menu
    // items from row to row.
    QObject contesto; // the counting ends with this row
    for (const char *nome : {"MnuEsci", "mnuClasse", "mnuInfo"})
        connect(inizio().voceMenu(nome), &QAction::triggered, &contesto,
                [&scelte, nome] { ++scelte[QString::fromLatin1(nome)]; });
    QWidget *primaDelMenu = nullptr;
    for (const QString &tasto : tasti.split(' ')) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // Remembers the widget that had the focus before the bar was entered. With "F10 F10" the
        // second key finds the focus on the bar, and recording that would lose the widget to go
        // back to.
        if ((tasto == "F10" || tasto == "Alt") && !qobject_cast<QMenuBar *>(focus))
            primaDelMenu = focus;
        // A modifier alone is no key sequence that QKeySequence could turn into a click, so the
        // press and release are sent by hand.
        if (tasto == "Alt") {
            QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
            continue;
        }
        // "Alt+E" becomes the key E with the Alt modifier, while "Return" becomes a key with none.
        const QKeySequence sequenza(tasto);
        QTest::keyClick(focus, sequenza[0].key(), sequenza[0].keyboardModifiers());
    }

    if (voce.isEmpty()) {
        QVERIFY(scelte.empty());
        QVERIFY(primaDelMenu);
        QCOMPARE(QApplication::focusWidget(), primaDelMenu);
        QVERIFY(inizio().visibile());
        return;
    }
    // Comparing the whole map also fails if the item was triggered twice or another one was
    // triggered as well.
    QCOMPARE(scelte, (std::map<QString, int> {{voce, 1}}));
    if (voce == "MnuEsci") {
        // No event loop runs here, so both windows must already be unloaded when the key event
        // returns.
        QVERIFY(!inizio().caricata());
        QVERIFY(!frmSfondo::istanza().caricata());
    } else if (voce == "mnuClasse") {
        QVERIFY(aiuti::attendiAttiva(FrmClasse::istanza()));
    } else {
        QCOMPARE(m_messaggi.ricevuti, QStringList {" File mancante"});
    }
}

// Alt's letters are underlined while Alt is held, and the bar is drawn as before otherwise.
void TestFrmInizio::fuocoVisibile_data()
{
    QTest::addColumn<QString>("pulsante");
    QTest::newRow("giallo") << "Command1";
    QTest::newRow("giallo, l'ultimo") << "Command4";
    QTest::newRow("E S C I") << "Command9";
}

// The button with the focus shows it at a glance: a dark ring at least 3 pixels broad runs all
// round just inside its edge, over the yellow; without the focus the same places are light.
void TestFrmInizio::fuocoVisibile()
{
    QFETCH(QString, pulsante);
    FrmInizio &f = inizio();
    QVERIFY(aiuti::attendiAttiva(f));
    QWidget *b = f.controllo(pulsante.toStdString());
    QVERIFY(b);
    // The focus has to sit on some other button for the first picture, so Command3 steps in when
    // Command1 is the one under test.
    QWidget *altro = f.controllo(pulsante == u"Command1" ? "Command3" : "Command1");
    // Rows and columns a few pixels in from each side, at its middle and near its ends.
    const auto anello = [](const QImage &im) {
        QList<QPoint> punti;
        const int w = im.width(), h = im.height();
        for (int d = 2; d <= 4; ++d)
            for (const int t : {w / 4, w / 2, 3 * w / 4}) {
                punti << QPoint(t, d) << QPoint(t, h - 1 - d);
                if (t == w / 2)
                    punti << QPoint(d, h / 2) << QPoint(w - 1 - d, h / 2);
            }
        return punti;
    };
    altro->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!b->hasFocus());
    const QImage senza = b->grab().toImage();
    b->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(b->hasFocus());
    const QImage con = b->grab().toImage();
    // On a scaled display a grab has more pixels than the widget has units. Bringing both pictures
    // to the widget's own size keeps the sampled depths the same at any scale.
    const QImage conScalata = con.scaled(b->size()), senzaScalata = senza.scaled(b->size());
    for (const QPoint &p : anello(conScalata)) {
        // qGray runs from 0 to 255. Pure yellow gives 215, well above the 150 asked for without
        // the focus, and the gap between 80 and 150 leaves room for shading.
        QVERIFY2(qGray(conScalata.pixel(p)) < 80,
                 qPrintable(QStringLiteral("%1,%2 with the focus").arg(p.x()).arg(p.y())));
        QVERIFY2(qGray(senzaScalata.pixel(p)) > 150,
                 qPrintable(QStringLiteral("%1,%2 without").arg(p.x()).arg(p.y())));
    }
}

// Compares pictures of the menu bar: the one taken before any key is the reference for the bar at
// rest, and the one taken after a lone Alt is the reference for the bar entered by F10.
void TestFrmInizio::lettereSoloConAlt()
{
    auto *barra = inizio().widget()->findChild<ui::BarraMenu *>();
    QVERIFY(barra);
    const QImage prima = barra->grab().toImage();
    QVERIFY(!barra->lettereMostrate());

    // Kept for the whole test, since each Escape must bring the focus back to this same widget.
    QWidget *focus = QApplication::focusWidget();
    QTest::keyPress(focus, Qt::Key_Alt, Qt::AltModifier);
    QVERIFY(barra->lettereMostrate());
    QVERIFY(barra->grab().toImage() != prima);
    QTest::keyRelease(focus, Qt::Key_Alt, Qt::NoModifier);
    QVERIFY(!barra->lettereMostrate());
    // A lone Alt entered the bar and it is drawn as F10 draws it (with some styles its first
    // item lit); Escape leaves it and it is drawn as before.
    QCOMPARE(QApplication::focusWidget(), barra);
    const QImage entrata = barra->grab().toImage();
    QTest::keyClick(barra, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(barra->grab().toImage(), prima);
    QTest::keyClick(focus, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), barra);
    QCOMPARE(barra->grab().toImage(), entrata);
    QTest::keyClick(barra, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), focus);

    // The same captions without letters draw the same.
    QWidget finta;
    finta.setPalette(inizio().widget()->palette());
    // The plain bar is declared after its parent and so is destroyed first; the other way round,
    // the parent would delete an object that lives on the stack.
    QMenuBar semplice(&finta);
    semplice.setStyle(barra->style());
    semplice.setFont(barra->font());
    for (const char *t : {"Esci", "Classe", "?"})
        semplice.addAction(QString::fromLatin1(t));
    semplice.resize(barra->size());
    // Images in different formats do not compare equal even when they look the same, so the format
    // is matched first and the comparison rests on the pixels.
    QCOMPARE(semplice.grab().toImage().convertToFormat(prima.format()), prima);
}

// A second start finds a window of ours minimised: it comes back, in front, with the focus.
void TestFrmInizio::secondoAvvioRipristina_data()
{
    QTest::addColumn<QString>("finestra");
    QTest::newRow("finestra di avvio") << "FrmInizio";
    QTest::newRow("scheda") << "FrmStampa";
    QTest::newRow("classe") << "FrmClasse";
}

// Minimises the window that is in use, asks the window manager to bring the program forward and
// checks that this same window returns. In the worksheet row the start window is hidden, so
// restoring that one instead would fail.
void TestFrmInizio::secondoAvvioRipristina()
{
    QFETCH(QString, finestra);
    ui::Finestra *f = &inizio();
    if (finestra == "FrmStampa") {
        clicca(inizio().pulsante("Command1"));
        f = &FrmStampa::istanza();
    } else if (finestra == "FrmClasse") {
        aiuti::voce(inizio(), "mnuClasse");
        f = &FrmClasse::istanza();
    }
    QVERIFY(aiuti::attendiAttiva(*f));
    f->widget()->showMinimized();
    // Minimising may take effect later, depending on the window system. Without this wait the
    // check after portaInPrimoPiano could pass on a window that had not been minimised yet.
    QTRY_VERIFY(f->widget()->isMinimized());

    ui::GestoreFinestre::istanza().portaInPrimoPiano();
    QVERIFY(!f->widget()->isMinimized());
    QVERIFY(f->visibile());
    QVERIFY(aiuti::attendiAttiva(*f));
    QCOMPARE(ui::GestoreFinestre::istanza().attiva(), f);
}

// Supplies main with a QApplication, which widgets need. The class is declared in a source file,
// so the moc output with its slot table has to be included here as well.
QTEST_MAIN(TestFrmInizio)
#include "tst_frminizio.moc"
