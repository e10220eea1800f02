// SPDX-License-Identifier: GPL-3.0-or-later
#include "AiutiGeneratore.h"
#include "CodiceScheda.h"
#include "GeneraSchedaDaMazzo.h"
#include "MazzoFatti.h"
#include "SchedaClasse.h"
#include "Tabelline.h"

#include <QTest>

#include <set>
#include <string>

using namespace vorteno;
using namespace vorteno::prova;

// Checks sheets built from chosen multiplication tables, and sheets without repeated facts. A
// choice of tables is a bit mask: it is read from typed text, checked, turned into page texts and
// put into a recipe. From there a recipe goes through componiScheda to a code and back through
// leggiCodice, and both sheets must agree with each other and with the deck of facts the recipe
// stands for. The declaration here lets a whole recipe be a column of a Qt Test table.
Q_DECLARE_METATYPE(vorteno::RicettaScheda)

namespace {

// Sets only what differs between the rows; the level and the counts of exercises and operations
// keep the defaults of RicettaScheda.
RicettaScheda ricettaTabelline(MascheraTabelline tabelline, bool senzaRipetizioni, int calcolo,
                               std::uint64_t seme)
{
    RicettaScheda r;
    r.fonte = FonteScheda::Tabelline;
    r.tabelline = tabelline;
    r.senzaRipetizioni = senzaRipetizioni;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.seme = seme;
    return r;
}

} // namespace

class TestTabelline : public QObject
{
    Q_OBJECT

private slots:
    void testoTabelline_data();
    void testoTabelline();
    void tabellineValide_data();
    void tabellineValide();
    void leggiTabelline_data();
    void leggiTabelline();
    void codiceRifaLaScheda_data();
    void codiceRifaLaScheda();
    void codiceFissato();
    void nessunaSceltaRipeteNegliEsercizi();
};

void TestTabelline::testoTabelline_data()
{
    QTest::addColumn<MascheraTabelline>("tabelline");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("numeri");
    // The range runs from the smallest table times 1 to the largest times 10: 7 to 70 here, and 2
    // to 100 for the tables 2, 5 and 10.
    QTest::newRow("7") << tabelle({7}) << "Tabellina del 7"
                       << "Numeri da 7 a 70";
    // The tables are given from 9 down to 6, but a mask keeps no order, so the text must list them
    // upwards.
    QTest::newRow("6-9") << tabelle({9, 8, 7, 6}) << "Tabelline del 6, 7, 8, 9"
                         << "Numeri da 6 a 90";
    QTest::newRow("2,5,10") << tabelle({2, 5, 10}) << "Tabelline del 2, 5, 10"
                            << "Numeri da 2 a 100";
    // Italian elides the article before 1 and 8, whose names begin with a vowel. The first table
    // listed decides: "dell'8, 9" but "del 6, 7, 8, 9".
    QTest::newRow("1") << tabelle({1}) << "Tabellina dell'1"
                       << "Numeri da 1 a 10";
    QTest::newRow("8, 9") << tabelle({8, 9}) << "Tabelline dell'8, 9"
                          << "Numeri da 8 a 90";
    QTest::newRow("1-10") << kTabellineTutte << "Tabelline dell'1, 2, 3, 4, 5, 6, 7, 8, 9, 10"
                          << "Numeri da 1 a 100";
}

void TestTabelline::testoTabelline()
{
    QFETCH(MascheraTabelline, tabelline);
    QFETCH(QString, testo);
    QFETCH(QString, numeri);
    // The qualifier is needed: inside the class the plain name finds the test slot, which hides
    // the function under test.
    QCOMPARE(QString::fromStdString(vorteno::testoTabelline(tabelline)), testo);
    QCOMPARE(QString::fromStdString(numeriTabelline(tabelline)), numeri);
}

void TestTabelline::tabellineValide_data()
{
    QTest::addColumn<MascheraTabelline>("tabelline");
    QTest::addColumn<bool>("valide");
    // An empty choice is refused, since it would leave no facts to make items from.
    QTest::newRow("nessuna") << MascheraTabelline(0) << false;
    // Bit 10 is the first one past the table of 10, as counting starts with bit 0 for the table of
    // 1.
    QTest::newRow("oltre il 10") << MascheraTabelline(1u << 10) << false;
    // A valid table does not make up for a bit beyond the tenth; the mask is refused as a whole.
    QTest::newRow("7 e oltre il 10") << MascheraTabelline(tabelle({7}) | (1u << 12)) << false;
    QTest::newRow("1") << tabelle({1}) << true;
    QTest::newRow("tutte") << kTabellineTutte << true;
}

void TestTabelline::tabellineValide()
{
    QFETCH(MascheraTabelline, tabelline);
    QFETCH(bool, valide);
    QCOMPARE(vorteno::tabellineValide(tabelline), valide);
}

void TestTabelline::leggiTabelline_data()
{
    QTest::addColumn<QString>("testo");
    // A mask is not negative, so -1 cannot be confused with a list that was read.
    QTest::addColumn<int>("tabelline"); // -1: not a list
    QTest::newRow("7") << "7" << int(tabelle({7}));
    QTest::newRow("6-9") << "6-9" << int(tabelle({6, 7, 8, 9}));
    QTest::newRow("2,5,10") << "2,5,10" << int(tabelle({2, 5, 10}));
    // Spaces around numbers and commas are skipped, but a text made only of spaces is no list.
    QTest::newRow("con spazi") << " 2, 5 ,10 " << int(tabelle({2, 5, 10}));
    QTest::newRow("intervallo e numero") << "1-3,7" << int(tabelle({1, 2, 3, 7}));
    QTest::newRow("intervallo di uno") << "4-4" << int(tabelle({4}));
    // Numbers named more than once set the same bit, so 3,3,2-4 gives 2, 3 and 4.
    QTest::newRow("ripetute") << "3,3,2-4" << int(tabelle({2, 3, 4}));
    QTest::newRow("tutte") << "1-10" << int(kTabellineTutte);
    QTest::newRow("0") << "0" << -1;
    QTest::newRow("11") << "11" << -1;
    QTest::newRow("3-") << "3-" << -1;
    QTest::newRow("-3") << "-3" << -1;
    QTest::newRow("vuota") << "" << -1;
    QTest::newRow("solo spazi") << "  " << -1;
    // A range written downwards is refused, not turned round.
    QTest::newRow("al contrario") << "9-6" << -1;
    QTest::newRow("virgola in fondo") << "2," << -1;
    QTest::newRow("due virgole") << "2,,5" << -1;
    QTest::newRow("due trattini") << "1-5-7" << -1;
    QTest::newRow("lettera") << "7a" << -1;
    QTest::newRow("decimale") << "7.5" << -1;
    QTest::newRow("segno") << "+7" << -1;
    // Too large for a 32-bit int: it must be refused like 11, neither wrapping to a small number
    // nor ending in an exception.
    QTest::newRow("enorme") << "99999999999" << -1;
}

void TestTabelline::leggiTabelline()
{
    QFETCH(QString, testo);
    QFETCH(int, tabelline);
    const auto letto = vorteno::leggiTabelline(testo.toStdString());
    QCOMPARE(letto ? int(*letto) : -1, tabelline);
}

void TestTabelline::codiceRifaLaScheda_data()
{
    QTest::addColumn<RicettaScheda>("ricetta");
    QTest::addColumn<QString>("obiettivo");
    QTest::addColumn<QString>("livello");
    const std::string obiettivo = kObiettivo;
    QTest::newRow("7, senza ripetizioni, prodotto")
        << ricettaTabelline(tabelle({7}), true, 0, 64) << "Tabellina del 7"
        << "Numeri da 7 a 70";
    QTest::newRow("6-9, senza ripetizioni, causale")
        << ricettaTabelline(tabelle({6, 7, 8, 9}), true, 2, 1000) << "Tabelline del 6, 7, 8, 9"
        << "Numeri da 6 a 90";
    // The seed has all of its low 25 bits set, so a bit lost while writing or reading the code
    // would change the sheet.
    QTest::newRow("2, 5, 10, con ripetizioni, fattore")
        << ricettaTabelline(tabelle({2, 5, 10}), false, 1, (1u << 25) - 1)
        << "Tabelline del 2, 5, 10"
        << "Numeri da 2 a 100";
    // The source keeps its default, so the level picks the facts. The expected Obiettivo is then
    // the general text instead of a list of tables.
    RicettaScheda livello;
    livello.livello = 3;
    livello.senzaRipetizioni = true;
    livello.calcolo = 2;
    livello.seme = 12345;
    QTest::newRow("livello 3, senza ripetizioni")
        << livello << QString::fromStdString(obiettivo) << "Numeri da 60 a 99";
}

// A sheet made with tables or without repeats has a code; the code alone makes the same sheet
// again, item by item, with the same page texts, the footer naming the tables; the items are
// the deck's, and without repeats no exercise holds a fact twice.
void TestTabelline::codiceRifaLaScheda()
{
    QFETCH(RicettaScheda, ricetta);
    QFETCH(QString, obiettivo);
    QFETCH(QString, livello);
    QVERIFY(ricettaValida(ricetta));
    const SchedaClasse prima = componiScheda(ricetta, 25);
    const auto letta = leggiCodice(prima.codice);
    // letta is dereferenced from here on, so the test must stop if the code cannot be read; the
    // message shows the code concerned.
    QVERIFY2(letta.has_value(), prima.codice.c_str());
    QCOMPARE(letta->fonte, ricetta.fonte);
    QCOMPARE(letta->tabelline, ricetta.tabelline);
    QCOMPARE(letta->senzaRipetizioni, ricetta.senzaRipetizioni);
    const SchedaClasse ancora = componiScheda(*letta);
    QVERIFY(ancora.dati.TestoAlunni == prima.dati.TestoAlunni);
    QVERIFY(ancora.dati.TestoDocenti == prima.dati.TestoDocenti);
    QCOMPARE(ancora.codice, prima.codice);
    // The texts are checked on both sheets, so they must follow from what the code carries and not
    // only from the recipe first passed in.
    for (const SchedaClasse *s : {&prima, &ancora}) {
        QCOMPARE(QString::fromStdString(s->impostazioni.Obiettivo), obiettivo);
        QCOMPARE(QString::fromStdString(s->impostazioni.Livello), livello);
        QCOMPARE(s->impostazioni.Consegna, std::string(kCalcoli[ricetta.calcolo].Consegna));
    }

    // The deck is built a second time straight from the recipe, to have a reference apart from the
    // sheet. Level 3 takes entry 2 of kLivelli, products from 60 to 98.
    const MazzoFatti mazzo = ricetta.fonte == FonteScheda::Tabelline
        ? MazzoFatti::daTabelline(ricetta.tabelline)
        : MazzoFatti::daIntervallo(kLivelli[ricetta.livello - 1].ProdMin,
                                   kLivelli[ricetta.livello - 1].ProdMax);
    for (int i = 1; i <= kEsercizi; ++i) {
        std::set<std::pair<int, int>> esercizio;
        for (int j = 1; j <= kOperazioni; ++j) {
            const int a = std::stoi(prima.dati.TestoA[i][j]);
            const int b = std::stoi(prima.dati.TestoB[i][j]);
            // A fact keeps its smaller factor first, so 4 x 7 and 7 x 4 are both {4, 7}. Swapped
            // factors therefore count as a repeat within an exercise.
            const Fatto f {static_cast<int8_t>(std::min(a, b)),
                           static_cast<int8_t>(std::max(a, b))};
            QVERIFY(std::ranges::find(mazzo.fatti(), f) != mazzo.fatti().end());
            esercizio.insert({f.minore, f.maggiore});
        }
        // The rule holds for each exercise, not for the sheet: the table of 7 has ten facts for
        // 120 items, so facts must return in later exercises.
        if (ricetta.senzaRipetizioni)
            QCOMPARE(int(esercizio.size()), kOperazioni);
    }

    // Another sheet of the same set is another sheet.
    RicettaScheda vicina = ricetta;
    ++vicina.seme;
    // The whole grids are compared, so the two sheets may share items as long as one differs.
    QVERIFY(componiScheda(vicina).dati.TestoDocenti != prima.dati.TestoDocenti);
}

// A code given out today makes the same sheet in every later version of the program.
void TestTabelline::codiceFissato()
{
    const auto r = leggiCodice("ZV6TP-SHEZE");
    QVERIFY(r.has_value());
    QCOMPARE(r->tabelline, tabelle({6, 7, 8, 9}));
    QVERIFY(r->senzaRipetizioni);
    QCOMPARE(r->calcolo, std::int16_t(2));
    // The seed is checked before the items, which separates a change in reading the code from a
    // change in composing the sheet.
    QCOMPARE(r->seme, std::uint64_t(0x1d2c46));
    const SchedaClasse s = componiScheda(*r);
    // The low byte 0x46 is 64 + 6; the sheet number uses the bits below 64, so 6 plus one gives
    // sheet 7.
    QCOMPARE(s.numero, 7);
    // The missing factor 4 is outside the chosen tables 6 to 9. It is enough that the other
    // factor, 7, belongs to one of them.
    QCOMPARE(s.dati.TestoDocenti[1][1], std::string(" 7 x  . = 28  ( 4)"));
    QCOMPARE(s.dati.TestoDocenti[12][10], std::string(" 8 x  . = 80  (10)"));
}

// Every choice of tables, and every level, has at least as many facts as an exercise has
// operations: without repeats no exercise ever needs to repeat one.
void TestTabelline::nessunaSceltaRipeteNegliEsercizi()
{
    RicettaScheda r;
    r.senzaRipetizioni = true;
    for (std::int16_t livello = 1; livello <= 4; ++livello) {
        r.livello = livello;
        QVERIFY(!ripeteNegliEsercizi(r));
    }
    r.fonte = FonteScheda::Tabelline;
    // Counting from 1 to the full mask passes through every non-empty choice of the ten tables.
    // The tightest cases are single tables, whose ten facts n x 1 to n x 10 just fill an exercise
    // of ten operations.
    for (MascheraTabelline m = 1; m <= kTabellineTutte; ++m) {
        r.tabelline = m;
        QVERIFY2(!ripeteNegliEsercizi(r), vorteno::testoTabelline(m).c_str());
        // Counts the deck itself, so the answer of ripeteNegliEsercizi is confirmed by a second
        // route.
        QVERIFY(mazzoDellaRicetta(r).quanti() >= kOperazioni);
    }
}

QTEST_APPLESS_MAIN(TestTabelline)
#include "tst_tabelline.moc"
