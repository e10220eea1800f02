// SPDX-License-Identifier: GPL-3.0-or-later
// The guide from the program's windows: F1 in each opens it at that window's section, "?"
// opens it with no argument, and a guide that cannot be found says " File mancante".

#include "AiutiFinestre.h"
#include "Controlli.h"
#include "Guida.h"
#include "Sezioni.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace vorteno;

namespace {

// A stand-in guide that writes its arguments, one a line, to "<itself>.argomenti".
QString piantaGuida(const QString &cartella)
{
    const QString percorso = cartella + u'/' + QString::fromUtf8(ui::kProgrammaGuida);
    QFile script(percorso);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    // With no arguments the loop writes nothing, yet the redirection still creates the file, so
    // "called without arguments" reads as an empty file and not as a missing one. The final name
    // appears by a rename, after the last line is written: the tests wait for that name and read
    // at once, and would otherwise catch half a list. The path to mv is spelled out because the
    // PATH set in initTestCase() has no system folders.
    script.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done >\"$0.tmp\"\n"
                 "exec /bin/mv \"$0.tmp\" \"$0.argomenti\"\n");
    // The script is still open for writing here; the QFile closes it on return, before a test runs
    // it. Linux refuses to execute a file that is open for writing.
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return percorso;
}

// A name other than the two tested falls through to FrmInizio, so a misspelt one in a data row
// gives the initial window and no error.
ui::Finestra &finestra(const QString &nome)
{
    if (nome == u"FrmStampa")
        return FrmStampa::istanza();
    if (nome == u"FrmClasse")
        return FrmClasse::istanza();
    return FrmInizio::istanza();
}

} // namespace

class TestGuidaFinestre : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void sezioniEsistenti_data();
    void sezioniEsistenti();
    void f1_data();
    void f1();
    void puntoInterrogativoSenzaArgomenti();
    void guidaMancante_data();
    void guidaMancante();

private:
    // Holds the script and its argument file, and is deleted from disk together with the test
    // object.
    QTemporaryDir m_cartella;
    QString m_guida;
    QByteArray m_path;
    aiuti::Messaggi m_messaggi;
};

void TestGuidaFinestre::initTestCase()
{
#ifdef Q_OS_WIN
    // A skip in initTestCase() skips the test functions too, not just this step.
    QSKIP("the stand-in guide is a shell script");
#endif
    QVERIFY(m_cartella.isValid());
    m_guida = piantaGuida(m_cartella.path());
    QVERIFY(!m_guida.isEmpty());
    m_path = qgetenv("PATH");
    qputenv("PATH", ("/nessuna:" + m_cartella.path()).toLocal8Bit());
}

void TestGuidaFinestre::init()
{
    aiuti::avvia();
    m_messaggi.ricevuti.clear();
    // The tests take the existence of this file as proof that the guide ran. One left from the
    // previous row would satisfy the wait at once, with the old arguments.
    QFile::remove(m_guida + ".argomenti");
}

void TestGuidaFinestre::cleanup()
{
    // This runs after a failed test as well, when a window may or may not be loaded, hence the
    // check before each Unload(). FrmInizio is not unloaded here.
    if (FrmStampa::istanza().caricata())
        FrmStampa::istanza().Unload();
    if (FrmClasse::istanza().caricata())
        FrmClasse::istanza().Unload();
    aiuti::eliminaRimasti();
}

void TestGuidaFinestre::sezioniEsistenti_data()
{
    QTest::addColumn<QString>("nome");
    QTest::newRow("inizio") << "FrmInizio";
    QTest::newRow("scheda") << "FrmStampa";
    QTest::newRow("classe") << "FrmClasse";
}

// Every window that has a section names one the guide has.
void TestGuidaFinestre::sezioniEsistenti()
{
    QFETCH(QString, nome);
    // The null check comes before the lookup because the pointer is then converted to a string and
    // also serves as the failure message.
    const char *sezione = finestra(nome).descrizione().guida;
    QVERIFY(sezione);
    QVERIFY2(guida::trovaSezione(QString::fromUtf8(sezione)), sezione);
}

void TestGuidaFinestre::f1_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("tipo"); // in the class window's list; -1: as it opens
    QTest::addColumn<QString>("sezione");
    QTest::newRow("finestra iniziale") << "FrmInizio" << -1 << "inizio";
    QTest::newRow("finestra della scheda") << "FrmStampa" << -1 << "scheda";
    QTest::newRow("schede per la classe") << "FrmClasse" << 0 << "classe";
    QTest::newRow("classe, un fattore") << "FrmClasse" << 1 << "classe";
    // The section can depend on the type chosen and not just on the window: in FrmClasse, types 0
    // and 1 lead to "classe", type 3 to "colonna".
    QTest::newRow("classe, in colonna") << "FrmClasse" << 3 << "colonna";
}

void TestGuidaFinestre::f1()
{
    QFETCH(QString, nome);
    QFETCH(int, tipo);
    QFETCH(QString, sezione);
    ui::Finestra &f = finestra(nome);
    f.Show();
    QVERIFY(aiuti::attendiAttiva(f));
    if (tipo >= 0) {
        ui::ElencoDiscesa *tipi = f.elenco("Combo1");
        // Ties the index 3 of the data rows to its entry: if the list is reordered, the test stops
        // here and not later on a puzzling section name.
        QCOMPARE(tipi->List(3), QStringLiteral("Moltiplicazioni in colonna"));
        tipi->setCurrentIndex(tipo);
        // Qt's combo box sends activated for a user's choice, not for an index set in code, so the
        // signal is sent by hand.
        emit tipi->activated(tipo);
        f.widget()->activateWindow();
        QVERIFY(aiuti::attendiAttiva(f));
    }
    // Qt gives a null focus widget when none of the program's windows is active. The second half
    // makes sure that F1 goes to the window under test, whose section is expected.
    QWidget *conFocus = QApplication::focusWidget();
    QVERIFY(conFocus && conFocus->window() == f.widget());

    QTest::keyClick(conFocus, Qt::Key_F1);
    // The guide is a separate process and may finish well after the key click returns, so its file
    // is awaited for up to 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_guida + ".argomenti"), 10000);
    QFile argomenti(m_guida + ".argomenti");
    QVERIFY(argomenti.open(QIODevice::ReadOnly));
    // Two arguments, one a line: the column row expects "--sezione", then "colonna".
    QCOMPARE(QString::fromUtf8(argomenti.readAll()),
             QStringLiteral("--sezione\n%1\n").arg(sezione));
    QVERIFY(m_messaggi.ricevuti.isEmpty());
    // The window goes on as it was.
    QVERIFY(f.visibile());
}

void TestGuidaFinestre::puntoInterrogativoSenzaArgomenti()
{
    aiuti::voce(FrmInizio::istanza(), "mnuInfo");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m_guida + ".argomenti"), 10000);
    QFile argomenti(m_guida + ".argomenti");
    QVERIFY(argomenti.open(QIODevice::ReadOnly));
    QCOMPARE(argomenti.readAll(), QByteArray());
    QVERIFY(m_messaggi.ricevuti.isEmpty());
}

void TestGuidaFinestre::guidaMancante_data()
{
    QTest::addColumn<bool>("tasto"); // F1, or else "?"
    QTest::newRow("F1") << true;
    QTest::newRow("?") << false;
}

void TestGuidaFinestre::guidaMancante()
{
    QFETCH(bool, tasto);
    // A failed QCOMPARE returns from the function at once. The guard restores PATH on that way out
    // too, or the tests that follow would not find the guide.
    const auto ripristina
        = qScopeGuard([this] { qputenv("PATH", ("/nessuna:" + m_cartella.path()).toLocal8Bit()); });
    qputenv("PATH", "/nessuna");
    FrmInizio &inizio = FrmInizio::istanza();
    if (tasto)
        QTest::keyClick(inizio.widget(), Qt::Key_F1);
    else
        aiuti::voce(inizio, "mnuInfo");
    // Compared without waiting: the message must have arrived by the time the key or the menu
    // entry returns.
    QCOMPARE(m_messaggi.ricevuti, QStringList {" File mancante"});
    QVERIFY(inizio.visibile());
    QCOMPARE(ui::GestoreFinestre::istanza().attiva(), &inizio);
}

QTEST_MAIN(TestGuidaFinestre)
#include "tst_guidafinestre.moc"
