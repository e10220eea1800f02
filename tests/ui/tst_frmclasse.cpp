// SPDX-License-Identifier: GPL-3.0-or-later
// The class window driven offscreen as a teacher does: opened from the start window's menu,
// its choices, a code typed in, printing to a recording printer, saving a PDF.

#include "AiutiFinestre.h"
#include "CodiceScheda.h"
#include "Controlli.h"
#include "DiscoPiccolo.h"
#include "FabbricaStampante.h"
#include "FrmStampaClasse.h"
#include "PannelloColonna.h"
#include "PannelloPiano.h"
#include "SchedaRipasso.h"
#include "StampaClasse.h"
#include "StampanteRegistratrice.h"
#include "TipoScheda.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include <set>

using namespace vorteno;
using aiuti::clicca;
using vorteno::prova::StampanteRegistratrice;
using Op = StampanteRegistratrice::Operazione;

Q_DECLARE_METATYPE(vorteno::RicettaScheda)

namespace {

FrmClasse &classe()
{
    return FrmClasse::istanza();
}

FrmInizio &inizio()
{
    return FrmInizio::istanza();
}

// The status line as it reads, a line of text to a line (what was done is set in rich text).
QString stato()
{
    const QLabel *e = classe().etichetta("Label4");
    if (e->textFormat() != Qt::RichText)
        return e->text();
    QTextDocument documento;
    documento.setHtml(e->text());
    return documento.toPlainText();
}

void scriviCodice(const QString &codice)
{
    QLineEdit *campo = classe().campo("Text1");
    QVERIFY(campo);
    campo->setFocus();
    campo->clear();
    QTest::keyClicks(campo, codice);
}

// Picks a list entry as the user does (a selection by the program raises nothing).
void scegliVoce(const char *elenco, int posizione)
{
    ui::ElencoDiscesa *e = classe().elenco(elenco);
    QVERIFY(e);
    e->setCurrentIndex(posizione);
    emit e->activated(posizione);
}

// "Stampa…", then "Stampa" in the print dialog it opens, on the printer it proposes.
void stampaDallaFinestra()
{
    clicca(classe().pulsante("CmdStampa"));
    FrmStampaClasse &dialogo = FrmStampaClasse::istanza();
    QVERIFY(dialogo.caricata());
    clicca(dialogo.pulsante("CmdStampa"));
    QVERIFY(!dialogo.caricata());
}

QCheckBox *casella(const char *nome)
{
    return classe().casella(nome);
}

// The box of a table, an element of the control array Chk(1..10).
QCheckBox *tabella(int t)
{
    return classe().casella("Chk", t);
}

// Ticks or clears a box as the user does, clicking on its square.
void spunta(QCheckBox *c)
{
    QVERIFY(c);
    QVERIFY(c->isVisible());
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->height() / 2, c->height() / 2));
}

// What every control shows and whether it takes input, one line each.
QStringList istantanea()
{
    QStringList righe;
    for (QWidget *w : classe().widget()->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty())
            continue;
        QString riga = w->objectName() + (w->isEnabled() ? " attivo" : " spento");
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            riga += b->isChecked() ? " sì" : " no";
        else if (auto *e = qobject_cast<QComboBox *>(w))
            riga += ' ' + e->currentText();
        righe << riga;
    }
    return righe;
}

std::uint16_t maschera(std::initializer_list<int> tabelline)
{
    std::uint16_t m = 0;
    for (int t : tabelline)
        m |= std::uint16_t(1u << (t - 1));
    return m;
}

// Ticks exactly the given tables, box by box, as a teacher would.
void scegliTabelline(std::uint16_t tabelline)
{
    for (int t = 1; t <= 10; ++t)
        if ((tabelline >> (t - 1)) & 1u && !tabella(t)->isChecked())
            spunta(tabella(t));
    for (int t = 1; t <= 10; ++t)
        if (!((tabelline >> (t - 1)) & 1u) && tabella(t)->isChecked())
            spunta(tabella(t));
}

// Every sheet draws from its tables, with no fact twice in an exercise.
void verificaSenzaRipetizioni(const std::vector<SchedaClasse> &schede, std::uint16_t tabelline)
{
    for (const SchedaClasse &s : schede) {
        for (int i = 1; i <= 12; ++i) {
            std::set<std::pair<int, int>> fatti;
            for (int j = 1; j <= 10; ++j) {
                const int a = std::stoi(s.dati.TestoA[i][j]), b = std::stoi(s.dati.TestoB[i][j]);
                const auto diTabella = [&](int t, int f) {
                    return t <= 10 && ((tabelline >> (t - 1)) & 1u) && f >= 1 && f <= 10;
                };
                if (tabelline)
                    QVERIFY2(diTabella(a, b) || diTabella(b, a),
                             qPrintable(QStringLiteral("%1 x %2").arg(a).arg(b)));
                fatti.insert({std::min(a, b), std::max(a, b)});
            }
            QCOMPARE(int(fatti.size()), 10);
        }
    }
}

} // namespace

class TestFrmClasse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void apertura();
    void sceltaDelleTabelline();
    void tabelline_data();
    void tabelline();
    void codiceDiTabelline();
    void chiusura_data();
    void chiusura();
    void scelte_data();
    void scelte();
    void scelteRestanoNuoveSchede();
    void colonna();
    void sceltePerLeCifre_data();
    void sceltePerLeCifre();
    void perDieci();
    void virgolaInColonna_data();
    void virgolaInColonna();
    void conteCheStanno_data();
    void conteCheStanno();
    void codice();
    void codiceDiRipasso();
    void codiceNonValido_data();
    void codiceNonValido();
    void codiceGiudicato_data();
    void codiceGiudicato();
    void codiceMostraLaSuaScheda_data();
    void codiceMostraLaSuaScheda();
    void soloTastiera();
    void leggibiliDaTastiera_data();
    void leggibiliDaTastiera();
    void altaLeggibilita_data();
    void altaLeggibilita();
    void elencoLeggibiliNonValido();
    void anteprimaDiOgniScheda();
    void stampa();
    void elencoEPiano();
    void stampaFallita();
    void salvaPdf();
    void salvaPdfFallito();
    void nessunSuccessoDopoUnGuasto();
    void salvaPdfDiscoPieno();
    void ogniVoceUnaRicettaValida();

private:
    aiuti::Messaggi m_messaggi;
    StampanteRegistratrice m_stampante;
};

void TestFrmClasse::initTestCase()
{
    aiuti::avvia();
    impostaFabbricaStampante(m_stampante.fabbrica());
    // The print dialog offers one printer, the recording one's stand-in.
    FrmStampaClasse::impostaElencoStampanti([](std::string *) {
        return std::vector<StampanteDisponibile> {{"vorteno-prova", "", true}};
    });
}

void TestFrmClasse::init()
{
    m_messaggi.ricevuti.clear();
    aiuti::voce(inizio(), "mnuClasse");
    QVERIFY(aiuti::attendiAttiva(classe()));
    // The window keeps its choices for the run: every test starts from the first ones, the
    // kind first, since it decides which choices are shown.
    scegliVoce("Combo1", 0);
    clicca(classe().opzione("OptLivello", 1));
    clicca(classe().opzione("Opt12"));
    clicca(classe().opzione("Opt10"));
    clicca(classe().opzione("OptPagine"));
    scegliVoce("Combo2", kCopieIniziali - 1);
    if (!casella("ChkSenzaRipetizioni")->isChecked())
        spunta(casella("ChkSenzaRipetizioni"));
    if (!casella("ChkSenzaPerUno")->isChecked())
        spunta(casella("ChkSenzaPerUno"));
    // The table's box takes clicks only while high readability is ticked.
    if (casella("ChkTavola")->isChecked()) {
        if (!casella("ChkAltaLeggibilita")->isChecked())
            spunta(casella("ChkAltaLeggibilita"));
        spunta(casella("ChkTavola"));
    }
    if (casella("ChkAltaLeggibilita")->isChecked())
        spunta(casella("ChkAltaLeggibilita"));
}

void TestFrmClasse::cleanup()
{
    FrmClasse::impostaSceltaFile({});
    if (classe().caricata())
        classe().Unload();
    aiuti::eliminaRimasti();
    QVERIFY(aiuti::attendiAttiva(inizio()));
}

void TestFrmClasse::cleanupTestCase()
{
    impostaFabbricaStampante({});
    aiuti::termina();
}

// The menu item takes the start window's place; the window opens on a set of 25 sheets of the
// first kind and level, its first sheet previewed with its code.
void TestFrmClasse::apertura()
{
    QCOMPARE(inizio().voceMenu("mnuClasse")->iconText(), QStringLiteral("Classe"));
    QVERIFY(!inizio().visibile());
    QVERIFY(classe().visibile());
    QCOMPARE(classe().widget()->windowTitle(), QStringLiteral("SCHEDE PER LA CLASSE"));
    QCOMPARE(classe().elenco("Combo1")->count(), 5);
    QCOMPARE(classe().elenco("Combo1")->List(3), QStringLiteral("Moltiplicazioni in colonna"));
    QCOMPARE(classe().elenco("Combo1")->List(4), QStringLiteral("Per 10, 100, 1000"));
    QCOMPARE(classe().elenco("Combo1")->Text(), QStringLiteral("Calcolo del prodotto"));
    QCOMPARE(classe().elenco("Combo2")->Text(), QStringLiteral("25"));
    const RicettaScheda r = classe().ricetta();
    QCOMPARE(stato(), "Scheda 1 di 25, codice " + QString::fromStdString(codiceScheda(r)));
    QVERIFY(!classe().etichetta("Image1")->pixmap().isNull());
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 25);
}

void TestFrmClasse::chiusura_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("Chiudi") << 0;
    QTest::newRow("casella di chiusura") << 1;
    QTest::newRow("Unload") << 2;
    QTest::newRow("Esc") << 3;
    QTest::newRow("Esc nel codice") << 4;
}

// The tables as a teacher picks them: "TABELLINE" with no box ticked takes all ten; boxes narrow
// them, down to one, which stays; a level brings back its repeats, which the box can turn off;
// a box ticked while a level is chosen chooses the tables again, without repeats.
void TestFrmClasse::sceltaDelleTabelline()
{
    QVERIFY(casella("ChkSenzaRipetizioni")->isChecked());
    clicca(classe().opzione("OptTabelline"));
    QVERIFY(classe().opzione("OptTabelline")->isChecked());
    QVERIFY(!classe().opzione("OptLivello", 1)->isChecked());
    RicettaScheda r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::Tabelline);
    QCOMPARE(r.tabelline, kTabellineTutte);
    QVERIFY(r.senzaRipetizioni);
    QVERIFY(!r.senzaPerUno);
    QCOMPARE(r.versione, kVersioneCorrente);
    QVERIFY(casella("ChkSenzaRipetizioni")->isChecked());
    // Every table goes from 1 to 10: no choice of leaving x 1 out.
    QVERIFY(!casella("ChkSenzaPerUno")->isChecked());
    QVERIFY(!casella("ChkSenzaPerUno")->isEnabled());
    for (int t = 1; t <= 10; ++t)
        QVERIFY(tabella(t)->isChecked());

    for (int t = 1; t <= 9; ++t)
        spunta(tabella(t));
    QCOMPARE(classe().ricetta().tabelline, maschera({10}));
    QVERIFY(!stato().contains("tabellina"));
    spunta(tabella(10));
    QVERIFY(tabella(10)->isChecked());
    QCOMPARE(classe().ricetta().tabelline, maschera({10}));
    QVERIFY(stato().endsWith("\nAlmeno una tabellina deve restare spuntata: per cambiarla, "
                             "spuntarne prima un'altra."));

    clicca(classe().opzione("OptLivello", 2));
    QVERIFY(!stato().contains("tabellina")); // until the next change
    r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::Livello);
    QCOMPARE(int(r.livello), 2);
    // A level set is made without repeats and without x 1, to begin with.
    QCOMPARE(r.versione, kVersioneLivello);
    QVERIFY(r.senzaRipetizioni);
    QVERIFY(r.senzaPerUno);
    QVERIFY(casella("ChkSenzaRipetizioni")->isChecked());
    QVERIFY(casella("ChkSenzaPerUno")->isChecked());
    QVERIFY(casella("ChkSenzaPerUno")->isEnabled());
    spunta(casella("ChkSenzaRipetizioni"));
    QVERIFY(!classe().ricetta().senzaRipetizioni);
    spunta(casella("ChkSenzaRipetizioni"));
    QVERIFY(classe().ricetta().senzaRipetizioni);
    spunta(casella("ChkSenzaPerUno"));
    QVERIFY(!classe().ricetta().senzaPerUno);
    spunta(casella("ChkSenzaPerUno"));
    QVERIFY(classe().ricetta().senzaPerUno);
    const auto schede = classe().schede();
    QVERIFY(schede);
    verificaSenzaRipetizioni(*schede, 0);
    QVERIFY(!stato().contains('\n'));

    spunta(tabella(3));
    r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::Tabelline);
    QCOMPARE(r.tabelline, maschera({3, 10}));
    QVERIFY(r.senzaRipetizioni);
    QVERIFY(classe().opzione("OptTabelline")->isChecked());
    QVERIFY(!classe().opzione("OptLivello", 2)->isChecked());
    QVERIFY(m_messaggi.ricevuti.isEmpty());
}

void TestFrmClasse::tabelline_data()
{
    QTest::addColumn<std::uint16_t>("tabelline");
    QTest::addColumn<QString>("obiettivo");
    QTest::newRow("solo il 7") << maschera({7}) << "Tabellina del 7";
    QTest::newRow("dal 6 al 9") << maschera({6, 7, 8, 9}) << "Tabelline del 6, 7, 8, 9";
    QTest::newRow("2, 5 e 10") << maschera({2, 5, 10}) << "Tabelline del 2, 5, 10";
}

// Chosen tables make a set without repeats, previewed with its first code; printed, the
// objective line of every page names the tables; the choice stays for the next opening, with
// new codes.
void TestFrmClasse::tabelline()
{
    QFETCH(std::uint16_t, tabelline);
    QFETCH(QString, obiettivo);
    const QImage prima = classe().etichetta("Image1")->pixmap().toImage();
    scegliTabelline(tabelline);
    const RicettaScheda r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::Tabelline);
    QCOMPARE(r.tabelline, tabelline);
    QVERIFY(r.senzaRipetizioni);
    QVERIFY(ricettaValida(r));
    QCOMPARE(stato(), "Scheda 1 di 25, codice " + QString::fromStdString(codiceScheda(r)));
    QVERIFY(classe().etichetta("Image1")->pixmap().toImage() != prima);
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 25);
    verificaSenzaRipetizioni(*schede, tabelline);

    clicca(classe().opzione("OptNessuna"));
    const std::size_t lavori = m_stampante.lavori().size();
    stampaDallaFinestra();
    // One job more: the last one is this print's (reading past an empty list would crash).
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QCOMPARE(m_stampante.lavori().back(), 25);
    const auto &pagine = m_stampante.pagine();
    for (std::size_t k = pagine.size() - 25; k < pagine.size(); ++k) {
        const auto &righe = pagine[k];
        QVERIFY(std::any_of(righe.begin(), righe.end(), [&](const auto &v) {
            return QString::fromStdString(v.testo) == obiettivo;
        }));
    }
    QVERIFY(m_messaggi.ricevuti.isEmpty());

    clicca(classe().pulsante("CmdChiudi"));
    QVERIFY(aiuti::attendiAttiva(inizio()));
    aiuti::voce(inizio(), "mnuClasse");
    QVERIFY(aiuti::attendiAttiva(classe()));
    QCOMPARE(classe().ricetta().tabelline, tabelline);
    QVERIFY(classe().opzione("OptTabelline")->isChecked());
    QVERIFY(casella("ChkSenzaRipetizioni")->isChecked());
    QVERIFY(classe().schede()->front().codice != schede->front().codice);
}

// The code of a tables sheet typed in makes that sheet, whatever the window's choices.
void TestFrmClasse::codiceDiTabelline()
{
    RicettaScheda r;
    r.fonte = FonteScheda::Tabelline;
    r.tabelline = maschera({4, 8});
    r.senzaRipetizioni = true;
    r.calcolo = 1;
    r.seme = (std::uint64_t(4321) << kBitNumeroScheda) + 2;
    const std::string codice = codiceScheda(r);
    scriviCodice(QString::fromStdString(codice));
    QCOMPARE(stato(),
             QStringLiteral("Dal codice: Scheda 3, codice ") + QString::fromStdString(codice));
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 1);
    QCOMPARE(schede->front().ricetta, r);
    QCOMPARE(schede->front().impostazioni.Obiettivo, std::string("Tabelline del 4, 8"));
    verificaSenzaRipetizioni(*schede, r.tabelline);
}

// Every way of closing brings the start window back, and the class window is unloaded.
void TestFrmClasse::chiusura()
{
    QFETCH(int, modo);
    if (modo == 0)
        clicca(classe().pulsante("CmdChiudi"));
    else if (modo == 1)
        QVERIFY(classe().widget()->close());
    else if (modo == 2)
        classe().Unload();
    else {
        QWidget *focus = modo == 4 ? classe().campo("Text1") : QApplication::focusWidget();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
    }
    QVERIFY(!classe().caricata());
    QVERIFY(aiuti::attendiAttiva(inizio()));
    QVERIFY(inizio().visibile());
}

void TestFrmClasse::scelte_data()
{
    QTest::addColumn<QByteArray>("controllo");
    QTest::addColumn<int>("indice"); // within a control array
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    QTest::newRow("livello 3") << QByteArray("OptLivello") << 3 << 0 << 3 << 12 << 10;
    QTest::newRow("livello 4") << QByteArray("OptLivello") << 4 << 0 << 4 << 12 << 10;
    QTest::newRow("4 esercizi") << QByteArray("Opt4") << 0 << 0 << 1 << 4 << 10;
    QTest::newRow("8 esercizi") << QByteArray("Opt8") << 0 << 0 << 1 << 8 << 10;
    QTest::newRow("5 operazioni") << QByteArray("Opt5") << 0 << 0 << 1 << 12 << 5;
    QTest::newRow("calcolo di un fattore") << QByteArray("Combo1") << 0 << 1 << 1 << 12 << 10;
}

// Each choice changes the set's recipe and the previewed sheet with its code.
void TestFrmClasse::scelte()
{
    QFETCH(QByteArray, controllo);
    QFETCH(int, indice);
    QFETCH(int, calcolo);
    QFETCH(int, livello);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    const QImage prima = classe().etichetta("Image1")->pixmap().toImage();

    if (controllo == "Combo1")
        scegliVoce("Combo1", calcolo);
    else
        clicca(classe().opzione(controllo.constData(), indice));
    const RicettaScheda r = classe().ricetta();
    QCOMPARE(int(r.calcolo), calcolo);
    QCOMPARE(int(r.livello), livello);
    QCOMPARE(int(r.esercizi), esercizi);
    QCOMPARE(int(r.operazioni), operazioni);
    QCOMPARE(stato(), "Scheda 1 di 25, codice " + QString::fromStdString(codiceScheda(r)));
    QVERIFY(classe().etichetta("Image1")->pixmap().toImage() != prima);
}

// The fourth kind shows the column choices in place of the levels, tables and counts of the
// drill sheets, and back; its set and preview are column sheets, the preview the first of them.
void TestFrmClasse::sceltePerLeCifre_data()
{
    QTest::addColumn<int>("cifre"); // entry of "Cifre", from 1
    QTest::addColumn<bool>("somma");
    QTest::addColumn<bool>("zero");
    QTest::addColumn<bool>("insieme"); // both at once
    QTest::newRow("2 per 1") << 1 << false << false << false;
    QTest::newRow("4 per 1") << 3 << false << false << false;
    QTest::newRow("2 per 2") << 4 << true << true << false;
    QTest::newRow("3 per 2") << 5 << true << true << false;
    QTest::newRow("3 per 3") << 6 << true << true << true;
}

// "Riporto solo nella somma" and "Zero nel moltiplicatore" are offered where the second factor's
// digits allow them, together only with three; the recipe takes what is offered, and a choice
// the digits no longer allow is left out, to come back with digits that do.
void TestFrmClasse::sceltePerLeCifre()
{
    QFETCH(int, cifre);
    QFETCH(bool, somma);
    QFETCH(bool, zero);
    QFETCH(bool, insieme);
    scegliVoce("Combo1", 3);
    clicca(classe().opzione("OptCifre", 6));
    QCOMPARE(classe().opzione("OptRiporti", 4)->text(), QStringLiteral("Riporto solo nella somma"));
    QCOMPARE(casella("ChkZero")->text(), QStringLiteral("Zero nel moltiplicatore"));
    clicca(classe().opzione("OptRiporti", 4));
    if (!casella("ChkZero")->isChecked())
        spunta(casella("ChkZero"));
    RicettaScheda r = classe().ricetta();
    QCOMPARE(r.colonna.riporti, RiportiColonna::Somma);
    QVERIFY(r.colonna.zeroNelMoltiplicatore);

    clicca(classe().opzione("OptCifre", cifre));
    r = classe().ricetta();
    QVERIFY(ricettaValida(r));
    QCOMPARE(r.colonna.riporti == RiportiColonna::Somma, insieme);
    QCOMPARE(r.colonna.zeroNelMoltiplicatore, zero);
    QCOMPARE(casella("ChkZero")->isEnabled(), zero);
    QCOMPARE(casella("ChkZero")->isChecked(), zero);
    QCOMPARE(classe().opzione("OptRiporti", 4)->isEnabled(), insieme);
    // Without the zero, carries only in the sum wherever the second factor has two digits.
    if (zero) {
        spunta(casella("ChkZero"));
        QVERIFY(!classe().ricetta().colonna.zeroNelMoltiplicatore);
    }
    QCOMPARE(classe().opzione("OptRiporti", 4)->isEnabled(), somma);
    if (somma) {
        clicca(classe().opzione("OptRiporti", 4));
        QCOMPARE(classe().ricetta().colonna.riporti, RiportiColonna::Somma);
        QVERIFY(ricettaValida(classe().ricetta()));
    }

    // Back to three digits: the choices come back as they were left.
    clicca(classe().opzione("OptCifre", 6));
    QVERIFY(ricettaValida(classe().ricetta()));
    QVERIFY(casella("ChkZero")->isEnabled());
    QVERIFY(classe().opzione("OptRiporti", 4)->isEnabled());
    if (!casella("ChkZero")->isChecked())
        spunta(casella("ChkZero"));
    clicca(classe().opzione("OptRiporti", 1));
    spunta(casella("ChkZero"));
    clicca(classe().opzione("OptCifre", 1));
}

void TestFrmClasse::colonna()
{
    const auto visibili = [](const QList<QWidget *> &controlli) {
        int n = 0;
        for (QWidget *w : controlli)
            n += w->isVisible();
        return n;
    };
    const auto diEsercizi = [] {
        return QList<QWidget *> {
            classe().opzione("OptLivello", 1), classe().opzione("OptTabelline"),
            classe().casella("Chk", 1),        casella("ChkSenzaRipetizioni"),
            classe().opzione("Opt12"),         classe().opzione("Opt10")};
    };
    const auto diColonna = [] {
        return QList<QWidget *> {classe().opzione("OptCifre", 1),
                                 classe().opzione("OptCifre", 6),
                                 classe().opzione("OptRiporti", 3),
                                 classe().opzione("OptQuadretti", 1),
                                 casella("ChkProvaNove"),
                                 classe().elenco("ComboPerScheda"),
                                 classe().etichetta("LabelPerScheda")};
    };
    QCOMPARE(visibili(diEsercizi()), 6);
    QCOMPARE(visibili(diColonna()), 0);

    scegliVoce("Combo1", 3);
    QCOMPARE(visibili(diEsercizi()), 0);
    QCOMPARE(visibili(diColonna()), 7);
    QCOMPARE(classe().opzione("OptCifre", 1)->text(), QStringLiteral("2 per 1"));
    QCOMPARE(classe().opzione("OptRiporti", 1)->text(), QStringLiteral("Senza riporto"));
    QCOMPARE(classe().opzione("OptQuadretti", 2)->text(), QStringLiteral("5 mm"));
    clicca(classe().opzione("OptCifre", 5));
    clicca(classe().opzione("OptRiporti", 2));
    clicca(classe().opzione("OptQuadretti", 2));
    RicettaScheda r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::Colonna);
    QCOMPARE(r.colonna.cifre, CifreColonna::TrePerDue);
    QCOMPARE(r.colonna.riporti, RiportiColonna::Con);
    QCOMPARE(r.colonna.quadretti, QuadrettiColonna::Cinque);
    QVERIFY(ricettaValida(r));
    QCOMPARE(stato(), "Scheda 1 di 25, codice " + QString::fromStdString(codiceScheda(r)));
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 25);
    QCOMPARE(int(schede->front().moltiplicazioni.size()), int(r.colonna.perScheda));
    // The preview is the first sheet's page as it prints.
    QLabel *immagine = classe().etichetta("Image1");
    const QImage anteprima = immagine->pixmap().toImage();
    const QImage attesa = anteprimaPaginaAlunni(
        schede->front(), immagine->height() * immagine->devicePixelRatioF() / (297 / 25.4));
    QCOMPARE(anteprima.size(), attesa.size());
    QVERIFY(anteprima.convertToFormat(QImage::Format_RGB32)
            == attesa.convertToFormat(QImage::Format_RGB32));
    // The check by nines is part of the recipe.
    spunta(casella("ChkProvaNove"));
    QVERIFY(classe().ricetta().colonna.provaDelNove);
    spunta(casella("ChkProvaNove"));

    scegliVoce("Combo1", 2);
    QCOMPARE(visibili(diEsercizi()), 6);
    QCOMPARE(visibili(diColonna()), 0);
    r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::Livello);
    QCOMPARE(int(r.calcolo), 2);
    QVERIFY(ricettaValida(r));
}

// The preview is the first sheet's page as it prints.
void verificaAnteprima(const SchedaClasse &prima)
{
    QLabel *immagine = classe().etichetta("Image1");
    const QImage anteprima = immagine->pixmap().toImage();
    const QImage attesa = anteprimaPaginaAlunni(
        prima, immagine->height() * immagine->devicePixelRatioF() / (297 / 25.4));
    QCOMPARE(anteprima.size(), attesa.size());
    QVERIFY(anteprima.convertToFormat(QImage::Format_RGB32)
            == attesa.convertToFormat(QImage::Format_RGB32));
}

// "Per 10, 100, 1000": its own choices in place of the others', each of them in the recipe, the
// set's sheets with a power of ten in every item and the preview of the first; with no power
// ticked, the reason in the status line and no sheet.
void TestFrmClasse::perDieci()
{
    scegliVoce("Combo1", 4);
    for (QWidget *w : QList<QWidget *> {classe().opzione("OptLivello", 1), casella("ChkProvaNove"),
                                        classe().opzione("Opt12"), casella("ChkSenzaRipetizioni")})
        QVERIFY(!w->isVisible());
    QCOMPARE(classe().opzione("OptNumeri", 1)->text(), QStringLiteral("Numeri interi"));
    QCOMPARE(classe().opzione("OptNumeri", 2)->text(), QStringLiteral("Numeri decimali"));
    QCOMPARE(classe().casella("ChkPotenza", 3)->text(), QStringLiteral("1000"));
    for (int i = 1; i <= 3; ++i)
        QVERIFY(classe().casella("ChkPotenza", i)->isChecked());
    RicettaScheda r = classe().ricetta();
    QCOMPARE(r.fonte, FonteScheda::PerDieci);
    QCOMPARE(r.perDieci, (RicettaPerDieci {false, 0b111}));

    clicca(classe().opzione("OptNumeri", 2));
    spunta(classe().casella("ChkPotenza", 2));
    clicca(classe().opzione("OptCalcolo", 3));
    clicca(classe().opzione("OptEserciziPerDieci", 2));
    clicca(classe().opzione("OptOperazioniPerDieci", 1));
    r = classe().ricetta();
    QCOMPARE(r.perDieci, (RicettaPerDieci {true, 0b101}));
    QCOMPARE(int(r.calcolo), 2);
    QCOMPARE(int(r.esercizi), 8);
    QCOMPARE(int(r.operazioni), 5);
    QVERIFY(ricettaValida(r));
    QCOMPARE(stato(), "Scheda 1 di 25, codice " + QString::fromStdString(codiceScheda(r)));
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 25);
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 5; ++j) {
            // The key's: a pupil's item may hide the one number with a comma.
            const std::string &t
                = schede->front().dati.TestoDocenti[std::size_t(i)][std::size_t(j)];
            QString fattori = QString::fromStdString(t).section(" = ", 0, 0);
            fattori.remove('(').remove(')');
            const QStringList f = fattori.split(QStringLiteral(" × "));
            QCOMPARE(f.size(), 2);
            QVERIFY2(f.contains("10") || f.contains("1000"), t.c_str());
            QVERIFY2(t.find(',') != std::string::npos, t.c_str());
        }
    verificaAnteprima(schede->front());

    spunta(classe().casella("ChkPotenza", 1));
    spunta(classe().casella("ChkPotenza", 3));
    QCOMPARE(stato(), QStringLiteral("Scegliere almeno uno tra 10, 100 e 1000."));
    QVERIFY(!classe().schede());
    spunta(classe().casella("ChkPotenza", 2));
    QCOMPARE(classe().ricetta().perDieci, (RicettaPerDieci {true, 0b010}));
    QVERIFY(classe().schede());
}

void TestFrmClasse::virgolaInColonna_data()
{
    QTest::addColumn<int>("cifre");   // OptCifre(1..6)
    QTest::addColumn<int>("virgola"); // OptVirgola(1..3)
    QTest::addColumn<QString>("motivo");
    QTest::newRow("3 per 1, nel primo") << 2 << 2 << QString();
    QTest::newRow("3 per 2, in entrambi") << 5 << 3 << QString();
    QTest::newRow("3 per 1, in entrambi")
        << 2 << 3
        << "Con la virgola in entrambi i fattori il secondo fattore deve avere almeno 2 cifre.";
}

// "Virgola" in the column panel: the choice in the recipe and on the preview's page, or why the
// digits chosen cannot take it, the choices shown as made.
void TestFrmClasse::virgolaInColonna()
{
    QFETCH(int, cifre);
    QFETCH(int, virgola);
    QFETCH(QString, motivo);
    scegliVoce("Combo1", 3);
    QCOMPARE(classe().opzione("OptVirgola", 1)->text(), QStringLiteral("Nessuna"));
    QCOMPARE(classe().opzione("OptVirgola", 2)->text(), QStringLiteral("Nel primo fattore"));
    QCOMPARE(classe().opzione("OptVirgola", 3)->text(), QStringLiteral("In entrambi"));
    clicca(classe().opzione("OptCifre", cifre));
    clicca(classe().opzione("OptVirgola", virgola));
    QVERIFY(classe().opzione("OptCifre", cifre)->isChecked());
    QVERIFY(classe().opzione("OptVirgola", virgola)->isChecked());
    if (!motivo.isEmpty()) {
        QCOMPARE(stato(), motivo);
        QVERIFY(!classe().schede());
    } else {
        const RicettaScheda r = classe().ricetta();
        QCOMPARE(r.colonna.virgola, kVociVirgola[virgola - 1].virgola);
        QVERIFY(ricettaValida(r));
        const auto schede = classe().schede();
        QVERIFY(schede);
        for (const OperazioneColonna &o : schede->front().moltiplicazioni) {
            QVERIFY(o.decimaliA >= 1);
            QCOMPARE(o.decimaliB > 0, virgola == 3);
        }
        verificaAnteprima(schede->front());
    }
    clicca(classe().opzione("OptVirgola", 1));
    clicca(classe().opzione("OptCifre", 1));
    QCOMPARE(classe().ricetta().colonna.virgola, VirgolaColonna::Nessuna);
}

void TestFrmClasse::conteCheStanno_data()
{
    QTest::addColumn<int>("cifre");     // OptCifre(1..6)
    QTest::addColumn<int>("quadretti"); // OptQuadretti(1..3)
    QTest::addColumn<bool>("prova");
    QTest::addColumn<int>("massimo");
    QTest::newRow("2 per 1, 5 mm") << 1 << 2 << false << 12;
    QTest::newRow("2 per 1, 1 cm") << 1 << 1 << false << 9;
    QTest::newRow("3 per 3, 1 cm") << 6 << 1 << false << 2;
    // The cross under the operation (tst_colonna works the counts out).
    QTest::newRow("3 per 3, 1 cm, prova del nove") << 6 << 1 << true << 2;
    QTest::newRow("3 per 3, 5 mm, prova del nove") << 6 << 2 << true << 8;
}

// "Operazioni per scheda" offers 1 up to what fits the digits and squares chosen, no more; a
// count chosen that no longer fits gives way to the largest that does, and comes back.
void TestFrmClasse::conteCheStanno()
{
    QFETCH(int, cifre);
    QFETCH(int, quadretti);
    QFETCH(bool, prova);
    QFETCH(int, massimo);
    scegliVoce("Combo1", 3);
    clicca(classe().opzione("OptCifre", 1));
    clicca(classe().opzione("OptQuadretti", 2));
    if (casella("ChkProvaNove")->isChecked())
        spunta(casella("ChkProvaNove"));
    scegliVoce("ComboPerScheda", 11);
    QCOMPARE(classe().ricetta().colonna.perScheda, std::int16_t(12));

    clicca(classe().opzione("OptCifre", cifre));
    clicca(classe().opzione("OptQuadretti", quadretti));
    if (prova)
        spunta(casella("ChkProvaNove"));
    ui::ElencoDiscesa *conte = classe().elenco("ComboPerScheda");
    QCOMPARE(conte->count(), massimo);
    for (int n = 1; n <= massimo; ++n)
        QCOMPARE(conte->List(n - 1), QString::number(n));
    QCOMPARE(conte->Text(), QString::number(massimo));
    const RicettaScheda r = classe().ricetta();
    QCOMPARE(int(r.colonna.perScheda), massimo);
    QVERIFY(ricettaValida(r));
    QCOMPARE(int(classe().schede()->front().moltiplicazioni.size()), massimo);

    // Back to the first choices: the twelve chosen before.
    if (prova)
        spunta(casella("ChkProvaNove"));
    clicca(classe().opzione("OptCifre", 1));
    clicca(classe().opzione("OptQuadretti", 2));
    QCOMPARE(conte->Text(), QStringLiteral("12"));
}

// The choices stay from one opening to the next; every opening makes a set of new codes.
void TestFrmClasse::scelteRestanoNuoveSchede()
{
    clicca(classe().opzione("OptLivello", 2));
    clicca(classe().opzione("Opt8"));
    clicca(classe().opzione("OptCompatte"));
    scegliVoce("Combo2", 29);
    const auto prima = classe().schede();
    QCOMPARE(int(prima->size()), 30);
    clicca(classe().pulsante("CmdChiudi"));
    QVERIFY(aiuti::attendiAttiva(inizio()));
    aiuti::voce(inizio(), "mnuClasse");
    QVERIFY(aiuti::attendiAttiva(classe()));

    QVERIFY(classe().opzione("OptLivello", 2)->isChecked());
    QVERIFY(classe().opzione("Opt8")->isChecked());
    QVERIFY(classe().opzione("OptCompatte")->isChecked());
    QCOMPARE(classe().elenco("Combo2")->Text(), QStringLiteral("30"));
    QCOMPARE(classe().soluzioni(), Soluzioni::Compatte);
    const auto dopo = classe().schede();
    QCOMPARE(int(dopo->size()), 30);
    std::set<std::string> codici;
    for (const auto &s : *prima)
        codici.insert(s.codice);
    for (const auto &s : *dopo)
        QVERIFY2(!codici.contains(s.codice), s.codice.c_str());
}

// A code typed in, however written, makes that one sheet; emptied, the set is back.
void TestFrmClasse::codice()
{
    RicettaScheda r;
    r.calcolo = 2;
    r.livello = 3;
    r.esercizi = 8;
    r.operazioni = 5;
    r.seme = (std::uint64_t(98765) << kBitNumeroScheda) + 6;
    const std::string codice = codiceScheda(r);
    scriviCodice(QString::fromStdString(codice).toLower());
    QCOMPARE(stato(),
             QStringLiteral("Dal codice: Scheda 7, codice ") + QString::fromStdString(codice));
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 1);
    QCOMPARE(schede->front().ricetta, r);

    const std::size_t lavori = m_stampante.lavori().size();
    stampaDallaFinestra();
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QCOMPARE(m_stampante.lavori().back(), 2); // the sheet and its key
    QCOMPARE(m_stampante.pagine().back().back().testo,
             "Soluzioni della scheda 7, codice " + codice);
    QVERIFY2(stato().endsWith("\n1 scheda inviata alla stampante."), qPrintable(stato()));

    classe().campo("Text1")->selectAll();
    QTest::keyClick(classe().campo("Text1"), Qt::Key_Backspace);
    QVERIFY(stato().startsWith("Scheda 1 di 25, codice "));
    QCOMPARE(int(classe().schede()->size()), 25);
    QVERIFY(m_messaggi.ricevuti.isEmpty());
}

// A review sheet's code, typed as the teacher types it, makes that review sheet and its key; one
// wrong character of it is told once the field is confirmed, not while she is still typing.
void TestFrmClasse::codiceDiRipasso()
{
    RicettaScheda r;
    r.fonte = FonteScheda::Tabelline;
    r.tabelline = 0x1e0;
    r.senzaRipetizioni = true;
    r.seme = (std::uint64_t(4321) << kBitNumeroScheda) + 6;
    const SchedaClasse base = componiScheda(r);
    const int a = std::stoi(base.dati.TestoA[1][1]), b = std::stoi(base.dati.TestoB[1][1]);
    const RicettaRipasso ripasso {
        r, {{static_cast<int8_t>(std::min(a, b)), static_cast<int8_t>(std::max(a, b))}}, 0};
    const SchedaClasse atteso = componiRipasso(ripasso);
    const QString codice = QString::fromStdString(atteso.codice);
    QVERIFY(codice.size() > 11);

    scriviCodice(codice.toLower().remove('-'));
    QCOMPARE(stato(), "Dal codice: Ripasso della scheda 7, codice " + codice);
    const auto schede = classe().schede();
    QVERIFY(schede);
    QCOMPARE(int(schede->size()), 1);
    QVERIFY(schede->front().dati.TestoAlunni == atteso.dati.TestoAlunni);
    const std::size_t lavori = m_stampante.lavori().size();
    stampaDallaFinestra();
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QCOMPARE(m_stampante.lavori().back(), 2);
    QCOMPARE(m_stampante.pagine().back().back().testo,
             "Soluzioni del ripasso della scheda 7, codice " + atteso.codice);

    QString errato = codice;
    errato[13] = errato[13] == QChar('A') ? QChar('B') : QChar('A');
    classe().campo("Text1")->selectAll();
    QTest::keyClick(classe().campo("Text1"), Qt::Key_Backspace);
    scriviCodice(errato);
    QCOMPARE(stato(), QString());
    QTest::keyClick(classe().campo("Text1"), Qt::Key_Return);
    QCOMPARE(stato(), QString::fromUtf8(kMessaggioCodiceNonValido));
    QVERIFY(!classe().schede());
}

void TestFrmClasse::codiceNonValido_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QByteArray>("pulsante");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<bool>("subito"); // ten characters: judged as soon as typed
    const QString battitura = QString::fromUtf8(kMessaggioCodiceNonValido);
    QTest::newRow("carattere sbagliato, Stampa")
        << "S45SM-B31AM" << QByteArray("CmdStampa") << battitura << true;
    QTest::newRow("vicini scambiati, Salva PDF")
        << "S45SM-B3A1N" << QByteArray("CmdSalvaPdf") << battitura << true;
    QTest::newRow("incompleto, Stampa") << "S45SM" << QByteArray("CmdStampa") << battitura << false;
    // Check character right, format version the last the format has room for: a later program's.
    RicettaScheda futura;
    futura.versione = 7;
    QTest::newRow("versione futura, Salva PDF")
        << QString::fromStdString(codiceScheda(futura)) << QByteArray("CmdSalvaPdf")
        << QString::fromUtf8(kMessaggioCodiceVersioneNuova) << true;
}

// The message in the window (for a code still short, once the field is left) and at the
// button; nothing printed or asked; the text stays for the teacher to mend.
void TestFrmClasse::codiceNonValido()
{
    QFETCH(QString, codice);
    QFETCH(QByteArray, pulsante);
    QFETCH(QString, messaggio);
    QFETCH(bool, subito);
    bool chiesto = false;
    FrmClasse::impostaSceltaFile([&](QWidget *, const QString &) {
        chiesto = true;
        return QString();
    });
    const std::size_t lavori = m_stampante.lavori().size();
    scriviCodice(codice);
    QCOMPARE(stato(), subito ? messaggio : QString());
    clicca(classe().pulsante(pulsante.constData()));
    QCOMPARE(stato(), messaggio);
    QCOMPARE(m_messaggi.ricevuti, QStringList {messaggio});
    QCOMPARE(m_stampante.lavori().size(), lavori);
    QVERIFY(!chiesto);
    QCOMPARE(classe().campo("Text1")->text(), codice);
}

void TestFrmClasse::codiceGiudicato_data()
{
    QTest::addColumn<QString>("codice");
    QTest::addColumn<int>("tasto");
    QTest::newRow("incompleto, Tab") << "S45SM-B3" << int(Qt::Key_Tab);
    QTest::newRow("incompleto, Invio") << "S45SM" << int(Qt::Key_Return);
    QTest::newRow("incompleto, Invio del tastierino") << "s 45" << int(Qt::Key_Enter);
    QTest::newRow("valido, Invio") << "" << int(Qt::Key_Return);
}

// A short code is judged when the teacher leaves the field or presses Enter, and again only
// once she has typed on; Enter confirms and never prints.
void TestFrmClasse::codiceGiudicato()
{
    QFETCH(QString, codice);
    QFETCH(int, tasto);
    RicettaScheda r;
    r.seme = (std::uint64_t(2468) << kBitNumeroScheda) + 3;
    const bool valido = codice.isEmpty();
    if (valido)
        codice = QString::fromStdString(codiceScheda(r));
    const std::size_t lavori = m_stampante.lavori().size();
    scriviCodice(codice);
    const QString atteso = valido ? "Dal codice: Scheda 4, codice " + codice
                                  : QString::fromUtf8(kMessaggioCodiceNonValido);
    QCOMPARE(stato(), valido ? atteso : QString());
    QTest::keyClick(classe().campo("Text1"), Qt::Key(tasto));
    QCOMPARE(stato(), atteso);
    QCOMPARE(m_stampante.lavori().size(), lavori);
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    QCOMPARE(classe().campo("Text1")->text(), codice);
    QVERIFY(classe().visibile());
    if (!valido) {
        QTest::keyClick(classe().campo("Text1"), Qt::Key_7);
        QCOMPARE(stato(), QString());
    }
}

void TestFrmClasse::codiceMostraLaSuaScheda_data()
{
    QTest::addColumn<RicettaScheda>("r");
    RicettaScheda livello;
    livello.calcolo = 2;
    livello.livello = 3;
    livello.esercizi = 8;
    livello.operazioni = 5;
    livello.seme = (std::uint64_t(777) << kBitNumeroScheda) + 1;
    QTest::newRow("livello") << livello;
    RicettaScheda tabelline;
    tabelline.calcolo = 1;
    tabelline.fonte = FonteScheda::Tabelline;
    tabelline.tabelline = maschera({4, 8});
    tabelline.senzaRipetizioni = true;
    tabelline.esercizi = 4;
    tabelline.seme = (std::uint64_t(4321) << kBitNumeroScheda) + 9;
    QTest::newRow("tabelline") << tabelline;
    RicettaScheda colonna;
    colonna.versione = kVersioneColonna;
    colonna.fonte = FonteScheda::Colonna;
    colonna.colonna
        = {CifreColonna::TrePerDue, RiportiColonna::Con, QuadrettiColonna::Cinque, true, 4};
    colonna.seme = (std::uint64_t(55) << kBitNumeroScheda) + 2;
    QTest::newRow("colonna") << colonna;
}

// While a valid code stands, the controls show its recipe and one sheet and take no input, but
// for the keys; emptied, the window's own choices are back as they were.
void TestFrmClasse::codiceMostraLaSuaScheda()
{
    QFETCH(RicettaScheda, r);
    clicca(classe().opzione("Opt8"));
    const RicettaScheda prima = classe().ricetta();
    const QStringList controlli = istantanea();
    scriviCodice(QString::fromStdString(codiceScheda(r)));

    QVERIFY(ricettaValida(r));
    QCOMPARE(classe().elenco("Combo2")->Text(), QStringLiteral("1"));
    QVERIFY(!classe().elenco("Combo1")->isEnabled() && !classe().elenco("Combo2")->isEnabled());
    if (r.fonte == FonteScheda::Colonna) {
        QCOMPARE(classe().elenco("Combo1")->Text(), QStringLiteral("Moltiplicazioni in colonna"));
        QVERIFY(!classe().opzione("OptLivello", 1)->isVisible());
        QVERIFY(classe().opzione("OptCifre", 5)->isChecked());
        QVERIFY(classe().opzione("OptRiporti", 2)->isChecked());
        QVERIFY(classe().opzione("OptQuadretti", 2)->isChecked());
        QVERIFY(casella("ChkProvaNove")->isChecked());
        QCOMPARE(classe().elenco("ComboPerScheda")->Text(), QStringLiteral("4"));
        QVERIFY(!classe().opzione("OptCifre", 1)->isEnabled());
        QVERIFY(!classe().elenco("ComboPerScheda")->isEnabled());
    } else {
        QCOMPARE(classe().elenco("Combo1")->Text(),
                 QString::fromUtf8(kCalcoli[r.calcolo].VoceElenco));
        QVERIFY(!classe().opzione("OptCifre", 1)->isVisible());
        if (r.fonte == FonteScheda::Livello)
            QVERIFY(classe().opzione("OptLivello", r.livello)->isChecked());
        else
            QVERIFY(classe().opzione("OptTabelline")->isChecked());
        for (int t = 1; t <= 10; ++t)
            QCOMPARE(tabella(t)->isChecked(), bool((r.tabelline >> (t - 1)) & 1u));
        QCOMPARE(casella("ChkSenzaRipetizioni")->isChecked(), r.senzaRipetizioni);
        QVERIFY(classe().opzione(("Opt" + std::to_string(r.esercizi)).c_str())->isChecked());
        QVERIFY(classe().opzione(("Opt" + std::to_string(r.operazioni)).c_str())->isChecked());
        for (const char *nome :
             {"OptTabelline", "ChkSenzaRipetizioni", "Opt4", "Opt8", "Opt12", "Opt5", "Opt10"})
            QVERIFY2(!classe().controllo(nome)->isEnabled(), nome);
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!classe().opzione("OptLivello", i)->isEnabled());
        for (int t = 1; t <= 10; ++t)
            QVERIFY(!tabella(t)->isEnabled());
    }
    for (const char *nome : {"OptPagine", "OptCompatte", "OptNessuna", "Text1", "CmdStampa"})
        QVERIFY2(classe().controllo(nome)->isEnabled(), nome);
    QCOMPARE(classe().schede()->front().ricetta, r);

    classe().campo("Text1")->selectAll();
    QTest::keyClick(classe().campo("Text1"), Qt::Key_Backspace);
    QCOMPARE(istantanea(), controlli);
    QCOMPARE(classe().ricetta(), prima);
    QCOMPARE(int(classe().schede()->size()), 25);
}

// From the start window to a printed set and back, without a mouse: Alt+C opens the window,
// Tab reaches every choice in order, Space and the arrows choose, Escape closes.
void TestFrmClasse::soloTastiera()
{
    classe().Unload();
    QVERIFY(aiuti::attendiAttiva(inizio()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QVERIFY(aiuti::attendiAttiva(classe()));
    QCOMPARE(QApplication::focusWidget(), classe().elenco("Combo1"));

    QStringList giro;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        giro << QApplication::focusWidget()->objectName();
    } while (QApplication::focusWidget() != classe().elenco("Combo1") && giro.size() < 40);
    QStringList atteso {"OptLivello(1)", "ChkSenzaPerUno"};
    for (int t = 1; t <= 10; ++t)
        atteso << QStringLiteral("Chk(%1)").arg(t);
    atteso << "ChkSenzaRipetizioni"
           << "Opt12"
           << "Opt10"
           << "Combo2"
           << "OptPagine"
           << "Text1"
           << "CmdRipasso"
           << "CmdStampa"
           << "CmdSalvaPdf"
           << "CmdChiudi"
           << "ChkAltaLeggibilita" // the list and the table wait for the box
           << "CmdAnteprima"
           << "CmdElenco" // "Nessun elenco" waits for a list, "Togli" and "Salva" for a plan
           << "LstPiano"
           << "CmdAggiungi"
           << "CmdApriPiano"
           << "Combo1";
    QCOMPARE(giro, atteso);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // level 2
    QCOMPARE(int(classe().ricetta().livello), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), casella("ChkSenzaPerUno"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // facts times 1 too
    QVERIFY(!classe().ricetta().senzaPerUno);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), tabella(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // a box chooses the tables
    QCOMPARE(classe().ricetta().fonte, FonteScheda::Tabelline);
    for (int i = 0; i < 17; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), classe().pulsante("CmdStampa"));
    const std::size_t lavori = m_stampante.lavori().size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The print dialog opens with its "Stampa" ready for Enter.
    QVERIFY(aiuti::attendiAttiva(FrmStampaClasse::istanza()));
    QCOMPARE(QApplication::focusWidget(), FrmStampaClasse::istanza().pulsante("CmdStampa"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QVERIFY(aiuti::attendiAttiva(classe()));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!classe().caricata());
    QVERIFY(aiuti::attendiAttiva(inizio()));
}

void TestFrmClasse::leggibiliDaTastiera_data()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("tabelline") << 0;
    QTest::newRow("in colonna") << 3;
}

// Space on "Alta leggibilità" enables its list at once, and the next Tab reaches it: what is
// typed there names the sheets; the Tab after goes on to the times table's box.
void TestFrmClasse::leggibiliDaTastiera()
{
    QFETCH(int, tipo);
    scegliVoce("Combo1", tipo);
    QCheckBox *box = casella("ChkAltaLeggibilita");
    QLineEdit *campo = classe().campo("TxtLeggibili");
    QVERIFY(!box->isChecked());
    box->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QVERIFY(campo->isEnabled());
    QCOMPARE(QApplication::focusWidget(), box); // Space ticks; it does not move on
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), campo);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3, 11, 17"));
    QCOMPARE(campo->text(), QStringLiteral("3, 11, 17"));
    const LetturaSchede lette = classe().schedeLeggibili();
    QVERIFY(lette.errore.empty());
    for (std::size_t k = 0; k < lette.schede.size(); ++k)
        QCOMPARE(lette.schede.test(k), k == 2 || k == 10 || k == 16);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), casella("ChkTavola"));
}

// Types a list of sheets for high readability as a teacher does, the box ticked first.
void scriviLeggibili(const QString &elenco)
{
    if (!casella("ChkAltaLeggibilita")->isChecked())
        spunta(casella("ChkAltaLeggibilita"));
    QLineEdit *campo = classe().campo("TxtLeggibili");
    QVERIFY(campo->isEnabled());
    campo->setFocus();
    campo->selectAll();
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, elenco);
}

void TestFrmClasse::altaLeggibilita_data()
{
    QTest::addColumn<int>("copie");
    QTest::addColumn<QString>("elenco");
    QTest::addColumn<bool>("tavola");
    QTest::addColumn<QList<int>>("adattate");
    QTest::newRow("3, 17") << 25 << "3, 17" << false << QList<int> {3, 17};
    QTest::newRow("intervallo, con la tavola") << 25 << "2-4" << true << QList<int> {2, 3, 4};
    QTest::newRow("tutte di 5") << 5 << "tutte" << true << QList<int> {1, 2, 3, 4, 5};
}

// The sheets named are made for high readability, with the times table if ticked, in the same
// set: the same draws and numbers, their own codes; the printer gets them in one job.
void TestFrmClasse::altaLeggibilita()
{
    QFETCH(int, copie);
    QFETCH(QString, elenco);
    QFETCH(bool, tavola);
    QFETCH(QList<int>, adattate);
    scegliVoce("Combo2", copie - 1);
    const auto senza = classe().schede();
    QVERIFY(!classe().campo("TxtLeggibili")->isEnabled());
    QVERIFY(!casella("ChkTavola")->isEnabled());
    scriviLeggibili(elenco);
    if (tavola)
        spunta(casella("ChkTavola"));
    const auto con = classe().schede();
    QVERIFY(con);
    QCOMPARE(con->size(), senza->size());
    for (std::size_t k = 0; k < con->size(); ++k) {
        const SchedaClasse &s = (*con)[k];
        const bool adattata = adattate.contains(int(k) + 1);
        QCOMPARE(s.ricetta.altaLeggibilita, adattata);
        QCOMPARE(s.ricetta.tavolaPitagorica, adattata && tavola);
        QVERIFY(s.dati.TestoAlunni == (*senza)[k].dati.TestoAlunni);
        QCOMPARE(s.codice == (*senza)[k].codice, !adattata);
    }
    const std::size_t lavori = m_stampante.lavori().size();
    stampaDallaFinestra();
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    // Cleared, the box leaves the list for later and the set is the plain one again.
    spunta(casella("ChkAltaLeggibilita"));
    QVERIFY(!classe().campo("TxtLeggibili")->isEnabled());
    QCOMPARE(classe().campo("TxtLeggibili")->text(), elenco);
    QCOMPARE(classe().schede()->at(adattate.front() - 1).codice,
             senza->at(adattate.front() - 1).codice);
}

// A list that names no sheet of the set: the reason in the status line and, at "Stampa" and
// "Salva PDF...", in a message; nothing printed or asked; the list stays to be mended, and
// fewer sheets make a good list wrong.
void TestFrmClasse::elencoLeggibiliNonValido()
{
    bool chiesto = false;
    FrmClasse::impostaSceltaFile([&](QWidget *, const QString &) {
        chiesto = true;
        return QString();
    });
    const QString motivo = QStringLiteral(
        "Schede ad alta leggibilità: la scheda 30 non esiste (le schede vanno da 1 a 25).");
    scriviLeggibili(QStringLiteral("3, 30"));
    QVERIFY(stato().endsWith(motivo));
    QVERIFY(!classe().schede());
    const std::size_t lavori = m_stampante.lavori().size();
    clicca(classe().pulsante("CmdStampa"));
    clicca(classe().pulsante("CmdSalvaPdf"));
    QCOMPARE(m_messaggi.ricevuti, QStringList({motivo, motivo}));
    QCOMPARE(m_stampante.lavori().size(), lavori);
    QVERIFY(!chiesto);
    QCOMPARE(classe().campo("TxtLeggibili")->text(), QStringLiteral("3, 30"));

    scriviLeggibili(QStringLiteral("3, 20"));
    QVERIFY(!stato().contains(QStringLiteral("non esiste")));
    QVERIFY(classe().schede());
    scegliVoce("Combo2", 9); // 10 sheets
    QVERIFY(stato().endsWith(QStringLiteral(
        "Schede ad alta leggibilità: la scheda 20 non esiste (le schede vanno da 1 a 10).")));
    QVERIFY(!classe().schede());
    scriviLeggibili(QStringLiteral("3"));
    stampaDallaFinestra();
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
}

// "Scheda 1 ▸" shows the next sheet of the set, after the last the first: an adapted one as it
// prints, said so in the status line.
void TestFrmClasse::anteprimaDiOgniScheda()
{
    scegliVoce("Combo2", 2); // 3 sheets
    scriviLeggibili(QStringLiteral("2"));
    QPushButton *avanti = classe().pulsante("CmdAnteprima");
    QCOMPARE(avanti->text(), QStringLiteral("Scheda 1 ▸"));
    QLabel *immagine = classe().etichetta("Image1");
    for (const int attesa : {2, 3, 1, 2}) {
        clicca(avanti);
        QCOMPARE(classe().schedaInAnteprima(), attesa);
        QCOMPARE(avanti->text(), QStringLiteral("Scheda %1 ▸").arg(attesa));
        const SchedaClasse s = classe().schede()->at(std::size_t(attesa - 1));
        QString riga = QString::fromStdString(rigaCodice(s));
        if (attesa == 2)
            riga += QStringLiteral(" (alta leggibilità)");
        QVERIFY2(stato().startsWith(riga), qPrintable(stato()));
        const QImage atteso = anteprimaPaginaAlunni(
            s, immagine->height() * immagine->devicePixelRatioF() / (297 / 25.4));
        QVERIFY(immagine->pixmap().toImage().convertToFormat(QImage::Format_RGB32)
                == atteso.convertToFormat(QImage::Format_RGB32));
    }
    // Fewer sheets than the one shown: the last of them.
    clicca(avanti); // sheet 3
    scegliVoce("Combo2", 1);
    QCOMPARE(classe().schedaInAnteprima(), 2);
    // Column sheets have theirs too.
    scegliVoce("Combo1", formaClasse::kTipoColonna);
    QVERIFY(casella("ChkAltaLeggibilita")->isEnabled());
    QVERIFY(classe().schede()->at(1).ricetta.altaLeggibilita);
    QVERIFY(!classe().schede()->at(0).ricetta.altaLeggibilita);
    scegliVoce("Combo1", 0);
}

// "Stampa": the whole set as one job, the keys as chosen.
void TestFrmClasse::stampa()
{
    clicca(classe().opzione("OptCompatte"));
    scegliVoce("Combo2", 9); // 10 sheets
    const std::size_t lavori = m_stampante.lavori().size();
    stampaDallaFinestra();
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QCOMPARE(m_stampante.lavori().back(), 10 + 5); // two compact sheets to a page
    const auto schede = classe().schede();
    QCOMPARE(m_stampante.pagine()[m_stampante.pagine().size() - 15].back().testo,
             rigaCodice(schede->front()));
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    QCOMPARE(stato(),
             QString::fromStdString(rigaCodice(schede->front()))
                 + "\n10 schede inviate alla stampante.");
    clicca(classe().opzione("Opt8"));
    QVERIFY(!stato().contains("stampante"));
}

// A class list and a week's plan as a teacher makes them in the window: the list opened, two
// days added (the second edited in place, a bad edit refused), the plan printed through the
// dialog as one job of named sheets, saved, emptied and opened again; a bad list changes nothing.
void TestFrmClasse::elencoEPiano()
{
    QTemporaryDir cartella;
    const QString elenco = cartella.filePath(QStringLiteral("3b.txt"));
    const QString sbagliato = cartella.filePath(QStringLiteral("sbagliato.txt"));
    const QString piano = cartella.filePath(QStringLiteral("settimana.txt"));
    const auto scrivi = [](const QString &percorso, const QByteArray &testo) {
        QFile f(percorso);
        return f.open(QIODevice::WriteOnly) && f.write(testo) == testo.size();
    };
    QVERIFY(scrivi(elenco, "Rossi Mario\nD'Angelo Chiara; alta leggibilità\nNúñez Inés\n"));
    QVERIFY(scrivi(sbagliato, "Rossi Mario\n\nBianchi Luca; dsa\n"));
    QString risposta;
    QStringList chiesti;
    PannelloPiano::impostaSceltaFileTesto(
        [&](QWidget *, bool salva, const QString &titolo, const QString &) {
            chiesti << (salva ? QStringLiteral("salva ") : QStringLiteral("apri ")) + titolo;
            return risposta;
        });
    // Whatever happens, the tests after this one find no list and no plan.
    const auto ripristina = qScopeGuard([] {
        if (classe().caricata()) {
            if (classe().pulsante("CmdNessunElenco")->isEnabled())
                classe().pulsante("CmdNessunElenco")->click();
            while (classe().lista("LstPiano")->count() > 0) {
                classe().lista("LstPiano")->setCurrentRow(0);
                classe().pulsante("CmdTogli")->click();
            }
        }
        PannelloPiano::impostaSceltaFileTesto({});
    });

    // A bad list: its line and reason, and the window as it was.
    risposta = sbagliato;
    clicca(classe().pulsante("CmdElenco"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    QVERIFY2(m_messaggi.ricevuti.front().startsWith(
                 QStringLiteral("Elenco della classe non letto (sbagliato.txt): Riga 3: ")),
             qPrintable(m_messaggi.ricevuti.front()));
    QCOMPARE(classe().etichetta("LblElenco")->text(), QStringLiteral("Nessun elenco"));
    QVERIFY(classe().elenco("Combo2")->isEnabled());
    m_messaggi.ricevuti.clear();

    risposta = elenco;
    clicca(classe().pulsante("CmdElenco"));
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    QCOMPARE(classe().etichetta("LblElenco")->text(),
             QStringLiteral("3 alunni, 1 con alta leggibilità\n3b.txt"));
    QCOMPARE(classe().copie(), 3);
    QCOMPARE(classe().elenco("Combo2")->Text(), QStringLiteral("3"));
    QVERIFY(!classe().elenco("Combo2")->isEnabled());
    QVERIFY(!casella("ChkAltaLeggibilita")->isEnabled()); // the list's marks say which
    const auto schede = classe().schede();
    QCOMPARE(schede->size(), std::size_t(3));
    QCOMPARE(schede->at(1).alunno, std::string("D'Angelo Chiara"));
    QVERIFY(schede->at(1).ricetta.altaLeggibilita);

    // Two days: a level, then the 7 times table; the lines as the command line writes them.
    clicca(classe().opzione("OptLivello", 2));
    clicca(classe().pulsante("CmdAggiungi"));
    // Only the 7: the run keeps the boxes other tests ticked.
    clicca(tabella(7));
    for (int t = 1; t <= 10; ++t)
        if (tabella(t)->isChecked() != (t == 7))
            clicca(tabella(t));
    clicca(classe().pulsante("CmdAggiungi"));
    QListWidget *righe = classe().lista("LstPiano");
    QCOMPARE(righe->count(), 2);
    QCOMPARE(righe->item(0)->text(), QStringLiteral("Lunedì: --livello 2"));
    QCOMPARE(righe->item(1)->text(), QStringLiteral("Martedì: --tabelline 7"));

    // Edited in place: a new label is taken, options that make no set are not.
    righe->setCurrentRow(1);
    righe->item(1)->setText(QStringLiteral("Mercoledì: --tabelline 7 --chiavi compatte"));
    QCOMPARE(classe().piano().piano()[1].etichetta, std::string("Mercoledì"));
    righe->item(1)->setText(QStringLiteral("Giovedì: --tabelline 11"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    QVERIFY(
        m_messaggi.ricevuti.front().startsWith(QStringLiteral("Riga del piano non cambiata: ")));
    QCOMPARE(righe->item(1)->text(), QStringLiteral("Mercoledì: --tabelline 7 --chiavi compatte"));
    m_messaggi.ricevuti.clear();

    // The whole plan in one job: each day's three named pages, then its keys.
    const std::size_t lavori = m_stampante.lavori().size();
    const std::size_t pagineprima = m_stampante.pagine().size();
    stampaDallaFinestra();
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    const auto &pagine = m_stampante.pagine();
    QCOMPARE(pagine.size() - pagineprima, std::size_t(3 + 3 + 3 + 2));
    const QStringList nomi = {"Rossi Mario", "D'Angelo Chiara", "Núñez Inés"};
    for (int giorno = 0; giorno < 2; ++giorno)
        for (int k = 0; k < 3; ++k) {
            const auto &p = pagine[pagineprima + std::size_t(giorno * 6 + k)];
            QCOMPARE(QString::fromStdString(p.front().testo),
                     QStringLiteral("Cognome e nome: ") + nomi[k]);
            QVERIFY(QString::fromStdString(p.back().testo)
                        .startsWith(
                            (giorno == 0 ? QStringLiteral("Lunedì") : QStringLiteral("Mercoledì"))
                            + QStringLiteral(" – Scheda %1 di 3, codice ").arg(k + 1)));
        }
    QVERIFY(stato().endsWith(QStringLiteral("6 schede inviate alla stampante.")));

    // Saved, one line removed, opened again: the file's plan comes back whole.
    risposta = piano;
    clicca(classe().pulsante("CmdSalvaPiano"));
    QFile salvato(piano);
    QVERIFY(salvato.open(QIODevice::ReadOnly));
    QVERIFY(salvato.readAll().endsWith(
        "Lunedì: --livello 2\nMercoledì: --tabelline 7 --chiavi compatte\n"));
    righe->setCurrentRow(0);
    clicca(classe().pulsante("CmdTogli"));
    QCOMPARE(righe->count(), 1);
    clicca(classe().pulsante("CmdApriPiano"));
    QCOMPARE(righe->count(), 2);
    QCOMPARE(righe->item(0)->text(), QStringLiteral("Lunedì: --livello 2"));

    if (const QByteArray foto = qgetenv("VORTENO_FOTO_PIANO"); !foto.isEmpty())
        classe().widget()->grab().save(QString::fromLocal8Bit(foto));

    // Without the list, numbered sheets again; without the plan's lines, the one set.
    clicca(classe().pulsante("CmdNessunElenco"));
    QCOMPARE(classe().etichetta("LblElenco")->text(), QStringLiteral("Nessun elenco"));
    QVERIFY(classe().elenco("Combo2")->isEnabled());
    for (int k = righe->count(); k > 0; --k) {
        righe->setCurrentRow(0);
        clicca(classe().pulsante("CmdTogli"));
    }
    QVERIFY(!classe().pulsante("CmdTogli")->isEnabled());
    QCOMPARE(QStringList(chiesti.mid(0, 2)),
             QStringList({QStringLiteral("apri Elenco della classe"),
                          QStringLiteral("apri Elenco della classe")}));
}

// A failing printer: the message, nothing printed, the window as it was; the next try prints.
void TestFrmClasse::stampaFallita()
{
    const auto prima = classe().schede();
    const std::size_t lavori = m_stampante.lavori().size();
    m_stampante.fallisciAl(Op::NewPage, 4);
    stampaDallaFinestra();
    QCOMPARE(m_messaggi.ricevuti,
             QStringList {QStringLiteral("Problema di stampa nella stampante utilizzata.")});
    QCOMPARE(m_stampante.lavori().size(), lavori);
    QVERIFY(!stato().contains("inviate"));
    QCOMPARE(classe().schede()->front().codice, prima->front().codice);
    stampaDallaFinestra();
    QCOMPARE(m_stampante.lavori().size(), lavori + 1);
    QCOMPARE(m_stampante.lavori().back(), 50);
}

// "Salva PDF...": the documents folder and the first sheet's code proposed, then the folder
// of the last save; the file written whole; a cancelled dialog writes nothing.
void TestFrmClasse::salvaPdf()
{
    QTemporaryDir cartella;
    QStringList proposte;
    QString risposta = cartella.filePath(QStringLiteral("classe-3a"));
    FrmClasse::impostaSceltaFile([&](QWidget *finestra, const QString &proposta) {
        proposte << proposta;
        return finestra == classe().widget() ? risposta : QString();
    });
    const auto schede = classe().schede();
    clicca(classe().pulsante("CmdSalvaPdf"));
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString cartellaAttesa = QDir(documenti).exists() ? documenti : QDir::homePath();
    QCOMPARE(proposte.value(0),
             QDir(cartellaAttesa)
                 .filePath("schede-" + QString::fromStdString(schede->front().codice) + ".pdf"));
    QFile f(cartella.filePath(QStringLiteral("classe-3a.pdf")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF-"));
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    QVERIFY2(stato().endsWith("\nSalvato: classe-3a.pdf"), qPrintable(stato()));
    // The sheet's line in the status line's red, what was done under it in a dark green: no
    // red at all in the lower line.
    {
        const QImage im = classe().etichetta("Label4")->grab().toImage();
        int fondoRosso = -1, cimaVerde = im.height(), verdi = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.red() > c.green() + 60 && c.red() > c.blue() + 60)
                    fondoRosso = y;
                else if (qGray(c.rgb()) < 120 && c.green() > c.red() + 20) {
                    cimaVerde = std::min(cimaVerde, y);
                    ++verdi;
                }
            }
        QVERIFY(fondoRosso >= 0);
        QVERIFY(verdi > 20);
        // A screen reader reads the words, not the colours' markup.
        QCOMPARE(QAccessible::queryAccessibleInterface(classe().etichetta("Label4"))
                     ->text(QAccessible::Name),
                 stato().trimmed());
        QVERIFY2(fondoRosso < cimaVerde,
                 qPrintable(QStringLiteral("%1 %2").arg(fondoRosso).arg(cimaVerde)));
    }

    risposta.clear(); // cancelled
    clicca(classe().pulsante("CmdSalvaPdf"));
    QVERIFY(proposte.value(1).startsWith(cartella.path() + "/schede-"));
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files),
             QStringList {QStringLiteral("classe-3a.pdf")});
}

// A folder that cannot be written: the message, no file, the window as it was.
void TestFrmClasse::salvaPdfFallito()
{
    FrmClasse::impostaSceltaFile(
        [](QWidget *, const QString &) { return QStringLiteral("/proc/schede.pdf"); });
    const auto prima = classe().schede();
    clicca(classe().pulsante("CmdSalvaPdf"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    QVERIFY2(m_messaggi.ricevuti.front().startsWith("Impossibile salvare il file: "),
             qPrintable(m_messaggi.ricevuti.front()));
    QVERIFY(!QFile::exists(QStringLiteral("/proc/schede.pdf")));
    QVERIFY(!stato().contains("Salvato"));
    QCOMPARE(classe().schede()->front().codice, prima->front().codice);
    QVERIFY(classe().visibile());
}

// A failure right after a success: the status line no longer says that anything was saved or
// sent, only the message tells what happened.
void TestFrmClasse::nessunSuccessoDopoUnGuasto()
{
    QTemporaryDir cartella;
    QString risposta = cartella.filePath(QStringLiteral("classe.pdf"));
    FrmClasse::impostaSceltaFile([&](QWidget *, const QString &) { return risposta; });
    clicca(classe().pulsante("CmdSalvaPdf"));
    QVERIFY2(stato().endsWith("\nSalvato: classe.pdf"), qPrintable(stato()));
    risposta = QStringLiteral("/proc/schede.pdf");
    clicca(classe().pulsante("CmdSalvaPdf"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    QVERIFY2(!stato().contains("Salvato"), qPrintable(stato()));

    stampaDallaFinestra();
    QVERIFY2(stato().endsWith(" inviate alla stampante."), qPrintable(stato()));
    m_stampante.fallisciAl(Op::EndDoc, 1);
    stampaDallaFinestra();
    QCOMPARE(m_messaggi.ricevuti.size(), 2);
    QCOMPARE(m_messaggi.ricevuti.back(),
             QStringLiteral("Problema di stampa nella stampante utilizzata."));
    QVERIFY2(!stato().contains("inviat"), qPrintable(stato()));
}

// A disk with no room: the message says so, yesterday's file is as it was, the next save
// (room made) works.
void TestFrmClasse::salvaPdfDiscoPieno()
{
    prova::DiscoPiccolo disco;
    if (!disco.errore().isEmpty())
        QSKIP(qPrintable(disco.errore()));
    const QString percorso = disco.percorso(QStringLiteral("schede.pdf"));
    QFile vecchio(percorso);
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("%PDF-1.4 yesterday's");
    vecchio.close();
    QVERIFY(disco.lascia(0));
    FrmClasse::impostaSceltaFile([&](QWidget *, const QString &) { return percorso; });
    clicca(classe().pulsante("CmdSalvaPdf"));
    QCOMPARE(m_messaggi.ricevuti, QStringList {"Impossibile salvare il file: disco pieno?"});
    QVERIFY(vecchio.open(QIODevice::ReadOnly));
    QCOMPARE(vecchio.readAll(), QByteArray("%PDF-1.4 yesterday's"));
    vecchio.close();
    QVERIFY(classe().visibile());

    QVERIFY(QFile::remove(disco.percorso(QStringLiteral("riempitivo"))));
    clicca(classe().pulsante("CmdSalvaPdf"));
    QCOMPARE(m_messaggi.ricevuti.size(), 1);
    QVERIFY(vecchio.open(QIODevice::ReadOnly));
    const QByteArray nuovo = vecchio.readAll();
    QVERIFY(nuovo.startsWith("%PDF-") && nuovo.trimmed().endsWith("%%EOF"));
}

// Every entry of the list, levels and tables alike, makes its recipe through the one function
// of choices, checked: the kind the entry names, and nothing refused.
void TestFrmClasse::ogniVoceUnaRicettaValida()
{
    const int voci = classe().elenco("Combo1")->count();
    QCOMPARE(voci, int(std::size(kCalcoli) + std::size(formaClasse::kAltriTipi)));
    for (int voce = 0; voce < voci; ++voce) {
        scegliVoce("Combo1", voce);
        for (const bool tabelline : {false, true}) {
            if (voce < int(std::size(kCalcoli)))
                clicca(tabelline ? classe().opzione("OptTabelline")
                                 : classe().opzione("OptLivello", 2));
            else if (tabelline)
                continue;
            const RicettaScelta r = classe().ricettaScelta();
            QVERIFY2(r.ricetta, r.motivo.c_str());
            QCOMPARE(QString::fromStdString(validaRicetta(*r.ricetta)), QString());
            const FonteScheda attesa = voce < int(std::size(kCalcoli))
                ? (tabelline ? FonteScheda::Tabelline : FonteScheda::Livello)
                : formaClasse::kAltriTipi[std::size_t(voce) - std::size(kCalcoli)].tipo;
            QCOMPARE(r.ricetta->fonte, attesa);
            if (voce < int(std::size(kCalcoli)))
                QCOMPARE(int(r.ricetta->calcolo), voce);
            QCOMPARE(classe().ricetta(), *r.ricetta);
        }
    }
}

QTEST_MAIN(TestFrmClasse)
#include "tst_frmclasse.moc"
