// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceScheda.h"
#include "SchedaAdattata.h"
#include "SchedaClasse.h"
#include "SorgenteCasuale.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace vorteno;
using namespace std::chrono_literals;

namespace {

// The defaults fill the whole grid of 12 exercises by 10 operations. The seed and the other fields
// stay as RicettaScheda sets them, so a caller that needs a set's seed assigns seme afterwards.
RicettaScheda ricetta(int calcolo, int livello, int esercizi = 12, int operazioni = 10)
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.livello = static_cast<std::int16_t>(livello);
    r.esercizi = static_cast<std::int16_t>(esercizi);
    r.operazioni = static_cast<std::int16_t>(operazioni);
    return r;
}

// A fixed moment, so the tests do not read the clock. Two calls of semeNuovaSerie with it must
// give different seeds, so no test may expect a particular seed or code from it.
const std::chrono::system_clock::time_point kUnMomento
    = std::chrono::sys_days {std::chrono::year {2026} / 12 / 22} + 8h + 5min;

} // namespace

// QTest runs the private slots as tests and calls a slot ending in _data first, to supply the rows
// of the test with the same name. Renaming one of a pair without the other separates the test from
// its rows.
class TestSchedaClasse : public QObject
{
    Q_OBJECT

private slots:
    void sorgenteRiproducibile();
    void schedaDiUnCodice_data();
    void schedaDiUnCodice();
    void stessoCodiceStessaScheda();
    void serie_data();
    void serie();
    void semiDiSerieDiverse();
    void righeDelCodice();
    void livelliDellaClasse_data();
    void livelliDellaClasse();
};

// The same number gives the same values whatever the seeding's time of day; other numbers others.
void TestSchedaClasse::sorgenteRiproducibile()
{
    // The third seed differs from the others in its lowest bit only, so even neighbouring seeds
    // must part.
    SorgenteRiproducibile prima(0x1234), seconda(0x1234), altra(0x1235);
    prima.semina(10.5f);
    seconda.semina(86399.0f);
    altra.semina(10.5f);
    bool diversa = false;
    for (int k = 0; k < 1000; ++k) {
        const float r = prima.prossimo();
        QVERIFY(r >= 0 && r < 1);
        QCOMPARE(seconda.prossimo(), r);
        // Single values of two sequences may coincide, so one difference in the 1000 draws is
        // enough.
        diversa |= altra.prossimo() != r;
    }
    QVERIFY(diversa);
    // Seeding again starts the sequence again.
    SorgenteRiproducibile di_nuovo(0x1234);
    // Drawn before any call to semina, so the constructor alone must already put the source at its
    // start. The next draw moves it on, so that semina has something to undo.
    const float primo = di_nuovo.prossimo();
    di_nuovo.prossimo();
    di_nuovo.semina(0);
    QCOMPARE(di_nuovo.prossimo(), primo);
}

void TestSchedaClasse::schedaDiUnCodice_data()
{
    // Rows fill the columns in this order, and QFETCH looks them up by name and type, so all three
    // must change together.
    QTest::addColumn<QString>("codice");
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("primaVoce");  // teachers' text of exercise 1, operation 1
    QTest::addColumn<QString>("ultimaVoce"); // of exercise 12, operation 10
    QTest::newRow("prodotto, livello 1")
        << "S45SM-B31AN" << 0 << 1 << 12 << 10 << 1 << "17 x  1 =     (17)"
        << " 8 x  3 =     (24)";
    // This code is in lower case, so reading must accept it while the sheet gives it back in
    // capitals. The recipe asks for 8 x 5, yet the item at exercise 12, operation 10 is filled
    // too: the smaller counts do not shorten the grid of texts.
    QTest::newRow("fattore, livello 2, 8 x 5, scheda 7")
        << "3nfhg-pqg3r" << 1 << 2 << 8 << 5 << 7 << " 4 x  . = 60  (15)"
        << " 7 x  . = 42  ( 6)";
    // Kind 2 mixes the two forms: the first item hides the product, 6 x 16 = 96, and the last
    // hides a factor, 5 x 16 = 80.
    QTest::newRow("causale, livello 3, 4 x 10, scheda 40")
        << "MFFVC-420A6" << 2 << 3 << 4 << 10 << 40 << " 6 x 16 =     (96)"
        << " 5 x  . = 80  (16)";
}

// Codes written once must make the same sheets in every later version of the program: these
// were written by the first one.
void TestSchedaClasse::schedaDiUnCodice()
{
    QFETCH(QString, codice);
    QFETCH(int, calcolo);
    QFETCH(int, livello);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    QFETCH(int, numero);
    QFETCH(QString, primaVoce);
    QFETCH(QString, ultimaVoce);
    const auto r = leggiCodice(codice.toStdString());
    // QVERIFY leaves the test when the code cannot be read, so the result is not dereferenced
    // below.
    QVERIFY(r);
    QCOMPARE(int(r->calcolo), calcolo);
    QCOMPARE(int(r->livello), livello);
    QCOMPARE(int(r->esercizi), esercizi);
    QCOMPARE(int(r->operazioni), operazioni);
    const SchedaClasse s = componiScheda(*r);
    QCOMPARE(s.codice, codice.toUpper().toStdString());
    QCOMPARE(s.numero, numero);
    // A code does not tell how many sheets its set had; made from the recipe alone, the sheet has
    // a total of 0.
    QCOMPARE(s.totale, 0);
    QCOMPARE(QString::fromStdString(s.dati.TestoDocenti[1][1]), primaVoce);
    QCOMPARE(QString::fromStdString(s.dati.TestoDocenti[12][10]), ultimaVoce);
}

// A sheet made from its code again is the same sheet, item by item, with the settings of its
// level and kind and the counts for printing.
void TestSchedaClasse::stessoCodiceStessaScheda()
{
    RicettaScheda r = ricetta(2, 3, 8, 5);
    // A new seed has its sheet number bits at zero, and they count from 0: adding 6 makes this
    // sheet 7.
    r.seme = semeNuovaSerie(r.fonte, kUnMomento) + 6;
    const SchedaClasse prima = componiScheda(r, 25);
    const SchedaClasse seconda = componiScheda(*leggiCodice(prima.codice));
    QCOMPARE(seconda.ricetta, r);
    QCOMPARE(seconda.numero, 7);
    QVERIFY(seconda.dati.TestoAlunni == prima.dati.TestoAlunni);
    QVERIFY(seconda.dati.TestoDocenti == prima.dati.TestoDocenti);
    QCOMPARE(seconda.dati.NumEsercizi, int16_t(8));
    QCOMPARE(seconda.dati.NumOperazioni, int16_t(5));
    // The limits are written out as numbers, not taken from kLivelli, so a changed range shows up
    // here.
    QCOMPARE(seconda.impostazioni.ProdMin, int16_t(60));
    QCOMPARE(seconda.impostazioni.ProdMax, int16_t(98));
    QCOMPARE(seconda.impostazioni.OpMin, int16_t(1));
    QCOMPARE(seconda.impostazioni.OpMax, int16_t(4));
    QCOMPARE(seconda.impostazioni.Consegna, std::string(kCalcoli[2].Consegna));
    // The kind counts from 0 and the level from 1: kind 2 is kCalcoli[2], but level 3 is
    // kLivelli[2].
    QCOMPARE(seconda.impostazioni.Livello, std::string(kLivelli[2].Livello));
}

void TestSchedaClasse::serie_data()
{
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("copie");
    QTest::newRow("prodotto, livello 1, una copia") << 0 << 1 << 1;
    QTest::newRow("fattore, livello 2, 25 copie") << 1 << 2 << 25;
    QTest::newRow("causale, livello 4, 40 copie") << 2 << 4 << kCopieMassime;
}

// The sheets of a set are numbered in order, all different, with different codes, and every item
// is one of the level and kind.
void TestSchedaClasse::serie()
{
    QFETCH(int, calcolo);
    QFETCH(int, livello);
    QFETCH(int, copie);
    RicettaScheda base = ricetta(calcolo, livello);
    base.seme = semeNuovaSerie(base.fonte, kUnMomento);
    const std::vector<SchedaClasse> serie = componiSerie(base, copie);
    QCOMPARE(int(serie.size()), copie);
    // Both sets drop duplicates, so their sizes equal the number of copies at the end only if no
    // two sheets match. Different codes alone would not prove different items, hence the second
    // set.
    std::set<std::string> codici;
    std::set<GrigliaTesti> fogli;
    for (int k = 0; k < copie; ++k) {
        const SchedaClasse &s = serie[static_cast<std::size_t>(k)];
        QCOMPARE(s.numero, k + 1);
        QCOMPARE(s.totale, copie);
        codici.insert(s.codice);
        fogli.insert(s.dati.TestoDocenti);
        const Modulo1 &m = s.impostazioni;
        // Exercises and operations count from 1 in the text grids; index 0 is not read.
        for (int i = 1; i <= kEsercizi; ++i) {
            for (int j = 1; j <= kOperazioni; ++j) {
                // std::stoi skips leading spaces but throws where it finds no number, so both
                // factors and the product must be filled in for every item, even where the pupil's
                // text leaves one out.
                const int a = std::stoi(s.dati.TestoA[i][j]), b = std::stoi(s.dati.TestoB[i][j]);
                QVERIFY(a * b >= m.ProdMin && a * b <= m.ProdMax);
                QCOMPARE(std::stoi(s.dati.TestoP[i][j]), a * b);
            }
        }
    }
    QCOMPARE(int(codici.size()), copie);
    QCOMPARE(int(fogli.size()), copie);
}

// Sets made at different seconds, or twice in one second, share no seed; the sheet numbers are
// left free.
void TestSchedaClasse::semiDiSerieDiverse()
{
    for (const FonteScheda fonte : {FonteScheda::Livello, FonteScheda::Tabelline}) {
        // Started afresh for each source: seeds must differ within a source, not between the two.
        std::set<std::uint64_t> semi;
        // The repeats are deliberate. If the second call at the first moment simply borrowed the
        // next second's seed, the call one second later would collide with it; that moment also
        // returns after a later one.
        for (const auto momento : {kUnMomento, kUnMomento, kUnMomento + 1s, kUnMomento + 2s,
                                   kUnMomento + 1s, kUnMomento + 24h * 5}) {
            const std::uint64_t seme = semeNuovaSerie(fonte, momento);
            QCOMPARE(seme & ((1u << kBitNumeroScheda) - 1), std::uint64_t(0));
            // The 1 is widened to 64 bits before the shift, because shifting a 32-bit value by 32
            // or more is undefined.
            QVERIFY(seme < (std::uint64_t(1) << bitSeme(fonte)));
            QVERIFY2(semi.insert(seme).second, qPrintable(QString::number(seme)));
        }
    }
}

void TestSchedaClasse::righeDelCodice()
{
    // Filled by hand, with no sheet drawn: the two lines need just the code, the number and the
    // total.
    SchedaClasse s;
    s.codice = "7KQ2M-XF03D";
    s.numero = 7;
    s.totale = 25;
    QCOMPARE(rigaCodice(s), std::string("Scheda 7 di 25, codice 7KQ2M-XF03D"));
    QCOMPARE(rigaSoluzioni(s), std::string("Soluzioni della scheda 7 di 25, codice 7KQ2M-XF03D"));
    // With a total of 0 the "di 25" part must go, not become "di 0".
    s.totale = 0;
    QCOMPARE(rigaCodice(s), std::string("Scheda 7, codice 7KQ2M-XF03D"));
    QCOMPARE(rigaSoluzioni(s), std::string("Soluzioni della scheda 7, codice 7KQ2M-XF03D"));
}

void TestSchedaClasse::livelliDellaClasse_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<bool>("senzaPerUno");
    QTest::addColumn<bool>("senzaRipetizioni");
    for (int livello = 1; livello <= 4; ++livello) {
        QTest::addRow("livello %d, senza x 1, senza ripetizioni", livello)
            << livello << true << true;
        QTest::addRow("livello %d, senza x 1", livello) << livello << true << false;
    }
    // These two rows are the ones that allow items times 1, at the lowest and highest level, and
    // so reach the last check of the test.
    QTest::newRow("livello 1, anche per 1, senza ripetizioni") << 1 << false << true;
    QTest::newRow("livello 4, anche per 1") << 4 << false << false;
}

// Sets of 40 level sheets as a class gets them now: every item of the level's products; no item
// times 1 unless asked for (and then some); without repeats, no fact twice in an exercise nor
// among the 20 items of the sheet for high readability, which are the sheet's own; each sheet
// made again from its code.
void TestSchedaClasse::livelliDellaClasse()
{
    QFETCH(int, livello);
    QFETCH(bool, senzaPerUno);
    QFETCH(bool, senzaRipetizioni);
    RicettaScheda base = ricetta(2, livello);
    base.versione = kVersioneLivello;
    base.senzaPerUno = senzaPerUno;
    base.senzaRipetizioni = senzaRipetizioni;
    base.seme = semeNuovaSerie(base.fonte, kUnMomento);
    ImpaginazioneSerie impaginazione;
    // One sheet is marked for high readability. Each sheet is recomposed below from its code
    // without this layout, so the mark must not change the texts drawn.
    impaginazione.altaLeggibilita.set(3);
    const std::vector<SchedaClasse> serie = componiSerie(base, kCopieMassime, impaginazione);
    const PresetLivello &p = kLivelli[livello - 1];
    // Counted over the whole set, since a single sheet may by chance hold no item times 1 even
    // when they are allowed.
    int perUno = 0;
    for (const SchedaClasse &s : serie) {
        QCOMPARE(componiScheda(*leggiCodice(s.codice)).dati.TestoDocenti, s.dati.TestoDocenti);
        for (int i = 1; i <= kEsercizi; ++i) {
            // A new set for each exercise: a fact may come back in another exercise of the same
            // sheet.
            std::set<std::pair<int, int>> fatti;
            for (int j = 1; j <= kOperazioni; ++j) {
                const int a = std::stoi(s.dati.TestoA[i][j]), b = std::stoi(s.dati.TestoB[i][j]);
                const QByteArray nome = QByteArray::number(a) + " x " + QByteArray::number(b);
                QVERIFY2(a * b >= p.ProdMin && a * b <= p.ProdMax, nome);
                QCOMPARE(std::stoi(s.dati.TestoP[i][j]), a * b);
                perUno += a == 1 || b == 1;
                // Putting the smaller factor first makes 6 x 16 and 16 x 6 the same fact, (6, 16).
                // A repeat fails only when the recipe excludes repeats.
                QVERIFY2(fatti.insert({std::min(a, b), std::max(a, b)}).second || !senzaRipetizioni,
                         nome);
            }
        }
        // Here one set serves all the adapted items of a sheet, so a fact may not return even from
        // a different exercise.
        std::set<std::pair<int, int>> adattati;
        for (const VoceAdattata &v : vociAdattate(s.dati)) {
            QCOMPARE(v.a * v.b, v.p);
            QVERIFY(adattati.insert({std::min(v.a, v.b), std::max(v.a, v.b)}).second
                    || !senzaRipetizioni);
        }
    }
    if (senzaPerUno)
        QCOMPARE(perUno, 0);
    else
        QVERIFY(perUno > 0);
}

// Runs the tests without creating an application object. The moc include below is needed because
// the Q_OBJECT class is declared in a .cpp.
QTEST_APPLESS_MAIN(TestSchedaClasse)
#include "tst_schedaclasse.moc"
