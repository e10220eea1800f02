// SPDX-License-Identifier: GPL-3.0-or-later
// Column multiplications: the written algorithm, the draw of a sheet's operations, where the
// blocks go, and the codes of column sheets.
#include "AiutiColonna.h"
#include "AiutiGeneratore.h"
#include "CodiceScheda.h"
#include "DisposizioneColonna.h"
#include "GeneraColonna.h"
#include "MoltiplicazioneColonna.h"
#include "SchedaClasse.h"

#include <QTest>

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace vorteno;
using namespace vorteno::prova;

// Checks column multiplications from solving to printing codes. Hand-worked cases pin the solver's
// partial products, carries and nines check, then seeded draws are tested against rules recomputed
// from the digits. Layout tests count the blocks a page holds and measure the gaps between them,
// and the code tests turn recipes into codes and back and compare the sheets built from both.
// Recipes come from two small builders and reach the tests as data rows, which is why both recipe
// types are declared to Qt's metatype system here.
Q_DECLARE_METATYPE(vorteno::RicettaColonna)
Q_DECLARE_METATYPE(vorteno::RicettaScheda)

namespace {

// Leaves zeroNelMoltiplicatore and virgola at the struct's defaults; tests that need them set the
// fields on the returned value. The count is narrowed to 16 bits without a range check, since
// invalid counts are wanted by some tests.
RicettaColonna colonna(CifreColonna cifre, RiportiColonna riporti,
                       QuadrettiColonna quadretti = QuadrettiColonna::Cinque, int perScheda = 12,
                       bool prova = false)
{
    RicettaColonna c;
    c.cifre = cifre;
    c.riporti = riporti;
    c.quadretti = quadretti;
    c.perScheda = static_cast<std::int16_t>(perScheda);
    c.provaDelNove = prova;
    return c;
}

// The fields not set here keep their defaults, and they must: ricetteNonValide shows that a column
// recipe with a livello or senzaPerUno set is refused. Pass kVersioneColonnaPrima to get the older
// draw and its own seed width.
RicettaScheda ricettaColonna(const RicettaColonna &c, std::uint64_t seme,
                             std::uint8_t versione = kVersioneColonna)
{
    RicettaScheda r;
    r.versione = versione;
    r.fonte = FonteScheda::Colonna;
    r.colonna = c;
    r.seme = seme;
    return r;
}

// The first draw's choices: carries only in the sum came later.
void righeRicette()
{
    // Both tests fed by these rows fetch this column as RicettaColonna under the name c, so name
    // and type have to change together in all three places.
    QTest::addColumn<RicettaColonna>("c");
    for (const VoceCifre &v : kVociCifre)
        for (const VoceRiporti &r : kVociRiporti)
            if (r.riporti != RiportiColonna::Somma)
                QTest::newRow(QStringLiteral("%1, %2").arg(v.voce, r.voce).toUtf8())
                    << colonna(v.cifre, r.riporti);
}

} // namespace

// Qt Test finds the slots by name: one ending in _data fills the table for its namesake, which
// then runs once per row. Renaming one of a pair without the other leaves QFETCH with no data.
// Slots without a _data partner run once and loop by themselves.
class TstColonna : public QObject
{
    Q_OBJECT

private slots:
    void soluzione_data();
    void soluzione();
    void schedeDellaRicetta_data();
    void schedeDellaRicetta();
    void secondoFattoreSenzaZeroNeUno_data();
    void secondoFattoreSenzaZeroNeUno();
    void estrazioneUniforme();
    void operazioniCheStanno_data();
    void operazioniCheStanno();
    void operazioniConLoZero_data();
    void operazioniConLoZero();
    void blocchiNellaGriglia();
    void codici_data();
    void codici();
    void ricetteNonValide_data();
    void ricetteNonValide();
    void codiceFissato();
    void testoRicetta_data();
    void testoRicetta();
};

void TstColonna::soluzione_data()
{
    // The column lists below start from the units. For 347 x 6, 7 x 6 = 42 carries 4 above the
    // tens and 4 x 6 + 4 = 28 carries 2 above the hundreds, hence 0, 4, 2; the last 3 x 6 + 2 = 20
    // is written whole and leaves no carry.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QList<int>>("parziali");
    QTest::addColumn<QList<int>>("riporti");      // of each partial product over a's columns
    QTest::addColumn<QList<int>>("riportiSomma"); // by column of the result
    QTest::addColumn<QList<int>>("nove");         // a, b, product, result
    // An empty list of sum carries means there is a single partial product and nothing to add; the
    // comparison loop then runs zero times. The nines are repeated digit sums: 23 gives 5, 5 x 3 =
    // 15 gives 6, and 69 gives 15, then 6.
    QTest::newRow("23 x 3, nessun riporto") << 23 << 3 << QList<int> {69} << QList<int> {0, 0}
                                            << QList<int> {} << QList<int> {5, 3, 6, 6};
    QTest::newRow("347 x 6, due riporti e il 20 scritto intero")
        << 347 << 6 << QList<int> {2082} << QList<int> {0, 4, 2} << QList<int> {}
        << QList<int> {5, 6, 3, 3};
    QTest::newRow("21 x 5: il 10 dell'ultima cifra non è un riporto")
        << 21 << 5 << QList<int> {105} << QList<int> {0, 0} << QList<int> {}
        << QList<int> {3, 5, 6, 6};
    // The carries of several partial products follow one another in one list, a's columns for
    // each: 108 brings 0, 2 and 81 brings 0, 2. In the sum 108 + 810 no column reaches ten.
    QTest::newRow("27 x 34, somma senza riporti")
        << 27 << 34 << QList<int> {108, 81} << QList<int> {0, 2, 0, 2} << QList<int> {0, 0, 0, 0, 0}
        << QList<int> {0, 7, 0, 0};
    // A sum carry is stored at the column that receives it. In 891 + 8910 the tens make 9 + 1 =
    // 10, so index 2 holds 1; the hundreds make 8 + 9 + 1 = 18, so index 3 holds 1. A factor of 99
    // counts as 0 in the nines check, not as 9.
    QTest::newRow("99 x 99, riporti nella somma")
        << 99 << 99 << QList<int> {891, 891} << QList<int> {0, 8, 0, 8}
        << QList<int> {0, 0, 1, 1, 0} << QList<int> {0, 0, 0, 0};
    // Here 738 + 6150 + 49200 carries from the hundreds (7 + 1 + 2 = 10) and from the thousands (6
    // + 9 + 1 = 16), so the ones stand at indexes 3 and 4.
    QTest::newRow("123 x 456") << 123 << 456 << QList<int> {738, 615, 492}
                               << QList<int> {0, 1, 1, 0, 1, 1, 0, 1, 0}
                               << QList<int> {0, 0, 0, 1, 1, 0, 0} << QList<int> {6, 6, 0, 0};
    QTest::newRow("9999 x 9") << 9999 << 9 << QList<int> {89991} << QList<int> {0, 8, 8, 8}
                              << QList<int> {} << QList<int> {0, 0, 0, 0};
}

// Each partial product, the carries written above the first factor, the carries of the sum and
// the check by nines, against cases worked by hand.
void TstColonna::soluzione()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<int>, parziali);
    QFETCH(QList<int>, riporti);
    QFETCH(QList<int>, riportiSomma);
    QFETCH(QList<int>, nove);
    const SoluzioneColonna s = risolviColonna(a, b);
    // Must come first: a failed QCOMPARE leaves the function, so the loop below can index parziali
    // by cifreB without running past the expected list.
    QCOMPARE(s.cifreB, int(parziali.size()));
    QCOMPARE(s.risultato, a * b);
    for (int j = 0; j < s.cifreB; ++j) {
        // The value is kept without its shift: 27 x 34 stores 81 for the tens digit, not 810, and
        // spostamento says how many places to move it left.
        QCOMPARE(s.parziali[std::size_t(j)].valore, parziali[j]);
        QCOMPARE(s.parziali[std::size_t(j)].spostamento, j);
        for (int i = 0; i < s.cifreA; ++i)
            QCOMPARE(int(s.parziali[std::size_t(j)].riporti[std::size_t(i)]),
                     riporti[j * s.cifreA + i]);
    }
    for (int k = 0; k < int(riportiSomma.size()); ++k)
        QCOMPARE(int(s.riportiSomma[std::size_t(k)]), riportiSomma[k]);
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    QCOMPARE((QList<int> {s.novePrimo(), s.noveSecondo(), s.noveProdotto(), s.noveRisultato()}),
             nove);
    // An empty text from controllaSoluzione means it found nothing wrong. It runs on the same
    // cases as the hand-worked values because schedeDellaRicetta relies on it where no such values
    // exist.
    QCOMPARE(controllaSoluzione(s), QString());
}

void TstColonna::schedeDellaRicetta_data()
{
    righeRicette();
}

// 200 sheets of every recipe, as the first draw makes them: factors of exactly its digits, no 0
// or 1 in the second factor, no operation twice on a sheet, every operation meeting the rule
// (checked from the digits, not by the program's own test), and its solution right.
void TstColonna::schedeDellaRicetta()
{
    QFETCH(RicettaColonna, c);
    const FormatoCifre f = formatoCifre(c.cifre);
    int senzaNeiMisti = 0;
    for (std::uint64_t n = 0; n < 200; ++n) {
        // Each round has its own fixed seed, so a failure comes back identically on the next run.
        // The product is taken in 64 bits because n is.
        SorgenteRiproducibile sorgente(0x9e3779b9 * (n + 1));
        const std::vector<OperazioneColonna> ops = generaColonnaPrima(sorgente, c);
        QCOMPARE(int(ops.size()), int(c.perScheda));
        std::set<std::pair<int, int>> viste;
        for (const OperazioneColonna &o : ops) {
            const QByteArray nome = QByteArray::number(o.a) + " x " + QByteArray::number(o.b);
            QVERIFY2(cifre(o.a) == f.primo && cifre(o.b) == f.secondo, nome);
            for (int d : cifreDi(o.b))
                QVERIFY2(d >= 2, nome);
            // Pairs are ordered, so 23 x 45 and 45 x 23 count as two different operations; insert
            // reports false when the same pair returns.
            QVERIFY2(viste.insert({o.a, o.b}).second, nome);
            QVERIFY2(rispetta(o.a, o.b, c.riporti), nome);
            const SoluzioneColonna s = risolviColonna(o.a, o.b);
            QVERIFY2(controllaSoluzione(s).isEmpty(), nome + ": " + controllaSoluzione(s).toUtf8());
            // A row of zero carries is not enough here: 21 x 5 writes no carry above the factor,
            // yet its last 10 makes 105 a digit longer than 21. Comparing each partial product's
            // length with the first factor's catches that case.
            if (c.riporti == RiportiColonna::Senza) {
                QVERIFY2(!s.conRiporto(), nome);
                for (int j = 0; j < s.cifreB; ++j)
                    QVERIFY2(cifre(s.parziali[std::size_t(j)].valore) == f.primo, nome);
                for (const std::int8_t r : s.riportiSomma)
                    QVERIFY2(r == 0, nome);
            }
            // Adds 1 for each carry-free operation found in a mixed recipe. The total is printed
            // at the end for information and no check depends on it.
            senzaNeiMisti += c.riporti == RiportiColonna::Misti && nessunRiporto(o.a, o.b);
        }
    }
    if (c.riporti == RiportiColonna::Misti)
        qInfo("senza riporto nei misti: %d su %d", senzaNeiMisti, 200 * c.perScheda);
}

void TstColonna::secondoFattoreSenzaZeroNeUno_data()
{
    righeRicette();
}

// The draw never takes 0 or 1 into the second factor: every recipe must have enough operations
// without them for the fullest sheet.
void TstColonna::secondoFattoreSenzaZeroNeUno()
{
    QFETCH(RicettaColonna, c);
    const FormatoCifre f = formatoCifre(c.cifre);
    int quante = 0;
    // For two digits the range is 10 to 99, for one digit 1 to 9, of which the digit test drops 1.
    // The outer loop stops once enough pairs are found, so quante can pass the maximum a little
    // and is not the full number of valid pairs.
    for (int a = dieciAlla(f.primo - 1); a < dieciAlla(f.primo) && quante < kMassimoPerScheda; ++a)
        for (int b = dieciAlla(f.secondo - 1); b < dieciAlla(f.secondo); ++b) {
            bool ammesso = true;
            for (int d : cifreDi(b))
                ammesso &= d >= 2;
            quante += ammesso && rispetta(a, b, c.riporti);
        }
    QVERIFY2(quante >= kMassimoPerScheda, QByteArray::number(quante));
}

// One operation per sheet of the first draw: each pair that meets its rule comes up equally
// often.
void TstColonna::estrazioneUniforme()
{
    // One operation per sheet keeps the draws independent of the rule against repeats, which on a
    // fuller sheet would stop a pair from coming up twice and disturb the counts.
    const RicettaColonna c
        = colonna(CifreColonna::DuePerUno, RiportiColonna::Senza, QuadrettiColonna::Cinque, 1);
    // Every admissible pair starts at zero, so one that is never drawn still weighs in the
    // statistic, and a drawn pair missing from the map is an error.
    std::map<std::pair<int, int>, int> attese;
    for (int a = 10; a < 100; ++a)
        for (int b = 2; b < 10; ++b)
            if (nessunRiporto(a, b))
                attese[{a, b}] = 0;
    // Sized to expect 400 hits for each pair, however many pairs there are.
    const int estrazioni = 400 * int(attese.size());
    // One source serves all the draws, so they are successive results of a single sequence; the
    // fixed seed makes the statistic the same on every run.
    SorgenteRiproducibile sorgente(12345);
    for (int n = 0; n < estrazioni; ++n) {
        const std::vector<OperazioneColonna> ops = generaColonnaPrima(sorgente, c);
        QCOMPARE(int(ops.size()), 1);
        const auto trovata = attese.find({ops[0].a, ops[0].b});
        QVERIFY(trovata != attese.end());
        ++trovata->second;
    }
    const double attesa = estrazioni / double(attese.size());
    double chi = 0;
    // A pair drawn 420 times against 400 expected adds 20 x 20 / 400 = 1, and so does one drawn
    // 380 times.
    for (const auto &[coppia, volte] : attese)
        chi += (volte - attesa) * (volte - attesa) / attesa;
    // One degree of freedom fewer than the pairs, because the counts must add up to the fixed
    // number of draws.
    QVERIFY2(chi < sogliaChiQuadro(int(attese.size()) - 1), QByteArray::number(chi));
}

void TstColonna::operazioniCheStanno_data()
{
    // The choices travel as int and are cast back in the test, which spares a metatype declaration
    // for each enum.
    QTest::addColumn<int>("cifre");
    QTest::addColumn<int>("quadretti");
    QTest::addColumn<bool>("prova");
    QTest::addColumn<int>("attese");
    // At 1 cm nine of these blocks fit, and 5 mm squares give over four times the room, so the 12
    // here is the limit on a sheet and not on the space.
    QTest::newRow("2 per 1, 5 mm")
        << int(CifreColonna::DuePerUno) << int(QuadrettiColonna::Cinque) << false << 12;
    QTest::newRow("3 per 3, 5 mm")
        << int(CifreColonna::TrePerTre) << int(QuadrettiColonna::Cinque) << false << 12;
    // Under its operation the cross lets 4 blocks of 7 x 15 a row, two rows (beside: 2 of
    // 12 x 11 a row, three rows).
    QTest::newRow("3 per 3, 5 mm, prova del nove")
        << int(CifreColonna::TrePerTre) << int(QuadrettiColonna::Cinque) << true << 8;
    QTest::newRow("2 per 1, 1 cm")
        << int(CifreColonna::DuePerUno) << int(QuadrettiColonna::Dieci) << false << 9;
    QTest::newRow("3 per 2, 1 cm")
        << int(CifreColonna::TrePerDue) << int(QuadrettiColonna::Dieci) << false << 4;
    // The block is 11 rows high, and 24 / 13 leaves room for one row of two.
    QTest::newRow("3 per 3, 1 cm")
        << int(CifreColonna::TrePerTre) << int(QuadrettiColonna::Dieci) << false << 2;
    // At 1 cm the cross is under: blocks of 7 x 15 (3 x 3), 6 x 13 (3 x 2), 5 x 13 (2 x 2), two a
    // row, one row.
    QTest::newRow("3 per 3, 1 cm, prova del nove")
        << int(CifreColonna::TrePerTre) << int(QuadrettiColonna::Dieci) << true << 2;
    QTest::newRow("3 per 2, 1 cm, prova del nove")
        << int(CifreColonna::TrePerDue) << int(QuadrettiColonna::Dieci) << true << 2;
    QTest::newRow("2 per 2, 1 cm, prova del nove")
        << int(CifreColonna::DuePerDue) << int(QuadrettiColonna::Dieci) << true << 2;
    QTest::newRow("4 per 1, 4 mm, prova del nove")
        << int(CifreColonna::QuattroPerUno) << int(QuadrettiColonna::Quattro) << true << 12;
}

// 17 x 22 squares of 1 cm, 35 x 45 of 5 mm, 44 x 57 of 4 mm, blocks two squares apart.
void TstColonna::operazioniCheStanno()
{
    QFETCH(int, cifre);
    QFETCH(int, quadretti);
    QFETCH(bool, prova);
    QFETCH(int, attese);
    // The namespace is needed: inside the class the bare name means this test slot, which hides
    // the library function.
    QCOMPARE(vorteno::operazioniCheStanno(CifreColonna(cifre), QuadrettiColonna(quadretti), prova),
             attese);
}

void TstColonna::operazioniConLoZero_data()
{
    QTest::addColumn<int>("cifre");
    QTest::addColumn<bool>("prova");
    QTest::addColumn<int>("attese");
    // 1 cm: 17 x 22 squares. The 0 gives no carry row and no partial product: 3 per 3 is 9 rows
    // high (11 without), 2 per 2 and 3 per 2 are 5 (the one partial product is the result).
    QTest::newRow("3 per 3") << int(CifreColonna::TrePerTre) << false << 4;
    QTest::newRow("3 per 3, prova del nove") << int(CifreColonna::TrePerTre) << true << 2;
    QTest::newRow("2 per 2") << int(CifreColonna::DuePerDue) << false << 6;
    QTest::newRow("3 per 2") << int(CifreColonna::TrePerDue) << false << 6;
}

// Blocks with the zero in the second factor are shorter, so more of them fit.
void TstColonna::operazioniConLoZero()
{
    QFETCH(int, cifre);
    QFETCH(bool, prova);
    QFETCH(int, attese);
    // The recipe asks for 12, more than any row here expects, so the answer has to come from the
    // space and not from the request.
    RicettaColonna c
        = colonna(CifreColonna(cifre), RiportiColonna::Con, QuadrettiColonna::Dieci, 12, prova);
    c.zeroNelMoltiplicatore = true;
    QCOMPARE(vorteno::operazioniCheStanno(c), attese);
    // Asking for exactly what fits makes the recipe valid, and the layout must then place them
    // all. For 3 per 3 that is 4, a count that would be refused without the zero.
    c.perScheda = static_cast<std::int16_t>(attese);
    QVERIFY(ricettaValida(ricettaColonna(c, 0)));
    QCOMPARE(int(disponiColonna(c).blocchi.size()), attese);
}

// For every choice and every count that fits: each block inside the grid, two free squares at
// least between any two, and the cross beside or under its block.
void TstColonna::blocchiNellaGriglia()
{
    for (const VoceCifre &v : kVociCifre)
        for (const VoceQuadretti &q : kVociQuadretti)
            for (const bool prova : {false, true}) {
                const int massimo = vorteno::operazioniCheStanno(v.cifre, q.quadretti, prova);
                QVERIFY(massimo >= 1);
                for (int n = 1; n <= massimo; ++n) {
                    const DisposizioneColonna d = disponiColonna(
                        colonna(v.cifre, RiportiColonna::Misti, q.quadretti, n, prova));
                    const QByteArray nome
                        = QByteArray(v.voce) + ", " + q.voce + ", " + QByteArray::number(n);
                    QCOMPARE(int(d.blocchi.size()), n);
                    // All blocks of a sheet share one shape, so one width and height serve for
                    // every comparison.
                    const int bw = d.forma.colonne(), bh = d.forma.righe();
                    for (std::size_t k = 0; k < d.blocchi.size(); ++k) {
                        const Quadretto &p = d.blocchi[k];
                        QVERIFY2(p.colonna >= 0 && p.riga >= 0 && p.colonna + bw <= d.colonne
                                     && p.riga + bh <= d.righe,
                                 nome);
                        // Comparing with earlier blocks covers each pair once.
                        for (std::size_t m = 0; m < k; ++m) {
                            const Quadretto &q2 = d.blocchi[m];
                            // Being apart in one direction is enough. With a width of 7, a block
                            // at column 0 fills columns 0 to 6, and a neighbour from column 9 on
                            // leaves 7 and 8 free.
                            const bool lontani = p.colonna >= q2.colonna + bw + 2
                                || q2.colonna >= p.colonna + bw + 2 || p.riga >= q2.riga + bh + 2
                                || q2.riga >= p.riga + bh + 2;
                            QVERIFY2(lontani, nome);
                        }
                    }
                    // The cross inside its block, clear of the operation: beside it (right of
                    // the signs) or under it (below the result); under on 1 cm squares.
                    if (prova) {
                        // The cross's position is a grid line at its centre, with two squares on
                        // each side: it fills columns colonnaCroce - 2 to colonnaCroce + 1. That
                        // is why its far edge may equal the block's width, while its first square
                        // must lie strictly past the signs or the result.
                        const FormaBlocco &f = d.forma;
                        QVERIFY(f.colonnaCroce() - 2 > f.colonnaSegni()
                                || f.rigaCroce() - 2 > f.rigaRisultato());
                        if (q.quadretti == QuadrettiColonna::Dieci)
                            QVERIFY(f.rigaCroce() - 2 > f.rigaRisultato());
                        QVERIFY(f.colonnaCroce() - 2 >= 0);
                        QVERIFY(f.colonnaCroce() + 2 <= bw);
                        QVERIFY(f.rigaCroce() - 2 > f.rigaLettere());
                        QVERIFY(f.rigaCroce() + 2 <= bh);
                    }
                }
                // One more than fits must give a full page, not a block outside the grid, even
                // though ricettaValida refuses such a recipe.
                QCOMPARE(int(disponiColonna(colonna(v.cifre, RiportiColonna::Misti, q.quadretti,
                                                    massimo + 1, prova))
                                 .blocchi.size()),
                         massimo);
            }
}

void TstColonna::codici_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::newRow("2 per 1 senza riporto, 5 mm, 12")
        << ricettaColonna(colonna(CifreColonna::DuePerUno, RiportiColonna::Senza), 0);
    // The largest seed sets all its bits, so a field of the code that is too narrow, or that
    // overlaps a neighbour, shows up in the round trip.
    QTest::newRow("3 per 3 misti, 1 cm, 2, seme massimo") << ricettaColonna(
        colonna(CifreColonna::TrePerTre, RiportiColonna::Misti, QuadrettiColonna::Dieci, 2),
        (std::uint64_t(1) << kBitSemeColonna) - 1);
    // The low six bits of a seed hold the sheet's number less one: 39 here is sheet 40, and 123 is
    // the rest of the seed.
    QTest::newRow("4 per 1 con riporto, 4 mm, prova del nove, 7")
        << ricettaColonna(colonna(CifreColonna::QuattroPerUno, RiportiColonna::Con,
                                  QuadrettiColonna::Quattro, 7, true),
                          (123u << 6) + 39);
    RicettaScheda leggibile = ricettaColonna(
        colonna(CifreColonna::TrePerDue, RiportiColonna::Con, QuadrettiColonna::Cinque, 1), 77);
    leggibile.altaLeggibilita = true;
    leggibile.tavolaPitagorica = true;
    QTest::newRow("3 per 2, alta leggibilità e tavola pitagorica") << leggibile;
    // The lambda is called on the spot, to set a field that colonna() has no parameter for inside
    // a single expression.
    QTest::newRow("3 per 3 somma, zero nel moltiplicatore, seme massimo") << ricettaColonna(
        [] {
            RicettaColonna c = colonna(CifreColonna::TrePerTre, RiportiColonna::Somma);
            c.zeroNelMoltiplicatore = true;
            return c;
        }(),
        (std::uint64_t(1) << kBitSemeColonna) - 1);
    QTest::newRow("2 per 2 zero nel moltiplicatore, prova del nove") << ricettaColonna(
        [] {
            RicettaColonna c = colonna(CifreColonna::DuePerDue, RiportiColonna::Misti,
                                       QuadrettiColonna::Cinque, 9, true);
            c.zeroNelMoltiplicatore = true;
            return c;
        }(),
        (9u << 6) + 3);
    QTest::newRow("3 per 3 con la virgola in entrambi, zero") << ricettaColonna(
        [] {
            RicettaColonna c = colonna(CifreColonna::TrePerTre, RiportiColonna::Con);
            c.zeroNelMoltiplicatore = true;
            c.virgola = VirgolaColonna::InEntrambi;
            return c;
        }(),
        44);
    // The first version has its own seed width, so its largest seed is tested apart.
    QTest::newRow("prima versione, 3 per 3 misti, seme massimo") << ricettaColonna(
        colonna(CifreColonna::TrePerTre, RiportiColonna::Misti, QuadrettiColonna::Dieci, 2),
        (std::uint64_t(1) << kBitSemeColonnaPrima) - 1, kVersioneColonnaPrima);
    QTest::newRow("prima versione, 2 per 1 senza riporto") << ricettaColonna(
        colonna(CifreColonna::DuePerUno, RiportiColonna::Senza), 5, kVersioneColonnaPrima);
}

// A column sheet's code gives its recipe back, every choice of it, and the sheet made again
// from it is the same sheet.
void TstColonna::codici()
{
    QFETCH(RicettaScheda, r);
    QVERIFY(ricettaValida(r));
    const std::string codice = codiceScheda(r);
    // The one extra character is the dash, as in ZX65H-DFH8C.
    QCOMPARE(int(codice.size()), kSimboliCodice + 1);
    // Also guards the dereference further down: a code that cannot be read gives an empty
    // optional, which fails here and ends the test.
    QCOMPARE(leggiCodice(codice), std::optional(r));
    // The extra argument is given to this sheet and left out for the other, and the operations
    // must still be equal.
    const SchedaClasse prima = componiScheda(r, 40);
    const SchedaClasse seconda = componiScheda(*leggiCodice(codice));
    QCOMPARE(int(prima.moltiplicazioni.size()), int(r.colonna.perScheda));
    QVERIFY(prima.moltiplicazioni == seconda.moltiplicazioni);
    // A seed ending in six zero bits is sheet 1, and one ending in six ones is sheet 64.
    QCOMPARE(seconda.numero, int(r.seme & 63) + 1);
    QCOMPARE(seconda.impostazioni.Consegna, std::string(kConsegnaColonna));
    QCOMPARE(seconda.impostazioni.Livello, testoRicettaColonna(r.colonna));
}

void TstColonna::ricetteNonValide_data()
{
    QTest::addColumn<RicettaScheda>("r");
    // The rows start from this recipe or from a default one, then change what they are about. It
    // asks for 2 operations, exactly what fits for 3 per 3 at 1 cm, so a count of 3 is already too
    // many.
    const RicettaScheda buona = ricettaColonna(
        colonna(CifreColonna::TrePerTre, RiportiColonna::Con, QuadrettiColonna::Dieci, 2), 0);
    QVERIFY(ricettaValida(buona));
    RicettaScheda r = buona;
    r.colonna.perScheda = 3;
    QTest::newRow("più operazioni di quante stanno") << r;
    r = buona;
    r.colonna.perScheda = 0;
    QTest::newRow("nessuna operazione") << r;
    r = buona;
    r.colonna.cifre = CifreColonna(6);
    QTest::newRow("cifre sconosciute") << r;
    r = buona;
    r.colonna.riporti = RiportiColonna(4);
    QTest::newRow("riporti sconosciuti") << r;
    r = buona;
    r.versione = kVersioneColonnaPrima;
    // Shows that the older version alone is accepted, so the refusals in the first-version rows
    // come from the other field they change.
    QVERIFY(ricettaValida(r));
    r.colonna.riporti = RiportiColonna::Somma;
    QTest::newRow("riporto solo nella somma nella prima versione") << r;
    r = buona;
    r.versione = kVersioneColonnaPrima;
    r.colonna.zeroNelMoltiplicatore = true;
    QTest::newRow("zero nel moltiplicatore nella prima versione") << r;
    r = buona;
    r.versione = kVersioneColonnaPrima;
    r.colonna.virgola = VirgolaColonna::NelPrimo;
    QTest::newRow("virgola nella prima versione") << r;
    r = buona;
    r.colonna.virgola = VirgolaColonna(3);
    QTest::newRow("virgola sconosciuta") << r;
    r = buona;
    r.versione = kVersioneColonnaPrima;
    // The first value past the range, one more than the largest seed accepted in codici_data; the
    // row for the current version does the same with its own width.
    r.seme = std::uint64_t(1) << kBitSemeColonnaPrima;
    QTest::newRow("seme troppo grande nella prima versione") << r;
    r = buona;
    // A one-digit second factor gives a single partial product, so there is no sum that could
    // carry. The next two rows go on from this r without returning to buona, so their order
    // matters.
    r.colonna.cifre = CifreColonna::QuattroPerUno;
    r.colonna.quadretti = QuadrettiColonna::Cinque;
    r.colonna.riporti = RiportiColonna::Somma;
    QTest::newRow("riporto solo nella somma, 4 per 1") << r;
    r.colonna.riporti = RiportiColonna::Con;
    r.colonna.zeroNelMoltiplicatore = true;
    QTest::newRow("zero nel moltiplicatore, 4 per 1") << r;
    // With a zero, a two-digit second factor has one partial product left, so again there is no
    // sum to carry in.
    r.colonna.cifre = CifreColonna::DuePerDue;
    r.colonna.riporti = RiportiColonna::Somma;
    QTest::newRow("riporto solo nella somma con lo zero, 2 per 2") << r;
    r = buona;
    r.senzaPerUno = true;
    QTest::newRow("colonna senza x 1") << r;
    r = buona;
    r.colonna.quadretti = QuadrettiColonna(3);
    QTest::newRow("quadretti sconosciuti") << r;
    r = buona;
    r.seme = std::uint64_t(1) << kBitSemeColonna;
    QTest::newRow("seme troppo grande") << r;
    r = buona;
    // Source and version must agree: a column recipe under the version of ordinary sheets is
    // refused, and so is an ordinary sheet under the column version below.
    r.versione = kVersioneCorrente;
    QTest::newRow("colonna con la versione delle schede") << r;
    r = buona;
    r.livello = 3;
    QTest::newRow("colonna con un livello") << r;
    r = RicettaScheda {};
    r.versione = kVersioneColonna;
    QTest::newRow("scheda con la versione della colonna") << r;
    r = RicettaScheda {};
    // The reverse of the livello row: an ordinary sheet must leave the column fields at their
    // defaults.
    r.colonna.perScheda = 4;
    QTest::newRow("scheda con una scelta della colonna") << r;
    r = RicettaScheda {};
    r.tavolaPitagorica = true; // a drill sheet has the times table only with high readability
    QTest::newRow("scheda con la sola tavola nella versione 0") << r;
}

void TstColonna::ricetteNonValide()
{
    QFETCH(RicettaScheda, r);
    QVERIFY(!ricettaValida(r));
}

// Written by the first program that made column sheets: the same code must make the same
// operations in every later one.
void TstColonna::codiceFissato()
{
    // The seed's low bits are 6, which gives sheet number 7 below.
    const RicettaScheda r = ricettaColonna(
        colonna(CifreColonna::TrePerDue, RiportiColonna::Con, QuadrettiColonna::Cinque, 12),
        (5u << 6) + 6, kVersioneColonnaPrima);
    // These literals are the contract with codes already printed. If a change to the draw or the
    // encoding breaks them, the new behaviour needs its own version, not new expected values.
    QCOMPARE(codiceScheda(r), std::string("ZX65H-DFH8C"));
    // Read in lower case on purpose: typed codes need not match the case of printed ones.
    const SchedaClasse s = componiScheda(*leggiCodice("zx65h-dfh8c"));
    QCOMPARE(s.numero, 7);
    QCOMPARE(s.moltiplicazioni.front(), (OperazioneColonna {117, 23}));
    QCOMPARE(s.moltiplicazioni.back(), (OperazioneColonna {561, 83}));
}

void TstColonna::testoRicetta_data()
{
    QTest::addColumn<RicettaColonna>("c");
    QTest::addColumn<QString>("testo");
    // The rows cover the singular, "1 cifra", against "2 cifre", and the order of the parts:
    // digits, carries, then the zero or the nines check.
    QTest::newRow("3 per 1 con") << colonna(CifreColonna::TrePerUno, RiportiColonna::Con)
                                 << QStringLiteral(
                                        "Moltiplicazioni di 3 cifre per 1 cifra, con riporto");
    QTest::newRow("2 per 2 senza")
        << colonna(CifreColonna::DuePerDue, RiportiColonna::Senza)
        << QStringLiteral("Moltiplicazioni di 2 cifre per 2 cifre, senza riporto");
    QTest::newRow("3 per 3 misti, prova del nove")
        << colonna(CifreColonna::TrePerTre, RiportiColonna::Misti, QuadrettiColonna::Cinque, 6,
                   true)
        << QStringLiteral("Moltiplicazioni di 3 cifre per 3 cifre, con e senza riporto, con la "
                          "prova del nove");
    RicettaColonna zero = colonna(CifreColonna::TrePerTre, RiportiColonna::Somma);
    zero.zeroNelMoltiplicatore = true;
    QTest::newRow("3 per 3 somma, zero")
        << zero
        << QStringLiteral("Moltiplicazioni di 3 cifre per 3 cifre, con riporto solo nella somma, "
                          "con lo zero nel moltiplicatore");
}

void TstColonna::testoRicetta()
{
    QFETCH(RicettaColonna, c);
    QFETCH(QString, testo);
    // The same text becomes the sheet's Livello, as codici checks, so a change of wording here
    // also changes the sheets.
    QCOMPARE(QString::fromStdString(testoRicettaColonna(c)), testo);
}

// Runs the slots without creating an application object, so tests added here cannot count on an
// event loop. The moc file is included below because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_APPLESS_MAIN(TstColonna)
#include "tst_colonna.moc"
