// SPDX-License-Identifier: GPL-3.0-or-later
#include "Modulo1.h"

#include <QTest>

using namespace vorteno;

// Checks the settings that a Modulo1 object receives from ImpostaLivello and ImpostaCalcolo: their
// state before any choice, the values for each level and kind, and what remains after an unknown
// kind or a second choice. Functions ending in _data fill a table, and Qt Test runs the slot of
// the same name once for each row. Each test that changes settings builds its own object, so the
// tests share nothing and may run in any order.
class TestModulo1 : public QObject
{
    Q_OBJECT

private slots:
    void valoriIniziali();
    void livelli_data();
    void livelli();
    void calcoli_data();
    void calcoli();
    void calcoloFuoriIntervallo();
    void secondaPressione();
};

void TestModulo1::valoriIniziali()
{
    const Modulo1 m;
    QCOMPARE(m.ProdMax, int16_t(0));
    QCOMPARE(m.TipoScheda, int16_t(0));
    QVERIFY(m.PiePagina.empty());
    QVERIFY(m.Livello.empty());
    // The addresses are compared, not the contents: two calls of modulo1() must refer to one and
    // the same object.
    QCOMPARE(&modulo1(), &modulo1());
}

void TestModulo1::livelli_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("livello");
    QTest::newRow("1") << 1 << 1 << 30 << "Numeri da 1 a 30";
    QTest::newRow("2") << 2 << 30 << 60 << "Numeri da 30 a 60";
    // Bounds and text are separate expectations. ProdMax must be 98 here while the text reads 99,
    // so neither can be computed from the other.
    QTest::newRow("3") << 3 << 60 << 98 << "Numeri da 60 a 99";
    QTest::newRow("4") << 4 << 1 << 98 << "Numeri da 1 a 99";
}

void TestModulo1::livelli()
{
    QFETCH(int, n);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(QString, livello);
    Modulo1 m;
    m.ImpostaLivello(static_cast<int16_t>(n));
    QCOMPARE(m.ProdMin, int16_t(min));
    QCOMPARE(m.ProdMax, int16_t(max));
    QCOMPARE(QString::fromStdString(m.Livello), livello);
}

void TestModulo1::calcoli_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("opMin");
    QTest::addColumn<int>("opMax");
    QTest::addColumn<QString>("consegna");
    // The texts are compared character by character, so the double space here and the trailing
    // space of the third row are part of what is expected.
    QTest::newRow("prodotto") << 0 << 1 << 2 << "Calcola ed inserisci il  prodotto";
    QTest::newRow("fattore") << 1 << 2 << 4 << "Calcola ed inserisci il fattore";
    QTest::newRow("causale") << 2 << 1 << 4 << "Calcola ed inserisci il prodotto o il fattore ";
}

void TestModulo1::calcoli()
{
    QFETCH(int, k);
    QFETCH(int, opMin);
    QFETCH(int, opMax);
    QFETCH(QString, consegna);
    Modulo1 m;
    m.ImpostaCalcolo(static_cast<int16_t>(k));
    QCOMPARE(m.OpMin, int16_t(opMin));
    QCOMPARE(m.OpMax, int16_t(opMax));
    QCOMPARE(QString::fromStdString(m.Consegna), consegna);
    QCOMPARE(QString::fromStdString(m.Obiettivo),
             QStringLiteral("Saper eseguire attività replicative con i numeri"));
}

void TestModulo1::calcoloFuoriIntervallo()
{
    Modulo1 m;
    m.ImpostaCalcolo(1);
    // The copy is taken after a valid choice, so the comparisons below run against filled settings
    // (2, 4 and their texts) and would notice a reset to empty values.
    const Modulo1 prima = m;
    // Valid kinds are 0 to 2: these are the nearest values on either side and the two ends of
    // int16_t.
    for (int16_t k : {int16_t(-1), int16_t(3), int16_t(32767), int16_t(-32768)}) {
        m.ImpostaCalcolo(k);
        QCOMPARE(m.OpMin, prima.OpMin);
        QCOMPARE(m.OpMax, prima.OpMax);
        QCOMPARE(m.Consegna, prima.Consegna);
        QCOMPARE(m.Obiettivo, prima.Obiettivo);
    }
}

// A second press with another list entry overwrites all seven level and kind settings.
void TestModulo1::secondaPressione()
{
    Modulo1 m;
    m.ImpostaLivello(3);
    m.ImpostaCalcolo(1);
    // Obiettivo has the same text for all three kinds, so only a foreign value put here can show
    // that the second ImpostaCalcolo writes it again.
    m.Obiettivo = "altro";
    m.ImpostaLivello(1);
    m.ImpostaCalcolo(0);
    QCOMPARE(m.ProdMin, int16_t(1));
    QCOMPARE(m.ProdMax, int16_t(30));
    QCOMPARE(m.Livello, std::string("Numeri da 1 a 30"));
    QCOMPARE(m.OpMin, int16_t(1));
    QCOMPARE(m.OpMax, int16_t(2));
    QCOMPARE(m.Consegna, std::string("Calcola ed inserisci il  prodotto"));
    QCOMPARE(m.Obiettivo, std::string("Saper eseguire attività replicative con i numeri"));
}

QTEST_APPLESS_MAIN(TestModulo1)
#include "tst_modulo1.moc"
