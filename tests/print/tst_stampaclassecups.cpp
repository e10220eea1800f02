// SPDX-License-Identifier: GPL-3.0-or-later
// The class window's "Stampa" against a private print server behind a relay that stalls on
// request: what the status line and the messages say when the print is cancelled, when the
// server never answers and when it freezes after confirming the document. After any failure no
// word of success is left, even that of the print before.
#include "AiutiFinestre.h"
#include "Controlli.h"
#include "FabbricaStampante.h"
#include "FrmClasse.h"
#include "FrmInizio.h"
#include "FrmStampaClasse.h"
#include "MsgBox.h"
#include "RelaisBloccabile.h"
#include "SeguiLavoro.h"
#include "ServerCupsPrivato.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

using namespace vorteno;
using vorteno::prova::RelaisBloccabile;
using vorteno::prova::ServerCupsPrivato;

Q_DECLARE_METATYPE(vorteno::prova::RelaisBloccabile::Silenzio)

namespace {

constexpr const char *kInviate = "2 schede inviate alla stampante.";

// The status line as it reads (what was done is set in rich text).
QString stato()
{
    const QLabel *e = FrmClasse::istanza().etichetta("Label4");
    if (e->textFormat() != Qt::RichText)
        return e->text();
    QTextDocument documento;
    documento.setHtml(e->text());
    return documento.toPlainText();
}

// The wait box's "Annulla" on screen, if any.
QPushButton *annullaInAttesa()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QDialog *>(w);
        if (!box || !box->isVisible())
            continue;
        for (QPushButton *p : box->findChildren<QPushButton *>())
            if (p->text() == QStringLiteral("Annulla") && p->isEnabled())
                return p;
    }
    return nullptr;
}

} // namespace

class TstStampaClasseCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void esito_data();
    void esito();

private:
    std::unique_ptr<ServerCupsPrivato> m_server;
    QStringList m_messaggi;
};

void TstStampaClasseCups::initTestCase()
{
    m_server = std::make_unique<ServerCupsPrivato>();
    QVERIFY2(m_server->errore().isEmpty(), qPrintable(m_server->errore()));
    impostaFabbricaStampante({});
    ui::intercettaMessaggi([this](const QString &m) { m_messaggi << m; });
    aiuti::avvia();
    aiuti::voce(FrmInizio::istanza(), "mnuClasse");
    QVERIFY(aiuti::attendiAttiva(FrmClasse::istanza()));
    ui::ElencoDiscesa *copie = FrmClasse::istanza().elenco("Combo2");
    QVERIFY(copie);
    copie->setCurrentIndex(1); // 2 sheets
    emit copie->activated(1);
}

void TstStampaClasseCups::cleanupTestCase()
{
    ui::intercettaMessaggi({});
    aiuti::termina();
    m_server.reset();
}

void TstStampaClasseCups::esito_data()
{
    QTest::addColumn<RelaisBloccabile::Silenzio>("silenzio");
    QTest::addColumn<bool>("annulla"); // "Annulla" pressed in the wait box
    QTest::addColumn<QString>("statoDopo");
    QTest::addColumn<QString>("messaggio");
    QTest::addColumn<bool>("forseInUscita"); // the page may come out once the server goes on

    // The server stalls on the document's end on that connection: the cancel, on a fresh one,
    // is confirmed.
    QTest::newRow("Annulla a metà documento")
        << RelaisBloccabile::Silenzio::DopoIlPdfSoloQuella << true
        << "Stampa annullata: non è stato stampato nulla." << QString() << false;
    QTest::newRow("server che non risponde mai")
        << RelaisBloccabile::Silenzio::Subito << false << QString()
        << "Il server di stampa non risponde." << false;
    QTest::newRow("server bloccato dopo aver confermato il documento")
        << RelaisBloccabile::Silenzio::DopoLaConferma << false << QString()
        << "Il server di stampa non risponde. La stampa non è riuscita, ma il foglio potrebbe "
           "uscire quando la stampante riprende."
        << true;
}

void TstStampaClasseCups::esito()
{
    QFETCH(RelaisBloccabile::Silenzio, silenzio);
    QFETCH(bool, annulla);
    QFETCH(QString, statoDopo);
    QFETCH(QString, messaggio);
    QFETCH(bool, forseInUscita);
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    const QByteArray serverVero = qgetenv("CUPS_SERVER");
    const QString presa = m_server->cartella() + QStringLiteral("/relais-classe.sock");
    RelaisBloccabile relais(presa, QString::fromLocal8Bit(serverVero));
    QVERIFY(relais.pronto());
    qputenv("CUPS_SERVER", presa.toLocal8Bit());
    const auto ripristina = qScopeGuard([&] {
        qputenv("CUPS_SERVER", serverVero);
        m_server->comando(QStringLiteral("cancel"), {QStringLiteral("-a"), coda});
    });
    m_messaggi.clear();
    // The print dialog lists the test's queue without asking the server, which may be the one
    // that stalls.
    FrmStampaClasse::impostaElencoStampanti([coda](std::string *) {
        return std::vector<StampanteDisponibile> {{coda.toStdString(), "", true}};
    });
    const auto stampa = [] {
        aiuti::clicca(FrmClasse::istanza().pulsante("CmdStampa"));
        QVERIFY(FrmStampaClasse::istanza().caricata());
        aiuti::clicca(FrmStampaClasse::istanza().pulsante("CmdStampa"));
    };

    // A print that went: the line says so.
    stampa();
    QVERIFY(!m_server->attendiLavoro(QStringLiteral("prima-%1").arg(QTest::currentDataTag()))
                 .isEmpty());
    QVERIFY(attendiLavoriSeguiti(10000));
    QVERIFY2(stato().endsWith(QString::fromUtf8(kInviate)), qPrintable(stato()));
    QVERIFY(m_messaggi.isEmpty());

    // Its queue holds the next job, so that nothing of it comes out unless let go.
    QVERIFY(m_server->comando(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), coda, QStringLiteral("-o"),
                               QStringLiteral("job-hold-until-default=indefinite")}));
    relais.imposta(silenzio);
    bool premuto = false;
    QTimer sonda;
    connect(&sonda, &QTimer::timeout, this, [&] {
        if (QPushButton *p = annullaInAttesa(); p && annulla && !premuto) {
            premuto = true;
            QTest::mouseClick(p, Qt::LeftButton);
        }
    });
    sonda.start(50);
    stampa();
    sonda.stop();
    QCOMPARE(premuto, annulla);
    // A failure found by following the job comes a few seconds after the click.
    QVERIFY(attendiLavoriSeguiti(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!messaggio.isEmpty() ? !m_messaggi.isEmpty() : true, 10000);
    QCOMPARE(m_messaggi, messaggio.isEmpty() ? QStringList() : QStringList {messaggio});
    QVERIFY2(!stato().contains(QStringLiteral("inviat")), qPrintable(stato()));
    QVERIFY2(statoDopo.isEmpty() ? !stato().contains(QStringLiteral("annullata"))
                                 : stato().endsWith(statoDopo),
             qPrintable(stato()));

    // The server goes on, the queue lets its jobs go: nothing comes out unless the message
    // said it might.
    relais.imposta(RelaisBloccabile::Silenzio::Mai);
    QVERIFY(m_server->comando(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), coda, QStringLiteral("-o"),
                               QStringLiteral("job-hold-until-default=no-hold")}));
    QVERIFY(m_server->comando(QStringLiteral("cupsenable"), {QStringLiteral("--release"), coda}));
    if (!forseInUscita) {
        QTest::qWait(2000);
        QCOMPARE(m_server->lavoriInAttesa(), 0);
        QVERIFY(!m_server->uscitaPresente());
    }
}

QTEST_MAIN(TstStampaClasseCups)
#include "tst_stampaclassecups.moc"
