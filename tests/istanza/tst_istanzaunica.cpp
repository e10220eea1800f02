// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard: a runtime folder that cannot be trusted is passed over for the
// user's own, both starts meet in the same place, and where no place is private the program
// starts with one line of warning; a later start hands the running one its message, and
// programs of different names do not stop each other.
#include "IstanzaUnica.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using vorteno::ui::IstanzaUnica;

namespace {

constexpr uid_t kAltroUtente = 65534; // nobody

// What a piece of code writes on standard error.
class ErroriCatturati
{
public:
    ErroriCatturati()
    {
        std::fflush(stderr);
        m_vecchio = dup(2);
        if (pipe(m_tubo) == 0) {
            fcntl(m_tubo[0], F_SETFL, O_NONBLOCK);
            dup2(m_tubo[1], 2);
        }
    }
    ~ErroriCatturati() { fine(); }
    QByteArray fine()
    {
        if (m_vecchio >= 0) {
            std::fflush(stderr);
            dup2(m_vecchio, 2);
            close(m_vecchio);
            close(m_tubo[1]);
            m_vecchio = -1;
            char buffer[4096];
            for (ssize_t n; (n = read(m_tubo[0], buffer, sizeof buffer)) > 0;)
                m_letto.append(buffer, n);
            close(m_tubo[0]);
        }
        return m_letto;
    }

private:
    int m_vecchio = -1;
    int m_tubo[2] = {-1, -1};
    QByteArray m_letto;
};

std::string nativo(const QString &percorso)
{
    return QFile::encodeName(percorso).toStdString();
}

constexpr const char *kNonRisponde = "non risponde";

std::unique_ptr<IstanzaUnica> guardia(const std::vector<std::string> &cartelle)
{
    return std::make_unique<IstanzaUnica>("vorteno", kNonRisponde, nullptr, QByteArray(), cartelle);
}

} // namespace

class TstIstanzaUnica : public QObject
{
    Q_OBJECT

private slots:
    void init() { qputenv("DISPLAY", ":prova"); }
    void cartelle_data();
    void cartelle();
    void messaggio_data();
    void messaggio();
    void nomiDiversi();
    void chiamanteLento();
};

void TstIstanzaUnica::cartelle_data()
{
    QTest::addColumn<QString>("guasto"); // what is wrong with the runtime folder
    QTest::addColumn<bool>("ripiego");   // the user's own folder is used instead
    QTest::newRow("privata") << "" << false;
    QTest::newRow("aperta a tutti") << "0755" << true;
    QTest::newRow("di un altro utente") << "proprietario" << true;
    QTest::newRow("un collegamento") << "collegamento" << true;
    QTest::newRow("blocco di un altro utente") << "blocco altrui" << true;
    QTest::newRow("blocco che è un collegamento") << "blocco collegamento" << true;
    QTest::newRow("nessun posto privato") << "0755, ripiego 0755" << false;
}

// Two starts with the same folders: the second finds the first wherever the first went, and
// never a place someone else could decide for it.
void TstIstanzaUnica::cartelle()
{
    QFETCH(QString, guasto);
    QFETCH(bool, ripiego);
    QTemporaryDir radice;
    const QString runtime = radice.filePath(QStringLiteral("runtime"));
    const QString proprio = radice.filePath(QStringLiteral("proprio"));
    const QString altrove = radice.filePath(QStringLiteral("altrove"));
    QVERIFY(QDir().mkdir(runtime) && QDir().mkdir(altrove));
    QCOMPARE(chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    QCOMPARE(chmod(QFile::encodeName(altrove).constData(), 0700), 0);
    const QString blocco = runtime + QStringLiteral("/vorteno-_prova.lock");
    QString usata = runtime;
    if (guasto.startsWith("0755")) {
        QCOMPARE(chmod(QFile::encodeName(runtime).constData(), 0755), 0);
    } else if (guasto == "proprietario") {
        if (chown(QFile::encodeName(runtime).constData(), kAltroUtente, kAltroUtente) != 0)
            QSKIP("giving a folder to another user needs root");
    } else if (guasto == "collegamento") {
        QVERIFY(QDir(runtime).removeRecursively());
        QVERIFY(QFile::link(altrove, runtime));
    } else if (guasto == "blocco altrui") {
        QFile f(blocco);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        if (chown(QFile::encodeName(blocco).constData(), kAltroUtente, kAltroUtente) != 0)
            QSKIP("giving a file to another user needs root");
    } else if (guasto == "blocco collegamento") {
        QVERIFY(QFile::link(altrove + "/qualcosa", blocco));
    }
    if (guasto.endsWith("ripiego 0755")) {
        QVERIFY(QDir().mkdir(proprio));
        QCOMPARE(chmod(QFile::encodeName(proprio).constData(), 0755), 0);
    }
    if (ripiego)
        usata = proprio;
    const std::vector<std::string> cartelle {nativo(runtime), nativo(proprio)};
    const bool nessuno = guasto.endsWith("ripiego 0755");

    ErroriCatturati errori;
    auto prima = guardia(cartelle);
    auto seconda = guardia(cartelle);
    const QByteArray scritto = errori.fine();
    QVERIFY(!prima->giaInEsecuzione());
    if (nessuno) {
        QVERIFY(!seconda->giaInEsecuzione());
        QVERIFY(prima->cartella().empty());
        QCOMPARE(scritto.count('\n'), 2); // one line each
        QVERIFY2(scritto.contains("un secondo avvio aprirà una seconda copia"), scritto);
        return;
    }
    QVERIFY(scritto.isEmpty());
    QVERIFY(seconda->giaInEsecuzione());
    QCOMPARE(QString::fromStdString(prima->cartella()), usata);
    QCOMPARE(QString::fromStdString(seconda->cartella()), usata);
    struct stat st
    {
    };
    QCOMPARE(lstat(QFile::encodeName(usata).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0700));
    QVERIFY(QFile::exists(usata + QStringLiteral("/vorteno-_prova.sock")));

    // Once the first has ended, a new start is the first again.
    prima.reset();
    seconda.reset();
    const auto terza = guardia(cartelle);
    QVERIFY(!terza->giaInEsecuzione());
    QCOMPARE(QString::fromStdString(terza->cartella()), usata);
}

void TstIstanzaUnica::messaggio_data()
{
    QTest::addColumn<QByteArray>("messaggio");
    QTest::newRow("nessuno: solo il primo piano") << QByteArray();
    QTest::newRow("una sezione") << QByteArray("riga-di-comando");
    QTest::newRow("testo non ASCII") << QByteArray("perché");
    // A longer one is cut, never read past its bound.
    QTest::newRow("troppo lungo") << QByteArray(1000, 'x');
}

void TstIstanzaUnica::messaggio()
{
    QFETCH(QByteArray, messaggio);
    QTemporaryDir radice;
    const std::vector<std::string> cartelle {nativo(radice.filePath(QStringLiteral("r")))};
    QList<QByteArray> ricevuti;
    IstanzaUnica prima(
        "prova", kNonRisponde, [&](const QByteArray &m) { ricevuti << m; }, QByteArray(), cartelle);
    QVERIFY(!prima.giaInEsecuzione());

    ErroriCatturati errori;
    IstanzaUnica seconda(
        "prova", kNonRisponde,
        [](const QByteArray &) { QFAIL("the later start is not the one called"); }, messaggio,
        cartelle);
    QVERIFY(errori.fine().isEmpty());
    QVERIFY(seconda.giaInEsecuzione());
    QTRY_COMPARE(ricevuti.size(), 1);
    if (messaggio.size() < 255)
        QCOMPARE(ricevuti.first(), messaggio);
    else
        QVERIFY(messaggio.startsWith(ricevuti.first()) && ricevuti.first().size() == 255);
}

// The program and its guide: each holds its own lock in the same folder.
void TstIstanzaUnica::nomiDiversi()
{
    QTemporaryDir radice;
    const std::vector<std::string> cartelle {nativo(radice.filePath(QStringLiteral("r")))};
    int chiamate = 0;
    const auto conta = [&](const QByteArray &) { ++chiamate; };
    IstanzaUnica programma("vorteno", kNonRisponde, conta, QByteArray(), cartelle);
    IstanzaUnica guida("vedix", kNonRisponde, conta, QByteArray(), cartelle);
    QVERIFY(!programma.giaInEsecuzione());
    QVERIFY(!guida.giaInEsecuzione());
    IstanzaUnica altraGuida("vedix", kNonRisponde, conta, QByteArray("classe"), cartelle);
    QVERIFY(altraGuida.giaInEsecuzione());
    QTRY_COMPARE(chiamate, 1);
    QTest::qWait(100);
    QCOMPARE(chiamate, 1);
}

// A local client that trickles its bytes and never closes: the running program goes on with its
// events meanwhile, ends the call within its time for a whole message with what came, and then
// answers a later start at once.
void TstIstanzaUnica::chiamanteLento()
{
    QTemporaryDir radice;
    const std::string cartella = nativo(radice.filePath(QStringLiteral("r")));
    QList<QByteArray> ricevuti;
    IstanzaUnica prima("prova", kNonRisponde, [&](const QByteArray &m) { ricevuti << m; },
                       QByteArray(), {cartella});
    QVERIFY(!prima.giaInEsecuzione());

    sockaddr_un a {};
    a.sun_family = AF_UNIX;
    const std::string presa = cartella + "/prova-_prova.sock";
    QVERIFY(presa.size() < sizeof a.sun_path);
    std::memcpy(a.sun_path, presa.c_str(), presa.size() + 1);
    const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(s >= 0);
    const auto chiudi = qScopeGuard([s] { close(s); });
    QCOMPARE(::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a), 0);
    // One byte every 50 ms, the first the message's mark, until the program hangs up: at that
    // pace a reader that waits for each byte never meets its own time limit.
    std::atomic<bool> riattaccato {false};
    std::atomic<int> inviati {0};
    std::thread goccia([&] {
        for (int n = 0; n < 400 && !riattaccato; ++n) {
            const char c = n == 0 ? 'M' : char('a' + n % 26);
            if (send(s, &c, 1, MSG_NOSIGNAL) != 1)
                riattaccato = true;
            else
                ++inviati;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    const auto aspetta = qScopeGuard([&] {
        riattaccato = true;
        goccia.join();
    });
    int giri = 0;
    QTimer orologio;
    connect(&orologio, &QTimer::timeout, this, [&] { ++giri; });
    orologio.start(10);
    QTRY_COMPARE_WITH_TIMEOUT(ricevuti.size(), 1, 10000);
    orologio.stop();
    QVERIFY2(giri > 0, "the event loop was held while the call was read");
    QVERIFY(inviati < 400); // the call was ended, not read to its end
    QVERIFY(ricevuti.first().size() < 255);
    for (int k = 0; k < ricevuti.first().size(); ++k)
        QCOMPARE(ricevuti.first().at(k), char('a' + (k + 1) % 26));

    // The next start is answered as usual.
    ErroriCatturati errori;
    IstanzaUnica seconda("prova", kNonRisponde, nullptr, QByteArray("sezione"), {cartella});
    QVERIFY(errori.fine().isEmpty());
    QVERIFY(seconda.giaInEsecuzione());
    QTRY_COMPARE_WITH_TIMEOUT(ricevuti.size(), 2, 10000);
    QCOMPARE(ricevuti.at(1), QByteArray("sezione"));
}

QTEST_MAIN(TstIstanzaUnica)
#include "tst_istanzaunica.moc"
