// SPDX-License-Identifier: GPL-3.0-or-later
// The print buttons of the real worksheet window, offscreen, printing to a private print server:
// what the teacher sees when the print server fails or stalls.
#include "AttesaServer.h"
#include "Controlli.h"
#include "FabbricaStampante.h"
#include "FrmInizio.h"
#include "FrmStampa.h"
#include "LetturaPdf.h"
#include "MsgBox.h"
#include "RelaisBloccabile.h"
#include "SeguiLavoro.h"
#include "ServerCupsPrivato.h"
#include "frmSfondo.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

using namespace vorteno;
using vorteno::prova::RelaisBloccabile;
using vorteno::prova::ServerCupsPrivato;
using vorteno::prova::socketAperti;

namespace {

constexpr const char *kProblema = "Problema di stampa nella stampante utilizzata.";

QStringList etichette()
{
    QStringList r;
    for (int k = 1; k <= 120; ++k)
        r << FrmStampa::istanza().LblOp(k)->text();
    return r;
}

// The wait box on screen, if any.
QDialog *riquadroAttesa()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QDialog *>(w);
        if (!box || !box->isVisible())
            continue;
        for (QLabel *l : box->findChildren<QLabel *>())
            if (l->text() == QStringLiteral("Stampa in corso…"))
                return box;
    }
    return nullptr;
}

// Counts the paint events of a widget.
class ContaDisegni : public QObject
{
public:
    int disegni = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        disegni += e->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class TstStampaFinestraCups : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void guasto_data();
    void guasto();
    void serverBloccato();
    void serverMuto();
    void avvisoDopoLAttesa();

private:
    std::unique_ptr<ServerCupsPrivato> m_server;
    QStringList m_messaggi;
};

void TstStampaFinestraCups::initTestCase()
{
    m_server = std::make_unique<ServerCupsPrivato>();
    QVERIFY2(m_server->errore().isEmpty(), qPrintable(m_server->errore()));
    impostaFabbricaStampante({});
    ui::intercettaMessaggi([this](const QString &m) { m_messaggi << m; });
    frmSfondo::istanza().Load();
    QVERIFY(QTest::qWaitForWindowActive(FrmInizio::istanza().widget()));
    QTest::mouseClick(FrmInizio::istanza().pulsante("Command1"), Qt::LeftButton);
    QVERIFY(FrmStampa::istanza().caricata());
    QVERIFY(QTest::qWaitForWindowActive(FrmStampa::istanza().widget()));
    QTest::mouseClick(FrmStampa::istanza().pulsante("CmdSchedaAlunni"), Qt::LeftButton);
}

void TstStampaFinestraCups::init()
{
    m_messaggi.clear();
}

void TstStampaFinestraCups::cleanupTestCase()
{
    ui::intercettaMessaggi({});
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmInizio::istanza().caricata())
        FrmInizio::istanza().Unload();
    frmSfondo::istanza().Unload();
    m_server.reset();
}

void TstStampaFinestraCups::guasto_data()
{
    QTest::addColumn<bool>("senzaCoda"); // else: the queue's device cannot be written

    QTest::newRow("nessuna stampante predefinita") << true;
    QTest::newRow("dispositivo non scrivibile") << false;
}

// The real default printer's failures reach the teacher as the message, once, and the next
// print works.
void TstStampaFinestraCups::guasto()
{
    QFETCH(bool, senzaCoda);
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    if (senzaCoda)
        QVERIFY(m_server->comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), coda}));
    else
        QVERIFY(m_server->comando(
            QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), coda, QStringLiteral("-v"),
             QStringLiteral("file://%1/manca/job.pdf").arg(m_server->cartella())}));

    FrmStampa &f = FrmStampa::istanza();
    const QStringList prima = etichette();
    QTest::mouseClick(f.pulsante("CmdStampaAlunni"), Qt::LeftButton);
    // A job the queue takes and then fails is told a moment after the click.
    QTRY_COMPARE_WITH_TIMEOUT(m_messaggi, QStringList {QString::fromUtf8(kProblema)}, 10000);
    QVERIFY(attendiLavoriSeguiti(10000));
    QCOMPARE(m_messaggi.size(), 1);
    QCOMPARE(etichette(), prima);

    QVERIFY(m_server->ricreaCoda());
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    m_messaggi.clear();
    QTest::mouseClick(f.pulsante("CmdStampaAlunni"), Qt::LeftButton);
    QVERIFY(!m_server->attendiLavoro(QStringLiteral("finestra-%1").arg(senzaCoda)).isEmpty());
    QVERIFY(attendiLavoriSeguiti(10000));
    QVERIFY(m_messaggi.isEmpty());
}

// A print server that stops answering: the window keeps painting and takes no input, the wait
// box comes after about a second, and its "Annulla" ends the print at once, with nothing left.
void TstStampaFinestraCups::serverBloccato()
{
    const QByteArray serverVero = qgetenv("CUPS_SERVER");
    const QString relais = m_server->cartella() + QStringLiteral("/relais-finestra.sock");
    RelaisBloccabile bloccabile(relais, QString::fromLocal8Bit(serverVero));
    QVERIFY(bloccabile.pronto());
    qputenv("CUPS_SERVER", relais.toLocal8Bit());
    const auto ripristina = qScopeGuard([&] { qputenv("CUPS_SERVER", serverVero); });
    bloccabile.imposta(RelaisBloccabile::Silenzio::Subito);

    FrmStampa &f = FrmStampa::istanza();
    QVERIFY(attendiLavoriSeguiti(10000));
    const int socketPrima = socketAperti();
    const QStringList prima = etichette();
    ContaDisegni disegni;
    f.widget()->installEventFilter(&disegni);
    QTimer ridisegna;
    connect(&ridisegna, &QTimer::timeout, f.widget(), [&] { f.widget()->update(); });
    ridisegna.start(100);

    bool riquadroVisto = false, cursoreOccupato = false, annullato = false;
    int disegniDurante = 0;
    qint64 riquadroDopoMs = -1;
    QElapsedTimer tempo;
    QTimer sonda;
    connect(&sonda, &QTimer::timeout, this, [&] {
        QDialog *box = riquadroAttesa();
        if (!box || annullato)
            return;
        annullato = true;
        riquadroVisto = true;
        riquadroDopoMs = tempo.elapsed();
        cursoreOccupato = QGuiApplication::overrideCursor()
            && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        disegniDurante = disegni.disegni;
        // Input to the window waits: a new sheet now would change the labels.
        QTest::mouseClick(f.pulsante("CmdRicomincia"), Qt::LeftButton);
        QPushButton *annulla = box->findChild<QPushButton *>();
        QVERIFY(annulla);
        QCOMPARE(annulla->text(), QStringLiteral("Annulla"));
        QTest::mouseClick(annulla, Qt::LeftButton);
    });
    sonda.start(50);
    tempo.start();
    QTest::mouseClick(f.pulsante("CmdStampaAlunni"), Qt::LeftButton);
    const qint64 durata = tempo.elapsed();
    sonda.stop();
    ridisegna.stop();
    f.widget()->removeEventFilter(&disegni);
    qInfo("wait box after %lld ms, print ended %lld ms after the click, %d repaints meanwhile",
          riquadroDopoMs, durata, disegniDurante);

    QVERIFY(riquadroVisto);
    QVERIFY(riquadroDopoMs >= 900 && riquadroDopoMs < 3000);
    QVERIFY(cursoreOccupato);
    QVERIFY(disegniDurante >= 3);
    QVERIFY2(durata < 5000, qPrintable(QString::number(durata))); // long before the 10-s bound
    QVERIFY(!riquadroAttesa());
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(m_messaggi.isEmpty()); // the teacher asked for it: no message
    QCOMPARE(etichette(), prima);
    QVERIFY(attendiLavoriSeguiti(10000));
    QCOMPARE(socketAperti(), socketPrima + 0);

    // The server answers again: the same button prints, and nothing of the cancelled print.
    bloccabile.imposta(RelaisBloccabile::Silenzio::Mai);
    QTest::mouseClick(f.pulsante("CmdStampaAlunni"), Qt::LeftButton);
    QVERIFY(m_messaggi.isEmpty());
    QVERIFY(!m_server->attendiLavoro(QStringLiteral("dopo-il-blocco")).isEmpty());
    QVERIFY(attendiLavoriSeguiti(10000));
    QCOMPARE(m_server->lavoriInAttesa(), 0);
    QVERIFY(!m_server->uscitaPresente());
}

// A print server that accepts the connection and never answers: once the wait is over the
// message says that the server did not answer, not that the printer failed; nothing is left.
void TstStampaFinestraCups::serverMuto()
{
    const QByteArray serverVero = qgetenv("CUPS_SERVER");
    const QString relais = m_server->cartella() + QStringLiteral("/relais-muto.sock");
    RelaisBloccabile bloccabile(relais, QString::fromLocal8Bit(serverVero));
    QVERIFY(bloccabile.pronto());
    qputenv("CUPS_SERVER", relais.toLocal8Bit());
    const auto ripristina = qScopeGuard([&] { qputenv("CUPS_SERVER", serverVero); });
    bloccabile.imposta(RelaisBloccabile::Silenzio::Subito);
    const QStringList prima = etichette();
    QTest::mouseClick(FrmStampa::istanza().pulsante("CmdStampaAlunni"), Qt::LeftButton);
    QCOMPARE(m_messaggi, QStringList {QStringLiteral("Il server di stampa non risponde.")});
    QCOMPARE(etichette(), prima);
    QVERIFY(attendiLavoriSeguiti(10000));
    QCOMPARE(m_server->lavoriInAttesa(), 0);
}

// A job that fails while another print waits for the server is told once that wait is over:
// during it the windows take no input, so a message box then could never be closed.
void TstStampaFinestraCups::avvisoDopoLAttesa()
{
    const QString coda = QString::fromLatin1(ServerCupsPrivato::kCoda);
    QVERIFY(
        m_server->comando(QStringLiteral("lpadmin"),
                          {QStringLiteral("-p"), coda, QStringLiteral("-v"),
                           QStringLiteral("file://%1/manca/job.pdf").arg(m_server->cartella())}));
    QTest::mouseClick(FrmStampa::istanza().pulsante("CmdStampaAlunni"), Qt::LeftButton);
    QVERIFY(m_messaggi.isEmpty());

    // Another wait begins at once and lasts well beyond the failure's discovery.
    std::atomic<bool> annullato {false};
    QStringList durante;
    QTimer::singleShot(1500, this, [&] { durante = m_messaggi; });
    eseguiInDisparte([] { std::this_thread::sleep_for(std::chrono::milliseconds(2000)); },
                     annullato);
    QVERIFY(durante.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_messaggi, QStringList {QString::fromUtf8(kProblema)}, 5000);
    QVERIFY(attendiLavoriSeguiti(10000));
    QVERIFY(m_server->ricreaCoda());
    QCOMPARE(m_server->lavoriInAttesa(), 0);
}

QTEST_MAIN(TstStampaFinestraCups)
#include "tst_stampafinestracups.moc"
