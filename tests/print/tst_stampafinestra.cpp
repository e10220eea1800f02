// SPDX-License-Identifier: GPL-3.0-or-later
// The print buttons of the real worksheet window, offscreen, with a recording printer.
#include "Controlli.h"
#include "FrmInizio.h"
#include "FrmStampa.h"
#include "Modulo1.h"
#include "MsgBox.h"
#include "StampaScheda.h"
#include "StampantePredefinita.h"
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

    bool operator==(const StatoFinestra &) const = default;
};

StatoFinestra stato()
{
    FrmStampa &f = FrmStampa::istanza();
    StatoFinestra s;
    for (const char *n : {"Label1", "Label2"})
        s.etichette << f.etichetta(n)->text();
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

void clicca(QWidget *w)
{
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton);
}

enum class Pulsante { Alunni, Docenti };

} // namespace

class TstStampaFinestra : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void primaDiOgniAnteprima();
    void stampa_data();
    void stampa();
    void guasto_data();
    void guasto();
    void pubblicoDellaScheda();

private:
    StampanteRegistratrice m_stampante;
    QStringList m_messaggi;
};

void TstStampaFinestra::initTestCase()
{
    ui::intercettaMessaggi([this](const QString &m) { m_messaggi << m; });
    frmSfondo::istanza().Load();
    QVERIFY(QTest::qWaitForWindowActive(FrmInizio::istanza().widget()));
    clicca(FrmInizio::istanza().pulsante("Command1")); // "NUMERO DA 1 A 30"
    QVERIFY(FrmStampa::istanza().caricata());
    QVERIFY(QTest::qWaitForWindowActive(FrmStampa::istanza().widget()));
}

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
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmInizio::istanza().caricata())
        FrmInizio::istanza().Unload();
    frmSfondo::istanza().Unload();
}

void TstStampaFinestra::primaDiOgniAnteprima()
{
    // Tabbing onto the preview button reveals its print button without a preview.
    FrmStampa &f = FrmStampa::istanza();
    f.pulsante("CmdSchedaAlunni")->setFocus(Qt::TabFocusReason);
    const StatoFinestra prima = stato();
    QVERIFY(prima.stampaAlunni);
    clicca(f.pulsante("CmdStampaAlunni"));
    QVERIFY(m_messaggi.isEmpty());
    QVERIFY(stato() == prima);
    QCOMPARE(m_stampante.pagine().size(), std::size_t(1));
    const auto &pagina = m_stampante.pagine().front();
    QCOMPARE(pagina.size(), std::size_t(125));
    for (std::size_t k = 2; k < 122; ++k)
        QVERIFY(pagina[k].testo.empty());
    QCOMPARE(pagina[123].testo, std::string(kPiePaginaAlunni));
}

void TstStampaFinestra::stampa_data()
{
    QTest::addColumn<QStringList>("opzioni"); // clicked before the preview
    QTest::addColumn<QString>("anteprima");
    QTest::addColumn<Pulsante>("pulsante");
    QTest::addColumn<int>("righeCorpo");

    QTest::newRow("alunni") << QStringList {} << "CmdSchedaAlunni" << Pulsante::Alunni << 120;
    QTest::newRow("docenti") << QStringList {} << "CmdSchedaDocenti" << Pulsante::Docenti << 120;
    QTest::newRow("alunni dopo anteprima docenti")
        << QStringList {} << "CmdSchedaDocenti" << Pulsante::Alunni << 120;
    QTest::newRow("4 esercizi, 5 operazioni")
        << QStringList {"Opt1", "Opt5"} << "CmdSchedaAlunni" << Pulsante::Alunni << 20;
    QTest::newRow("8 esercizi") << QStringList {"Opt2"} << "CmdSchedaDocenti" << Pulsante::Docenti
                                << 80;
}

void TstStampaFinestra::stampa()
{
    QFETCH(QStringList, opzioni);
    QFETCH(QString, anteprima);
    QFETCH(Pulsante, pulsante);
    QFETCH(int, righeCorpo);

    FrmStampa &f = FrmStampa::istanza();
    for (const QString &o : opzioni)
        clicca(f.opzione(o.toStdString()));
    clicca(f.pulsante(anteprima.toStdString()));
    const StatoFinestra prima = stato();

    for (int volta = 1; volta <= 2; ++volta) {
        clicca(f.pulsante(pulsante == Pulsante::Alunni ? "CmdStampaAlunni" : "CmdStampaDocenti"));
        QVERIFY(m_messaggi.isEmpty());
        QVERIFY(stato() == prima);
        QCOMPARE(m_stampante.pagine().size(), std::size_t(volta));
    }

    const bool alunni = pulsante == Pulsante::Alunni;
    QCOMPARE(modulo1().TipoScheda, int16_t(alunni ? 1 : 2));
    QCOMPARE(modulo1().PiePagina, std::string(alunni ? kPiePaginaAlunni : kPiePaginaDocenti));

    // The items are the preview's texts, in the size of the button's audience.
    const auto &pagina = m_stampante.pagine().back();
    QCOMPARE(pagina.size(), std::size_t(2 + righeCorpo + 3));
    QStringList stampate, mostrate;
    for (int k = 0; k < righeCorpo; ++k) {
        QCOMPARE(pagina[2 + k].punti, alunni ? 12.0f : 10.0f);
        stampate << QString::fromStdString(pagina[2 + k].testo);
    }
    for (int i = 1; i <= prima.esercizi; ++i)
        for (int j = 1; j <= prima.operazioni; ++j)
            mostrate << f.LblOp(10 * (i - 1) + j)->text();
    QCOMPARE(stampate, mostrate);
    QCOMPARE(pagina[0].testo, std::string("Cognome e nome:"));
    QCOMPARE(pagina[1].testo, std::string("Calcola ed inserisci il  prodotto"));
    QCOMPARE(pagina[2 + righeCorpo + 1].testo,
             std::string(alunni ? "Scheda per alunni stampata con Vorteno.1"
                                : "Scheda per docenti stampata con Vorteno.1"));
    QCOMPARE(pagina.back().testo, std::string("Livello di difficoltà Numeri da 1 a 30"));
}

void TstStampaFinestra::guasto_data()
{
    QTest::addColumn<Pulsante>("pulsante");
    QTest::addColumn<QStringList>("font");
    QTest::addColumn<Op>("operazione"); // where the printer fails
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
        QTest::addRow("%s, corpo", chi) << p << courier << Op::Print << 40 << problema;
        QTest::addRow("%s, piè di pagina", chi) << p << courier << Op::Print << 124 << problema;
        QTest::addRow("%s, fine del documento", chi) << p << courier << Op::EndDoc << 1 << problema;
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
    const StatoFinestra prima = stato();

    clicca(f.pulsante(stampa));
    QCOMPARE(m_messaggi, QStringList {messaggio});
    QVERIFY(f.caricata());
    QVERIFY(stato() == prima);
    QVERIFY(m_stampante.pagine().empty());

    // Mended, the same button prints the whole page.
    m_stampante.impostaFont({"Courier New"});
    m_messaggi.clear();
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
    QCOMPARE(m_stampante.pagine()[0][123].testo, std::string(kPiePaginaAlunni));
    QCOMPARE(m_stampante.pagine()[1][123].testo, std::string(kPiePaginaDocenti));

    // Reopened, the window has no audience yet, and the last footer text stays.
    clicca(f.pulsante("Command1"));
    QVERIFY(!f.caricata());
    QVERIFY(QTest::qWaitForWindowActive(FrmInizio::istanza().widget()));
    clicca(FrmInizio::istanza().pulsante("Command1"));
    QVERIFY(f.caricata());
    QCOMPARE(modulo1().TipoScheda, int16_t(0));
    QCOMPARE(modulo1().PiePagina, std::string(kPiePaginaDocenti));
}

QTEST_MAIN(TstStampaFinestra)
#include "tst_stampafinestra.moc"
