// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own printer service where no printer is reachable: the font list it offers and the
// failures that the sheet printing turns into its message. The page on a real queue is checked
// end to end (tests/windows).
#include "StampaScheda.h"
#include "StampanteWindows.h"

#include <QGuiApplication>
#include <QPrinterInfo>
#include <QTest>

using namespace vorteno;

class TestStampanteWindows : public QObject
{
    Q_OBJECT

private slots:
    void elencoFont();
    void fontFuoriElenco_data();
    void fontFuoriElenco();
    void senzaStampante_data();
    void senzaStampante();
    void schedaSenzaStampante();
    void lineaSenzaStampante();
};

void TestStampanteWindows::elencoFont()
{
    StampanteWindows s;
    const int16_t n = s.FontCount();
    QVERIFY(n > 0);
    QStringList nomi;
    for (int16_t i = 0; i < n; ++i)
        nomi.append(QString::fromStdString(s.Fonts(i)));
    QVERIFY(!nomi.contains(QString()));
    // Windows carries it; the font check of the sheet finds it by its exact name.
    QVERIFY2(nomi.contains(QStringLiteral("Courier New")), qPrintable(nomi.join(", ")));
    const qsizetype courier = nomi.indexOf("Courier");
    const qsizetype courierNew = nomi.indexOf("Courier New");
    QCOMPARE(QString::fromStdString(FontDellaScheda(s)),
             courier >= 0 && courier < courierNew ? "Courier" : "Courier New");
    QVERIFY(!nomi.contains(QStringLiteral("courier new")));
}

void TestStampanteWindows::fontFuoriElenco_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("nome");
    QTest::newRow("indice negativo") << -1 << QString();
    QTest::newRow("indice oltre la fine") << int(INT16_MAX) << QString();
    QTest::newRow("nome in minuscolo") << 0 << QStringLiteral("courier new");
    QTest::newRow("nome con spazio finale") << 0 << QStringLiteral("Courier New ");
}

void TestStampanteWindows::fontFuoriElenco()
{
    QFETCH(int, indice);
    QFETCH(QString, nome);
    StampanteWindows s;
    s.FontCount();
    if (nome.isEmpty())
        QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.Fonts(static_cast<int16_t>(indice)));
    else
        QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.SetFontName(nome.toStdString()));
}

void TestStampanteWindows::senzaStampante_data()
{
    QTest::addColumn<bool>("aCapo");
    QTest::newRow("testo con a capo") << true;
    QTest::newRow("testo di seguito") << false;
}

void TestStampanteWindows::senzaStampante()
{
    QFETCH(bool, aCapo);
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this system has a default printer");
    StampanteWindows s;
    s.FontCount();
    s.SetFontName("Courier New");
    s.SetFontSize(12);
    s.SetCurrentX(1000);
    s.SetCurrentY(1000);
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.Print("Cognome e nome:", aCapo));
    // Nothing was begun: neither dropping nor ending the document fails, and the same service
    // fails the same way on the next try.
    s.KillDoc();
    s.EndDoc();
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.Print("Cognome e nome:", aCapo));
}

void TestStampanteWindows::lineaSenzaStampante()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this system has a default printer");
    StampanteWindows s;
    // A stroke that cannot be drawn is refused before a document is begun; a good one finds
    // no printer, and the next try fails the same way.
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.Line(0, 0, 1440, 0, {0, 1, false}));
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.Line(0, 0, 1440, 0, {0.3f, 0.6f, true}));
    s.KillDoc();
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, s.Line(0, 0, 1440, 0, {0.3f, 0.6f, true}));
}

void TestStampanteWindows::schedaSenzaStampante()
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this system has a default printer");
    GrigliaTesti griglia {};
    Modulo1 impostazioni;
    impostazioni.ImpostaLivello(1);
    impostazioni.ImpostaCalcolo(0);
    StampanteWindows s;
    QCOMPARE(StampaScheda(s, {griglia, 12, 10}, impostazioni), EsitoStampa::ProblemaStampa);
    QCOMPARE(messaggioEsito(EsitoStampa::ProblemaStampa),
             "Problema di stampa nella stampante utilizzata.");
}

QTEST_MAIN(TestStampanteWindows)
#include "tst_stampantewindows.moc"
