// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestiOperazione.h"

#include <QTest>

using namespace vorteno;

// Checks the exercise texts that componiTesti builds from a kind, two factors and their product,
// once for the pupils and once for the teacher with the answer in brackets. One table gives exact
// texts, a sweep over pairs of factors checks lengths and columns, and a last test gives kinds
// outside 1 to 3. The numbers go in as text made by testoNumero, so padding and composition are
// tested together.
class TestTestiOperazione : public QObject
{
    Q_OBJECT

private slots:
    void esempi_data();
    void esempi();
    void colonne_data();
    void colonne();
    void tipoFuoriIntervallo();
};

void TestTestiOperazione::esempi_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("alunni");
    QTest::addColumn<QString>("docenti");

    // Kind 1 hides the product, 2 the first factor and 3 the second. For 7 x 8 the bracket
    // therefore holds 56, 7 and 8 in turn.
    QTest::newRow("7x8 prodotto") << 7 << 8 << 1 << " 7 x  8 =     "
                                  << " 7 x  8 =     (56)";
    QTest::newRow("7x8 primo") << 7 << 8 << 2 << " . x  8 = 56"
                               << " . x  8 = 56  ( 7)";
    QTest::newRow("7x8 secondo") << 7 << 8 << 3 << " 7 x  . = 56"
                                 << " 7 x  . = 56  ( 8)";
    QTest::newRow("12x3 prodotto") << 12 << 3 << 1 << "12 x  3 =     "
                                   << "12 x  3 =     (36)";
    QTest::newRow("12x3 primo") << 12 << 3 << 2 << " . x  3 = 36"
                                << " . x  3 = 36  (12)";
    QTest::newRow("2x15 secondo") << 2 << 15 << 3 << " 2 x  . = 30"
                                  << " 2 x  . = 30  (15)";
    // One-digit numbers keep two places on both sides of the sign: the product 5 is written " 5"
    // and the answer 1 becomes "( 1)".
    QTest::newRow("1x5 primo") << 1 << 5 << 2 << " . x  5 =  5"
                               << " . x  5 =  5  ( 1)";
    QTest::newRow("3x3 prodotto") << 3 << 3 << 1 << " 3 x  3 =     "
                                  << " 3 x  3 =     ( 9)";
    // Outside every level's range a product takes three places; the texts simply grow.
    QTest::newRow("12x19 prodotto") << 12 << 19 << 1 << "12 x 19 =     "
                                    << "12 x 19 =     (228)";
    QTest::newRow("12x19 primo") << 12 << 19 << 2 << " . x 19 = 228"
                                 << " . x 19 = 228  (12)";
}

void TestTestiOperazione::esempi()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, tipo);
    QFETCH(QString, alunni);
    QFETCH(QString, docenti);

    std::string outA, outD;
    // The product is worked out here and handed over as text. The kind is an int in the table and
    // must be narrowed to the int16_t used in the call.
    QVERIFY(componiTesti(static_cast<int16_t>(tipo), testoNumero(a), testoNumero(b),
                         testoNumero(a * b), outA, outD));
    QCOMPARE(QString::fromStdString(outA), alunni);
    QCOMPARE(QString::fromStdString(outD), docenti);
}

void TestTestiOperazione::colonne_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("lunghezzaAlunni");
    // With the product hidden, five blanks follow the = in place 9, which gives 14. The other
    // kinds end with the two-place product, at 12.
    QTest::newRow("prodotto") << 1 << 14;
    QTest::newRow("primo fattore") << 2 << 12;
    QTest::newRow("secondo fattore") << 3 << 12;
}

// Every kind lines up in a fixed-pitch font: x in column 4, = in 9, "(" in 15, ")" in 18,
// whatever the number of digits.
void TestTestiOperazione::colonne()
{
    QFETCH(int, tipo);
    QFETCH(int, lunghezzaAlunni);
    for (int a = 1; a < 20; ++a) {
        for (int b = 1; b < 20; ++b) {
            // From 100 on a product needs a third place and would push the bracket out of its
            // column, so the sweep stays below that.
            if (a * b > 98)
                continue;
            std::string alunni, docenti;
            QVERIFY(componiTesti(static_cast<int16_t>(tipo), testoNumero(a), testoNumero(b),
                                 testoNumero(a * b), alunni, docenti));
            QCOMPARE(int(alunni.size()), lunghezzaAlunni);
            QCOMPARE(int(docenti.size()), 18);
            // The teacher's text must begin with the pupils' text unchanged, so the two sheets
            // line up when laid side by side.
            QCOMPARE(docenti.substr(0, alunni.size()), alunni);
            // Indexes count from zero, so column 4 is index 3.
            QCOMPARE(alunni[3], 'x');
            QCOMPARE(alunni[8], '=');
            QCOMPARE(docenti[14], '(');
            QCOMPARE(docenti[17], ')');
            // The dot stands in the units place of the hidden number: index 1 for the first
            // factor, index 6 for the second.
            if (tipo == 2)
                QCOMPARE(alunni[1], '.');
            if (tipo == 3)
                QCOMPARE(alunni[6], '.');
        }
    }
}

void TestTestiOperazione::tipoFuoriIntervallo()
{
    std::string alunni = "prima", docenti = "prima";
    // 0 and 4 are the nearest values outside the range, and -1 covers the negative side. Both
    // strings start as "prima", so a refused call that cleared or partly filled them would show.
    for (int16_t tipo : {int16_t(0), int16_t(4), int16_t(-1)}) {
        QVERIFY(!componiTesti(tipo, " 2", " 3", " 6", alunni, docenti));
        QCOMPARE(alunni, std::string("prima"));
        QCOMPARE(docenti, std::string("prima"));
    }
}

QTEST_APPLESS_MAIN(TestTestiOperazione)
#include "tst_testioperazione.moc"
