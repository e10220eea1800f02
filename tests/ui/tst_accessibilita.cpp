// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets of the program's windows: each control the name a teacher reads
// beside it, windows named by their titles, empty labels silent, captions on screen unchanged.
#include "AiutiFinestre.h"
#include "Controlli.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

using namespace vorteno;
using aiuti::clicca;

namespace {

// Picks the singleton by name. A name that matches no case yields the start window, so a misspelt
// name in a data row would silently test FrmInizio.
ui::Finestra &finestra(const QString &nome)
{
    if (nome == "FrmStampa")
        return FrmStampa::istanza();
    if (nome == "FrmClasse")
        return FrmClasse::istanza();
    if (nome == "frmSfondo")
        return frmSfondo::istanza();
    return FrmInizio::istanza();
}

// Opens the window as a teacher would; the start window and the backdrop are open already.
void apri(const QString &nome)
{
    // Both windows are opened through the start window's own controls, and clicca() insists that
    // the button is visible. A window already loaded is left as it is.
    if (nome == "FrmStampa" && !FrmStampa::istanza().caricata())
        clicca(FrmInizio::istanza().pulsante("Command1"));
    if (nome == "FrmClasse" && !FrmClasse::istanza().caricata())
        aiuti::voce(FrmInizio::istanza(), "mnuClasse");
    QVERIFY(finestra(nome).caricata());
}

// Unloads what apri() may have opened; the backdrop and the start window stay loaded for the next
// row.
void chiudiAperte()
{
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmClasse::istanza().caricata())
        FrmClasse::istanza().Unload();
    // Unloaded widgets wait for a deferred delete, so it is forced here and the next row does not
    // meet the old ones.
    aiuti::eliminaRimasti();
}

// Every interface below `radice`, depth first, with its own.
void raccogli(QAccessibleInterface *radice, QList<QAccessibleInterface *> &tutte)
{
    // Hidden interfaces are collected too; the caller filters them by state.
    tutte << radice;
    // child() may return null for an index within childCount(), and such entries are skipped.
    for (int i = 0; i < radice->childCount(); ++i)
        if (QAccessibleInterface *figlio = radice->child(i))
            raccogli(figlio, tutte);
}

} // namespace

class TestAccessibilita : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void nomi_data();
    void nomi();
    void ogniControlloHaUnNome_data();
    void ogniControlloHaUnNome();
    void anteprimaSilenziosa();

private:
    // Not a slot, so Qt Test does not run it as a test of its own.
    void verificaNomi(ui::Finestra &f);
};

void TestAccessibilita::initTestCase()
{
    aiuti::avvia();
}

// Qt Test calls this after each data row, failed ones included, so every row opens its window
// afresh.
void TestAccessibilita::cleanup()
{
    chiudiAperte();
}

void TestAccessibilita::cleanupTestCase()
{
    aiuti::termina();
}

void TestAccessibilita::nomi_data()
{
    // The column order must match the order in which riga streams its values, and nomi() fetches
    // them by these names.
    QTest::addColumn<QString>("finestra");
    QTest::addColumn<QString>("controllo"); // "" for the window itself
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QAccessible::Role>("ruolo");
    QTest::addColumn<QString>("didascalia"); // on screen, unchanged; "-" where none is shown

    using A = QAccessible;
    // Adds a row tagged with window, control and any index other than 0, such as "FrmClasse Chk7"
    // or "frmSfondo finestra". The tag keeps elements of one control array apart.
    const auto riga = [](const char *f, const char *c, int i, const char *n, A::Role r,
                         const char *d) {
        QTest::addRow("%s %s%s", f, *c ? c : "finestra", i ? qPrintable(QString::number(i)) : "")
            << QString::fromUtf8(f) << QString::fromUtf8(c) << i << QString::fromUtf8(n) << r
            << QString::fromUtf8(d);
    };
    // Here the name and the caption differ on purpose: the title on screen stays "Form1" while
    // "Vorteno.1" is read. Likewise "E S C I" is read as "Esci", and the blanks around a caption
    // are left out of the name.
    riga("frmSfondo", "", 0, "Vorteno.1", A::Window, "Form1");
    riga("FrmInizio", "", 0, "STAMPA SCHEDE", A::Window, "     STAMPA SCHEDE");
    riga("FrmInizio", "Label4", 0, "Vorteno.1", A::StaticText, " VORTENO . 1");
    riga("FrmInizio", "Combo1", 0, "Tipo di calcolo", A::ComboBox, "-");
    riga("FrmInizio", "Command1", 0, "NUMERO DA 1 A 30", A::Button, "NUMERO DA 1 A 30");
    riga("FrmInizio", "Command9", 0, "Esci", A::Button, "E S C I");
    riga("FrmStampa", "", 0, "VISUALIZZAZIONE SCHEDA", A::Window, "VISUALIZZAZIONE SCHEDA");
    riga("FrmStampa", "Opt5", 0, "5 operazioni per esercizio", A::RadioButton,
         "5 operazioni per esercizio");
    riga("FrmStampa", "CmdSchedaAlunni", 0, "VISUALIZZA SCHEDA ALUNNI", A::Button,
         "VISUALIZZA SCHEDA ALUNNI");
    riga("FrmStampa", "CmdStampaAlunni", 0, "STAMPA SCHEDA", A::Button, "STAMPA SCHEDA ");
    riga("FrmStampa", "Label2", 0, "Numeri da 1 a 30", A::StaticText, "Numeri da 1 a 30");
    riga("FrmClasse", "", 0, "SCHEDE PER LA CLASSE", A::Window, "SCHEDE PER LA CLASSE");
    riga("FrmClasse", "Combo1", 0, "Tipo di calcolo", A::ComboBox, "-");
    riga("FrmClasse", "Combo2", 0, "Numero di schede", A::ComboBox, "-");
    riga("FrmClasse", "Text1", 0, "Codice", A::EditableText, "");
    // Image1 is a label holding a picture, so nomi() finds no text to compare and keeps "-".
    riga("FrmClasse", "Image1", 0, "Anteprima della scheda", A::Graphic, "-");
    riga("FrmClasse", "TxtLeggibili", 0, "Schede ad alta leggibilità", A::EditableText, "");
    // The box shows only its number, so the name has to say what the number means; with 8 the
    // Italian article is elided.
    riga("FrmClasse", "Chk", 7, "Tabellina del 7", A::CheckBox, "7");
    riga("FrmClasse", "Chk", 8, "Tabellina dell'8", A::CheckBox, "8");
    riga("FrmClasse", "CmdSalvaPdf", 0, "Salva PDF…", A::Button, "Salva PDF…");
    riga("FrmClasse", "ComboPerScheda", 0, "Operazioni per scheda", A::ComboBox, "-");
}

void TestAccessibilita::nomi()
{
    QFETCH(QString, finestra);
    QFETCH(QString, controllo);
    QFETCH(int, indice);
    QFETCH(QString, nome);
    QFETCH(QAccessible::Role, ruolo);
    QFETCH(QString, didascalia);

    apri(finestra);
    // The fetched variable hides the function of the same name, hence the global qualifier.
    ui::Finestra &f = ::finestra(finestra);
    QWidget *w = controllo.isEmpty() ? f.widget() : f.controllo(controllo.toStdString(), indice);
    QVERIFY(w);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), nome);
    QCOMPARE(a->role(), ruolo);

    // "-" survives for whatever has no caption of its own: combo boxes and labels with a pixmap,
    // which fall through every branch.
    QString mostrata = QStringLiteral("-");
    if (controllo.isEmpty())
        mostrata = w->windowTitle();
    else if (auto *e = qobject_cast<QLabel *>(w); e && e->pixmap().isNull())
        mostrata = e->text();
    else if (auto *b = qobject_cast<QAbstractButton *>(w))
        mostrata = b->text();
    else if (auto *c = qobject_cast<QLineEdit *>(w))
        mostrata = c->text();
    // Compared untrimmed, so a caption changed only in its blanks fails too.
    QCOMPARE(mostrata, didascalia);
}

void TestAccessibilita::ogniControlloHaUnNome_data()
{
    QTest::addColumn<QString>("finestra");
    for (const char *f : {"frmSfondo", "FrmInizio", "FrmStampa", "FrmClasse"})
        QTest::newRow(f) << QString::fromLatin1(f);
}

// Whatever a screen reader reaches has a name of words: not empty, no blanks around it, not
// spelt out letter by letter, and a window's own name is not its object name.
void TestAccessibilita::ogniControlloHaUnNome()
{
    QFETCH(QString, finestra);
    apri(finestra);
    ui::Finestra &f = ::finestra(finestra);
    // Every kind of sheet of the class window, each with its own panel.
    ui::ElencoDiscesa *tipi = finestra == "FrmClasse" ? f.elenco("Combo1") : nullptr;
    // Windows without a list of kinds get a single pass with tipo 0.
    for (int tipo = 0; tipo < (tipi ? tipi->count() : 1); ++tipo) {
        if (tipi) {
            tipi->setCurrentIndex(tipo);
            // setCurrentIndex() alone does not emit activated(), the signal of a user's pick, so
            // it is raised by hand to make the window switch panels.
            emit tipi->activated(tipo);
        }
        verificaNomi(f);
    }
}

void TestAccessibilita::verificaNomi(ui::Finestra &f)
{
    QList<QAccessibleInterface *> tutte;
    raccogli(QAccessible::queryAccessibleInterface(f.widget()), tutte);
    // Matches single characters parted by single blanks: "E S C I" is caught, "Esci" and a lone
    // "7" are not.
    const QRegularExpression compitata(QStringLiteral("^(\\S )+\\S$"));
    int raggiunte = 0;
    for (QAccessibleInterface *a : tutte) {
        const QAccessible::State stato = a->state();
        if (stato.invisible)
            continue;
        const QString nome = a->text(QAccessible::Name);
        // Only these must have a name. Other visible interfaces may have an empty one, which also
        // passes the checks on blanks and spelling below.
        const bool daNominare = stato.focusable || a->role() == QAccessible::Window
            || a->role() == QAccessible::StaticText || a->role() == QAccessible::Graphic;
        // Identifies the offending interface in a failure message; object() can be null, and then
        // the object name is left blank.
        const QString dove = QStringLiteral("%1 (%2): \"%3\"")
                                 .arg(a->object() ? a->object()->objectName() : QString())
                                 .arg(int(a->role()))
                                 .arg(nome);
        if (daNominare) {
            ++raggiunte;
            QVERIFY2(!nome.isEmpty(), qPrintable(dove));
        }
        QVERIFY2(nome == nome.trimmed(), qPrintable(dove));
        QVERIFY2(!compitata.match(nome).hasMatch(), qPrintable(dove));
        QVERIFY2(nome != QLatin1String("Form1"), qPrintable(dove));
        if (a->role() == QAccessible::ComboBox) { // named by its entry tells nothing
            QVERIFY2(nome != a->text(QAccessible::Value), qPrintable(dove));
            // Its entry is its value and its text, as the list shows it.
            const auto *elenco = qobject_cast<const QComboBox *>(a->object());
            QVERIFY2(elenco, qPrintable(dove));
            QCOMPARE(a->text(QAccessible::Value), elenco->currentText());
            QAccessibleTextInterface *testo = a->textInterface();
            QVERIFY2(testo, qPrintable(dove));
            // The cast gives both sides the same type, as QCOMPARE requires.
            QCOMPARE(testo->characterCount(), int(elenco->currentText().size()));
            QCOMPARE(testo->text(0, testo->characterCount()), elenco->currentText());
        }
    }
    // Without this, a window exposing nothing to name would pass with no check made.
    QVERIFY(raggiunte > 0);
}

// Before a preview the 120 cells say nothing; after one at 4 x 5 exactly its 20 items are read,
// each as shown.
void TestAccessibilita::anteprimaSilenziosa()
{
    apri(QStringLiteral("FrmStampa"));
    FrmStampa &f = FrmStampa::istanza();
    // Names of the cells not hidden from a screen reader, in index order.
    const auto letti = [&f] {
        QStringList t;
        for (int k = 1; k <= 120; ++k) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(f.LblOp(k));
            if (!a->state().invisible)
                t << a->text(QAccessible::Name);
        }
        return t;
    };
    QVERIFY(letti().isEmpty());

    clicca(f.opzione("Opt1"));
    clicca(f.opzione("Opt5"));
    clicca(f.pulsante("CmdSchedaAlunni"));
    // Expected exercise by exercise, from [1][1] to [1][5], then [2][1], up to [4][5]. The arrays
    // count from 1, and the texts are trimmed because names carry no outer blanks.
    QStringList attesi;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 5; ++j)
            attesi << QString::fromStdString(f.dati().TestoAlunni[i][j]).trimmed();
    QCOMPARE(letti(), attesi);

    // Starting over must silence the cells again, not just clear what they show.
    clicca(f.pulsante("CmdRicomincia"));
    QVERIFY(letti().isEmpty());
}

// Creates the application object and runs the slots; the .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAccessibilita)
#include "tst_accessibilita.moc"
