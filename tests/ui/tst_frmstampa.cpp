// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet window, opened from the start window as a teacher does.

#include "AiutiFinestre.h"
#include "Controlli.h"
#include "Modulo1.h"
#include "Twip.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace vorteno;
using aiuti::clicca;
using ui::PulsanteComando;

namespace {

// Exercises times operations gives the number of labels in the grid. Labels are numbered from 1 up
// to and including this value, so loops over them start at 1 and use <=.
constexpr int kEtichette = kEsercizi * kOperazioni;

// Gives the one shared instance. It can still be queried after Unload, and its data outlive the
// window, so a test must not assume that the grids start out empty.
FrmStampa &stampa()
{
    return FrmStampa::istanza();
}

// The data grids hold std::string while labels return QString; converting here lets QCOMPARE
// compare like with like and print both values when they differ.
QString testo(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

// Qt Test runs the private slots in declaration order, with init and cleanup around each test
// function and each data row. Every case therefore starts from a newly opened window with its
// default options, whatever the previous case clicked. Slots ending in _data supply the rows for
// the slot of the same name.
class TestFrmStampa : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void statoAllApertura();
    void aspetto();
    void griglia_data();
    void griglia();
    void anteprima_data();
    void anteprima();
    void docentiPoiAlunni();
    void conteggiSenzaAnteprima();
    void cancellaScheda();
    void rivelaDaTastiera();
    void accessibilita();
    void sequenzaTab();
    void frecceNeiGruppi_data();
    void frecceNeiGruppi();
    void chiusura_data();
    void chiusura();

private:
    // Opens a worksheet through the start window's first level button.
    void apri();
    // Clicks one option in each of the two groups, by control name. This changes the counts but
    // fills no label; a preview button has to be clicked afterwards for that.
    void scegli(const char *esercizi, const char *operazioni);
};

void TestFrmStampa::initTestCase()
{
    aiuti::avvia();
}

void TestFrmStampa::init()
{
    apri();
}

void TestFrmStampa::cleanup()
{
    // A test may end with the window already closed, for example if chiusura stops halfway, so
    // Unload is called only on a loaded window.
    if (stampa().caricata())
        stampa().Unload();
    aiuti::eliminaRimasti();
}

void TestFrmStampa::cleanupTestCase()
{
    aiuti::termina();
}

// A failed QVERIFY returns from this helper alone. Called from init, the failure makes Qt Test
// skip the test function; called directly, as in chiusura, the failure is recorded but the caller
// carries on.
void TestFrmStampa::apri()
{
    // The start window has to be active before it is clicked. After a previous case it may still
    // be regaining activation.
    QVERIFY(aiuti::attendiAttiva(FrmInizio::istanza()));
    clicca(FrmInizio::istanza().pulsante("Command1"));
    QVERIFY(stampa().caricata());
    // Waiting for activation matters to the keyboard tests, which send keys to
    // QApplication::focusWidget() and need the focus to be in this window.
    QVERIFY(aiuti::attendiAttiva(stampa()));
}

void TestFrmStampa::scegli(const char *esercizi, const char *operazioni)
{
    clicca(stampa().opzione(esercizi));
    clicca(stampa().opzione(operazioni));
}

void TestFrmStampa::statoAllApertura()
{
    for (int k = 1; k <= kEtichette; ++k)
        QVERIFY2(stampa().LblOp(k)->text().isEmpty(), qPrintable(QString::number(k)));
    // Numbers just outside the range, 0 and kEtichette + 1, give a null pointer rather than a
    // neighbouring label.
    QVERIFY(!stampa().LblOp(0));
    QVERIFY(!stampa().LblOp(kEtichette + 1));
    QVERIFY(!stampa().pulsante("CmdStampaAlunni")->isVisible());
    QVERIFY(!stampa().pulsante("CmdStampaDocenti")->isVisible());
    QVERIFY(stampa().opzione("Opt3")->isChecked());
    QVERIFY(stampa().opzione("Opt10")->isChecked());
    QCOMPARE(stampa().etichetta("Label2")->text(), "Numeri da 1 a 30");
    QCOMPARE(stampa().etichetta("Label1")->text(), "Calcola ed inserisci il  prodotto");
    // These counts match the options checked by default: Opt3 stands for 12 exercises and Opt10
    // for 10 operations.
    QCOMPARE(stampa().dati().NumEsercizi, 12);
    QCOMPARE(stampa().dati().NumOperazioni, 10);
    // This value lives outside the form, and cancellaScheda sets it to 2. Keep that in mind before
    // changing the order in which the slots are declared.
    QCOMPARE(modulo1().TipoScheda, 0);
    QCOMPARE(stampa().dati().Scarto, 0);
    // A fresh sheet of the chosen level.
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            // std::stoi throws on text that does not begin with a number, so this line also checks
            // that each cell is filled. The range matches the "Numeri da 1 a 30" caption.
            const int p = std::stoi(stampa().dati().TestoP[i][j]);
            QVERIFY(p >= 1 && p <= 30);
        }
    }
    // The focus starts in the "Operazioni" group, never on a preview button.
    QCOMPARE(QApplication::focusWidget(), stampa().opzione("Opt10"));
    // Opening the worksheet hides the start window but keeps it loaded, which lets it reappear
    // when the worksheet closes.
    QVERIFY(!FrmInizio::istanza().visibile());
    QVERIFY(FrmInizio::istanza().caricata());
}

void TestFrmStampa::aspetto()
{
    QWidget *w = stampa().widget();
    QCOMPARE(w->windowTitle(), "VISUALIZZAZIONE SCHEDA");
    const Qt::WindowFlags f = w->windowFlags();
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(f & Qt::FramelessWindowHint));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->palette().color(QPalette::Window), QColor(192, 192, 255));
    QCOMPARE(stampa().voceMenu("MnuEsci")->text(), "Esci");
    // The inner area below the menu bar.
    QWidget *area = stampa().etichetta("Label2")->parentWidget();
    QCOMPARE(area->size(), QSize(794, 556));

    // One expected control: geometry is in pixels relative to its parent, and a null genitore
    // means that the control sits directly in the inner area instead of in a frame.
    struct Atteso
    {
        const char *nome;
        const char *didascalia;
        QRect geometria;
        const char *genitore;
    };
    // Captions are compared exactly. The pupils' print button has a trailing space and the
    // teachers' one does not, so neither string may be trimmed.
    const Atteso attesi[] = {
        {"Opt1", "4 esercizi", {7, 34, 79, 13}, "Frame2"},
        {"Opt5", "5 operazioni per esercizio", {3, 30, 85, 36}, "Frame5"},
        {"CmdStampaAlunni", "STAMPA SCHEDA ", {8, 56, 177, 36}, "Frame3"},
        {"CmdStampaDocenti", "STAMPA SCHEDA", {8, 56, 177, 36}, "Frame4"},
        {"CmdRicomincia", "Cancella scheda", {6, 386, 189, 36}, "Frame1"},
        {"Command1", "ESCI", {596, 506, 195, 35}, nullptr},
    };
    for (const Atteso &a : attesi) {
        QWidget *c = stampa().controllo(a.nome);
        QVERIFY2(c, a.nome);
        QCOMPARE(c->geometry(), a.geometria);
        QCOMPARE(c->parentWidget(), a.genitore ? stampa().controllo(a.genitore) : area);
        // Both kinds of control have text(), but they are reached through different classes. The
        // cast gives null for anything but a radio button, and the rest are treated as push
        // buttons.
        if (auto *o = qobject_cast<QRadioButton *>(c))
            QCOMPARE(o->text(), a.didascalia);
        else
            QCOMPARE(qobject_cast<QPushButton *>(c)->text(), a.didascalia);
    }
    QCOMPARE(stampa().cornice("Frame3")->title(), "ALUNNI");
    QCOMPARE(stampa().pulsante("CmdRicomincia")->palette().color(QPalette::Button),
             QColor(255, 128, 128));
    // QFontInfo describes the font actually in use, not the one requested, so this also fails when
    // a proportional font has been substituted.
    const QFontInfo mono(stampa().LblOp(1)->font());
    QVERIFY(mono.fixedPitch());
    QCOMPARE(stampa().LblOp(1)->palette().color(QPalette::Window), QColor(192, 255, 255));
}

// Positions are in twips. Within an exercise the labels normally step down by 210: label 40 is the
// tenth of its column, at 990 + 9 * 210 = 2880. The named rows pin the exceptions: label 42 would
// fall at 3195 + 210 = 3405 but sits at 3390, and labels 3 and 87 are 255 high instead of 225.
// These irregularities are expected, so do not even them out.
void TestFrmStampa::griglia_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QRect>("twip"); // left, top, width, height
    QTest::newRow("1") << 1 << QRect(105, 990, 2145, 225);
    QTest::newRow("3 più alta") << 3 << QRect(105, 1410, 2145, 255);
    QTest::newRow("40") << 40 << QRect(6630, 2880, 2145, 225);
    QTest::newRow("41") << 41 << QRect(105, 3195, 2145, 225);
    QTest::newRow("42 più su") << 42 << QRect(105, 3390, 2145, 225);
    QTest::newRow("49 più su") << 49 << QRect(105, 4860, 2145, 225);
    QTest::newRow("50") << 50 << QRect(105, 5085, 2145, 225);
    QTest::newRow("61 più giù") << 61 << QRect(4455, 3210, 2145, 225);
    QTest::newRow("87 più alta") << 87 << QRect(105, 6645, 2145, 255);
    QTest::newRow("109 sopra 110") << 109 << QRect(4455, 7065, 2145, 225);
    QTest::newRow("110 sotto 109") << 110 << QRect(4455, 7275, 2145, 225);
    QTest::newRow("120") << 120 << QRect(6630, 7275, 2145, 225);
}

void TestFrmStampa::griglia()
{
    QFETCH(int, k);
    QFETCH(QRect, twip);
    // The twip values go through the ui conversion, so the table stays in design units while the
    // comparison is made in pixels.
    QCOMPARE(stampa().LblOp(k)->geometry(),
             ui::rettangoloInPixel(twip.x(), twip.y(), twip.width(), twip.height()));
}

void TestFrmStampa::anteprima_data()
{
    QTest::addColumn<bool>("docenti");
    QTest::addColumn<QString>("esercizi");
    QTest::addColumn<QString>("operazioni");
    QTest::addColumn<int>("nEsercizi");
    QTest::addColumn<int>("nOperazioni");
    // Two audiences times three sizes gives six rows. They include the full grid, a cut in
    // exercises alone and a cut in both directions.
    for (const bool docenti : {false, true}) {
        const char *chi = docenti ? "docenti" : "alunni";
        QTest::addRow("%s 12x10", chi) << docenti << "Opt3"
                                       << "Opt10" << 12 << 10;
        QTest::addRow("%s 8x10", chi) << docenti << "Opt2"
                                      << "Opt10" << 8 << 10;
        QTest::addRow("%s 4x5", chi) << docenti << "Opt1"
                                     << "Opt5" << 4 << 5;
    }
}

void TestFrmStampa::anteprima()
{
    QFETCH(bool, docenti);
    QFETCH(QString, esercizi);
    QFETCH(QString, operazioni);
    QFETCH(int, nEsercizi);
    QFETCH(int, nOperazioni);

    // The counts must be chosen before the preview click, because the preview covers only the
    // cells within the current counts.
    scegli(qPrintable(esercizi), qPrintable(operazioni));
    QCOMPARE(stampa().dati().NumEsercizi, nEsercizi);
    QCOMPARE(stampa().dati().NumOperazioni, nOperazioni);
    // A copy, not a reference, so it keeps the state from before the click for the comparisons
    // below.
    const DatiScheda prima = stampa().dati();
    clicca(stampa().pulsante(docenti ? "CmdSchedaDocenti" : "CmdSchedaAlunni"));

    const DatiScheda &d = stampa().dati();
    const GrigliaTesti &mostrati = docenti ? d.TestoDocenti : d.TestoAlunni;
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            // With 4 exercises of 5 operations, i = 4 and j = 5 is the last covered cell and maps
            // to label 10 * 3 + 5 = 35. Label 36, where j = 6, must be blank.
            const bool coperto = i <= nEsercizi && j <= nOperazioni;
            // Each exercise owns ten consecutive labels even when five operations are chosen, so
            // the step stays 10 and does not follow nOperazioni.
            const QString etichetta = stampa().LblOp(10 * (i - 1) + j)->text();
            QCOMPARE(etichetta, coperto ? testo(mostrati[i][j]) : QString());
            // Outside the covered cells the label is blanked but Scheda keeps its earlier text, so
            // the two can differ after a smaller preview.
            QCOMPARE(d.Scheda[i][j], coperto ? mostrati[i][j] : prima.Scheda[i][j]);
        }
    }
    // The preview button has revealed its print button, and nothing else moved.
    QVERIFY(stampa().pulsante(docenti ? "CmdStampaDocenti" : "CmdStampaAlunni")->isVisible());
    QVERIFY(!stampa().pulsante(docenti ? "CmdStampaAlunni" : "CmdStampaDocenti")->isVisible());
    QCOMPARE(d.TestoAlunni, prima.TestoAlunni);
    QCOMPARE(d.NumEsercizi, nEsercizi);
    QVERIFY(stampa().opzione(qPrintable(esercizi))->isChecked());
}

// Shows a full teachers' preview and then a smaller pupils' one on top. Scheda ends up mixed, with
// pupils' texts in the 4 by 5 corner and teachers' texts elsewhere, while the labels show the
// corner alone.
void TestFrmStampa::docentiPoiAlunni()
{
    clicca(stampa().pulsante("CmdSchedaDocenti"));
    scegli("Opt1", "Opt5");
    clicca(stampa().pulsante("CmdSchedaAlunni"));

    const DatiScheda &d = stampa().dati();
    int riempite = 0;
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            const bool alunni = i <= 4 && j <= 5;
            QCOMPARE(d.Scheda[i][j], alunni ? d.TestoAlunni[i][j] : d.TestoDocenti[i][j]);
            if (!stampa().LblOp(10 * (i - 1) + j)->text().isEmpty())
                ++riempite;
        }
    }
    // 4 exercises times 5 operations; any teachers' text left on a label would raise the count.
    QCOMPARE(riempite, 20);
    QCOMPARE(stampa().LblOp(35)->text(), testo(d.TestoAlunni[4][5]));
    QVERIFY(stampa().LblOp(36)->text().isEmpty());
}

// Choosing other options after a preview updates the two counts at once but leaves both the labels
// and Scheda as they were until a preview button is clicked again.
void TestFrmStampa::conteggiSenzaAnteprima()
{
    clicca(stampa().pulsante("CmdSchedaAlunni"));
    const QString ultima = stampa().LblOp(120)->text();
    const GrigliaTesti scheda = stampa().dati().Scheda;
    scegli("Opt1", "Opt5");
    QCOMPARE(stampa().dati().NumEsercizi, 4);
    QCOMPARE(stampa().dati().NumOperazioni, 5);
    QCOMPARE(stampa().LblOp(120)->text(), ultima);
    // Without this check the comparison above would also hold for two empty strings and prove
    // nothing.
    QVERIFY(!ultima.isEmpty());
    QCOMPARE(stampa().dati().Scheda, scheda);
}

void TestFrmStampa::cancellaScheda()
{
    // Options other than the defaults, so that the later checks can tell kept choices from choices
    // reset to 12 and 10.
    scegli("Opt2", "Opt5");
    // Both previews are opened so that both print buttons are visible and their hiding by the
    // clear button can be observed.
    clicca(stampa().pulsante("CmdSchedaDocenti"));
    clicca(stampa().pulsante("CmdSchedaAlunni"));
    modulo1().TipoScheda = 2; // as a print would have left it
    const DatiScheda prima = stampa().dati();

    clicca(stampa().pulsante("CmdRicomincia"));

    const DatiScheda &d = stampa().dati();
    for (int k = 1; k <= kEtichette; ++k)
        QVERIFY(stampa().LblOp(k)->text().isEmpty());
    QVERIFY(!stampa().pulsante("CmdStampaAlunni")->isVisible());
    QVERIFY(!stampa().pulsante("CmdStampaDocenti")->isVisible());
    // Clearing draws new exercises. A difference in either grid is enough, since one of them could
    // come out the same.
    QVERIFY(d.TestoP != prima.TestoP || d.TestoA != prima.TestoA);
    // Clearing empties the labels, not Scheda, which keeps the last previewed texts. The counts,
    // the options and TipoScheda survive as well.
    QCOMPARE(d.Scheda, prima.Scheda);
    QCOMPARE(d.NumEsercizi, 8);
    QCOMPARE(d.NumOperazioni, 5);
    QVERIFY(stampa().opzione("Opt2")->isChecked());
    QVERIFY(stampa().opzione("Opt5")->isChecked());
    QCOMPARE(modulo1().TipoScheda, 2);
}

// Keyboard focus alone on a preview button reveals its print button. It does not fill the labels,
// which takes a click.
void TestFrmStampa::rivelaDaTastiera()
{
    // Tab through the options until the pupils' preview button has the focus.
    QWidget *alunni = stampa().pulsante("CmdSchedaAlunni");
    // The limit of 10 keys turns a broken tab order into a failed comparison below instead of an
    // endless loop.
    for (int passi = 0; passi < 10 && QApplication::focusWidget() != alunni; ++passi)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), alunni);
    QVERIFY(stampa().pulsante("CmdStampaAlunni")->isVisible());
    QVERIFY(!stampa().pulsante("CmdStampaDocenti")->isVisible());
    for (int k = 1; k <= kEtichette; ++k)
        QVERIFY(stampa().LblOp(k)->text().isEmpty());

    // Onwards to the teachers' one: its print button comes too, in its turn.
    QTest::keyClick(alunni, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stampa().pulsante("CmdSchedaDocenti"));
    QVERIFY(stampa().pulsante("CmdStampaDocenti")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), stampa().pulsante("CmdStampaDocenti"));

    // Back-tab from the pupils' preview button reaches the revealed print button before it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // Three steps back in all: from the teachers' print button to the teachers' preview, then the
    // pupils' preview, then the pupils' print button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), stampa().pulsante("CmdStampaAlunni"));
}

void TestFrmStampa::accessibilita()
{
    // The window reads as a window; the two print buttons keep their captions and tell
    // pupils from teachers.
    QAccessibleInterface *finestra = QAccessible::queryAccessibleInterface(stampa().widget());
    // The query can return null, so this must pass before the pointer is used.
    QVERIFY(finestra);
    QCOMPARE(finestra->role(), QAccessible::Window);
    QCOMPARE(finestra->text(QAccessible::Name), "VISUALIZZAZIONE SCHEDA");
    PulsanteComando *alunni = stampa().pulsante("CmdStampaAlunni");
    PulsanteComando *docenti = stampa().pulsante("CmdStampaDocenti");
    QCOMPARE(alunni->text(), "STAMPA SCHEDA ");
    QCOMPARE(docenti->text(), "STAMPA SCHEDA");
    // The visible captions differ by just a trailing space, so the accessible description is what
    // tells a screen reader user which sheet will be printed.
    const QString perAlunni
        = QAccessible::queryAccessibleInterface(alunni)->text(QAccessible::Description);
    const QString perDocenti
        = QAccessible::queryAccessibleInterface(docenti)->text(QAccessible::Description);
    QVERIFY2(perAlunni.contains("alunni"), qPrintable(perAlunni));
    QVERIFY2(perDocenti.contains("docenti"), qPrintable(perDocenti));
}

// The names of the controls that Tab (or Back-tab) reaches, one key at a time.
QStringList giro(Qt::Key tasto, int passi)
{
    QStringList raggiunti;
    for (int n = 0; n < passi; ++n) {
        // The focused widget is looked up again for every key, because each key moves the focus.
        // Some widget must have the focus when this is called.
        QTest::keyClick(QApplication::focusWidget(), tasto);
        raggiunti << QApplication::focusWidget()->objectName();
    }
    return raggiunti;
}

void TestFrmStampa::sequenzaTab()
{
    // An option group is one stop, entered on its selected option; a preview button reveals
    // its print button, which comes next time round.
    QCOMPARE(QApplication::focusWidget(), stampa().opzione("Opt10"));
    // The pupils' print button precedes its preview button in the order, so it is still hidden
    // when Tab passes its place and first appears in the second round. The teachers' print button
    // follows its preview button and is reached at once.
    QCOMPARE(giro(Qt::Key_Tab, 10),
             (QStringList {"Opt3", "CmdSchedaAlunni", "CmdSchedaDocenti", "CmdStampaDocenti",
                           "CmdRicomincia", "Command1", "Opt10", "Opt3", "CmdStampaAlunni",
                           "CmdSchedaAlunni"}));
    // Continues from CmdSchedaAlunni, where the ten Tabs ended, so this list depends on the
    // previous call.
    QCOMPARE(giro(Qt::Key_Backtab, 4),
             (QStringList {"CmdStampaAlunni", "Opt3", "Opt10", "Command1"}));

    // After another option is chosen, the group is entered on that one.
    stampa().opzione("Opt1")->setFocus(Qt::MouseFocusReason);
    stampa().opzione("Opt1")->setChecked(true);
    // Leaves the group from Opt1 towards the start of the order and wraps round to Command1; the
    // next two Tabs then return to Opt1, not to the default Opt3.
    QCOMPARE(giro(Qt::Key_Backtab, 2), (QStringList {"Opt10", "Command1"}));
    QCOMPARE(giro(Qt::Key_Tab, 2), (QStringList {"Opt10", "Opt1"}));
}

void TestFrmStampa::frecceNeiGruppi_data()
{
    QTest::addColumn<QString>("da");     // the option with the focus, reached by Tab
    QTest::addColumn<QString>("tasti");  // arrow keys, in order
    QTest::addColumn<QString>("scelta"); // the option selected and focused afterwards
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    QTest::newRow("operazioni su") << "Opt10"
                                   << "Up"
                                   << "Opt5" << 12 << 5;
    QTest::newRow("operazioni su e giù") << "Opt10"
                                         << "Up Down"
                                         << "Opt10" << 12 << 10;
    // Down on the last option stays there: the arrows do not wrap round to the first option or
    // cross into the other group.
    QTest::newRow("operazioni giù dall'ultima") << "Opt10"
                                                << "Down"
                                                << "Opt10" << 12 << 10;
    QTest::newRow("esercizi su") << "Opt3"
                                 << "Up"
                                 << "Opt2" << 8 << 10;
    QTest::newRow("esercizi su due volte") << "Opt3"
                                           << "Up Up"
                                           << "Opt1" << 4 << 10;
    // Traced from Opt3: Up selects Opt2, Up selects Opt1, Down returns to Opt2, hence 8 exercises,
    // with the operations still at 10.
    QTest::newRow("esercizi su, su, giù") << "Opt3"
                                          << "Up Up Down"
                                          << "Opt2" << 8 << 10;
}

void TestFrmStampa::frecceNeiGruppi()
{
    QFETCH(QString, da);
    QFETCH(QString, tasti);
    QFETCH(QString, scelta);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    // The window opens with the focus on Opt10, so those rows need no Tab and the Opt3 rows need
    // one. The limit ends the search if the option is never reached.
    for (int passi = 0; passi < 20 && QApplication::focusWidget()->objectName() != da; ++passi)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), da);
    // Keys are separated by single spaces, and any word other than "Up" is sent as Down, so a
    // misspelt row would not be reported as such.
    for (const QString &tasto : tasti.split(' '))
        QTest::keyClick(QApplication::focusWidget(), tasto == "Up" ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget()->objectName(), scelta);
    QVERIFY(stampa().opzione(scelta.toUtf8().constData())->isChecked());
    // Moving with the arrows must update the counts just as a click does, not merely move the
    // focus.
    QCOMPARE(stampa().dati().NumEsercizi, esercizi);
    QCOMPARE(stampa().dati().NumOperazioni, operazioni);
}

// Four ways out of the window. All must leave the same state, so they share one set of checks.
void TestFrmStampa::chiusura_data()
{
    QTest::addColumn<QString>("modo");
    QTest::newRow("ESCI") << "ESCI";
    QTest::newRow("menu Esci") << "menu";
    QTest::newRow("casella di chiusura") << "chiusura";
    QTest::newRow("richiesta di scaricamento") << "unload";
}

void TestFrmStampa::chiusura()
{
    QFETCH(QString, modo);
    // A preview comes first so that there are filled labels, a revealed print button and a filled
    // Scheda to compare after reopening.
    clicca(stampa().pulsante("CmdSchedaAlunni"));
    const DatiScheda prima = stampa().dati();

    if (modo == "ESCI")
        clicca(stampa().pulsante("Command1"));
    else if (modo == "menu")
        aiuti::voce(stampa(), "MnuEsci");
    else if (modo == "chiusura")
        QVERIFY(stampa().widget()->close());
    else
        stampa().Unload();

    QVERIFY(!stampa().caricata());
    QVERIFY(FrmInizio::istanza().visibile());
    // Compares addresses: the window manager's active form must be the start window instance
    // itself.
    QCOMPARE(ui::GestoreFinestre::istanza().attiva(), &FrmInizio::istanza());
    QVERIFY(aiuti::attendiAttiva(FrmInizio::istanza()));
    QVERIFY(frmSfondo::istanza().visibile());
    // Run before reopening, as cleanup does between tests, so that the second opening begins from
    // the same conditions as the first.
    aiuti::eliminaRimasti();

    // Opening again: Load runs again on the same data.
    apri();
    const DatiScheda &d = stampa().dati();
    // Reopening restores the default options and hides the print buttons, while Scheda survives
    // from the earlier preview and the exercises are drawn anew.
    QCOMPARE(d.NumEsercizi, 12);
    QCOMPARE(d.NumOperazioni, 10);
    QVERIFY(stampa().opzione("Opt3")->isChecked());
    QVERIFY(stampa().LblOp(1)->text().isEmpty());
    QVERIFY(!stampa().pulsante("CmdStampaAlunni")->isVisible());
    QCOMPARE(d.Scheda, prima.Scheda);
    QVERIFY(d.TestoP != prima.TestoP || d.TestoA != prima.TestoA);
}

// Generates main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestFrmStampa)
#include "tst_frmstampa.moc"
