// SPDX-License-Identifier: GPL-3.0-or-later
// High-readability sheets in the core: which sheets a teacher's list names, and which items an
// adapted sheet holds.
#include "CodiceScheda.h"
#include "ElencoSchede.h"
#include "SchedaAdattata.h"
#include "SchedaClasse.h"

#include <QTest>

#include <string>

using namespace vorteno;

namespace {

// Sheet numbers start at 1 and bits at 0, so schede({3, 17}) sets bits 2 and 16. A number below 1
// would wrap round to a huge position, so callers pass only numbers that exist.
InsiemeSchede schede(std::initializer_list<int> numeri)
{
    InsiemeSchede s;
    for (const int n : numeri)
        s.set(static_cast<std::size_t>(n - 1));
    return s;
}

// Fields not given here keep the recipe's defaults, and nothing checks the ranges. The shift
// leaves the seed's low bits at zero; they carry the sheet's number less one, so this recipe is
// the first sheet of its set.
RicettaScheda ricetta(int calcolo, int livello, int esercizi, int operazioni)
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.livello = static_cast<std::int16_t>(livello);
    r.esercizi = static_cast<std::int16_t>(esercizi);
    r.operazioni = static_cast<std::int16_t>(operazioni);
    r.seme = 0x5a5a5 << kBitNumeroScheda;
    return r;
}

} // namespace

// QTest::addColumn and QFETCH carry these types through Qt's metatype system. The macro has to
// stand outside every namespace and before the first use.
Q_DECLARE_METATYPE(vorteno::InsiemeSchede)
Q_DECLARE_METATYPE(vorteno::RicettaScheda)

class TestAltaLeggibilita : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once per
    // row. Renaming one without the other would leave the test without its rows.
    void elenco_data();
    void elenco();
    void elencoRifiutato_data();
    void elencoRifiutato();
    void vociDellaScheda_data();
    void vociDellaScheda();
    void serieConSchedeAdattate();
    void codiceFissato();
};

// The values streamed into a row must follow the order of the columns; copie is the number of
// sheets in the set, hence the highest number a list may name.
void TestAltaLeggibilita::elenco_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("copie");
    QTest::addColumn<InsiemeSchede>("attese");
    QTest::newRow("due numeri") << "3, 17" << 25 << schede({3, 17});
    QTest::newRow("senza spazi") << "3,17" << 25 << schede({3, 17});
    QTest::newRow("intervallo") << "3-5" << 25 << schede({3, 4, 5});
    QTest::newRow("intervallo con spazi e un numero")
        << " 3 - 5 ,20 " << 25 << schede({3, 4, 5, 20});
    QTest::newRow("intervallo di uno") << "7-7" << 25 << schede({7});
    // A tab is a blank too, wherever one may stand (a list pasted from a spreadsheet).
    QTest::newRow("tabulazione prima di un numero") << "\t3,\t17" << 25 << schede({3, 17});
    QTest::newRow("tabulazioni intorno a un intervallo")
        << "\t3\t-\t5\t" << 25 << schede({3, 4, 5});
    // Sheet 4 is named three times, twice alone and once by the range. Repeats are accepted and
    // the result is the plain union, 2 to 4.
    QTest::newRow("ripetuto") << "4, 4, 2-4" << 25 << schede({2, 3, 4});
    QTest::newRow("prima e ultima") << "1, 40" << 40 << schede({1, 40});
    // The word selects only the sheets the set has: with 3 copies bits 0 to 2, not every bit of
    // the type.
    QTest::newRow("tutte") << "tutte" << 3 << schede({1, 2, 3});
    QTest::newRow("Tutte, con spazi") << "  Tutte " << 1 << schede({1});
    // The expected value has every bit set, so the row passes only if 40 copies fill the type
    // completely.
    QTest::newRow("tutte di 40") << "TUTTE" << 40 << InsiemeSchede().set();
}

void TestAltaLeggibilita::elenco()
{
    QFETCH(QString, testo);
    QFETCH(int, copie);
    QFETCH(InsiemeSchede, attese);
    const LetturaSchede letta = leggiElencoSchede(testo.toStdString(), copie);
    // The error is compared first, so that a list wrongly refused fails with its message rather
    // than with an empty set.
    QCOMPARE(QString::fromStdString(letta.errore), QString());
    QCOMPARE(letta.schede, attese);
}

void TestAltaLeggibilita::elencoRifiutato_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("copie");
    QTest::addColumn<QString>("errore");
    // The ending shared by the messages about form; those about a missing sheet or a reversed
    // range do without it. In the rows below + binds tighter than <<, so each message is joined
    // before it is streamed.
    const QString come = QStringLiteral(" (ammessi numeri come 3, 17, intervalli come 3-5, oppure "
                                        "tutte).");
    QTest::newRow("vuoto") << "" << 25 << "manca l'elenco delle schede" + come;
    QTest::newRow("solo spazi") << "  " << 25 << "manca l'elenco delle schede" + come;
    // Sheet 3 exists, yet one number outside the set refuses the whole list.
    QTest::newRow("fuori dalla serie")
        << "3, 26" << 25 << "la scheda 26 non esiste (le schede vanno da 1 a 25).";
    QTest::newRow("zero") << "0" << 25 << "la scheda 0 non esiste (le schede vanno da 1 a 25).";
    // With a single sheet the message changes its wording instead of giving a range from 1 to 1.
    QTest::newRow("una sola scheda") << "2" << 1 << "la scheda 2 non esiste (c'è una sola scheda).";
    QTest::newRow("intervallo oltre la fine") << "20-30" << 25
                                              << "la scheda 30 non esiste (le schede vanno da 1 a "
                                                 "25).";
    // Too large for a 32-bit int, so it is reported as no number at all and quoted as typed, not
    // as a sheet that does not exist.
    QTest::newRow("numero enorme")
        << "99999999999" << 25 << "\"99999999999\" non è un numero di scheda" + come;
    QTest::newRow("al contrario") << "5-3" << 25
                                  << "l'intervallo 5-3 va dal numero più piccolo al più grande: "
                                     "3-5.";
    // Next to each other: the smallest reversed range still selects nothing.
    QTest::newRow("al contrario di uno") << "4-3" << 25
                                         << "l'intervallo 4-3 va dal numero più piccolo al più "
                                            "grande: 3-4.";
    QTest::newRow("lettere") << "3, x" << 25 << "\"x\" non è un numero di scheda" + come;
    QTest::newRow("negativo") << "-3" << 25 << "\"-3\" non è un numero di scheda" + come;
    // Only the comma separates, so the whole piece is quoted, inner blank included.
    QTest::newRow("punto e virgola") << "3; 4" << 25 << "\"3; 4\" non è un numero di scheda" + come;
    QTest::newRow("virgola in fondo")
        << "3," << 25 << "l'elenco ha una virgola senza numero" + come;
    QTest::newRow("due virgole") << "3,,4" << 25 << "l'elenco ha una virgola senza numero" + come;
    QTest::newRow("intervallo senza fine")
        << "3-" << 25 << "\"3-\" non è un numero di scheda" + come;
    // "tutte" counts only when it is the entire list; beside other entries it is read as a number
    // and fails.
    QTest::newRow("tutte con altro")
        << "tutte, 3" << 25 << "\"tutte\" non è un numero di scheda" + come;
}

void TestAltaLeggibilita::elencoRifiutato()
{
    QFETCH(QString, testo);
    QFETCH(int, copie);
    QFETCH(QString, errore);
    const LetturaSchede letta = leggiElencoSchede(testo.toStdString(), copie);
    QCOMPARE(QString::fromStdString(letta.errore), errore);
    // A refused list selects nothing, even when valid numbers came before the mistake, as in "3,
    // 26".
    QVERIFY(letta.schede.none());
}

void TestAltaLeggibilita::vociDellaScheda_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::newRow("prodotto, livello 1, 12 x 10") << ricetta(0, 1, 12, 10);
    QTest::newRow("fattore, livello 3, 8 x 5") << ricetta(1, 3, 8, 5);
    QTest::newRow("causale, livello 4, 4 x 5") << ricetta(2, 4, 4, 5);
    // The level passed here plays no part once the source is the tables. The mask has one bit per
    // table, table t at bit t - 1, so 0x3ff stands for tables 1 to 10.
    RicettaScheda tabelline = ricetta(2, 1, 12, 10);
    tabelline.fonte = FonteScheda::Tabelline;
    tabelline.tabelline = 0x3ff;
    tabelline.senzaRipetizioni = true;
    tabelline.seme = 0x1234 << kBitNumeroScheda;
    QTest::newRow("causale, tabelline 1-10") << tabelline;
}

// The adapted sheet's items are the sheet's first operations of its first exercises, with their
// numbers and kinds: composing their texts again gives the sheet's own texts.
void TestAltaLeggibilita::vociDellaScheda()
{
    QFETCH(RicettaScheda, r);
    const SchedaClasse s = componiScheda(r);
    const auto voci = vociAdattate(s.dati);
    std::size_t k = 0;
    int fattori = 0;
    for (int i = 1; i <= kEserciziAdattati; ++i) {
        for (int j = 1; j <= kOperazioniAdattate; ++j) {
            // The items come as one flat sequence, exercise by exercise, while the text tables are
            // indexed from 1; k follows the first and i, j the second.
            const VoceAdattata &v = voci[k++];
            QCOMPARE(v.i, i);
            QCOMPARE(v.j, j);
            QCOMPARE(v.a * v.b, v.p);
            std::string alunni, docenti;
            QVERIFY(componiTesti(v.tipo, testoNumero(v.a), testoNumero(v.b), testoNumero(v.p),
                                 alunni, docenti));
            QCOMPARE(alunni, s.dati.TestoAlunni[i][j]);
            QCOMPARE(docenti, s.dati.TestoDocenti[i][j]);
            // Counts the items that hide a factor. The count must be zero for calcolo 0, all of
            // them for 1, and strictly between for 2, which holds for the fixed seeds of these
            // rows.
            fattori += v.tipo != TrovaProdotto;
        }
    }
    // The kinds come from the sheet, not from a default.
    if (r.calcolo == 0)
        QCOMPARE(fattori, 0);
    else if (r.calcolo == 1)
        QCOMPARE(fattori, kVociAdattate);
    else
        QVERIFY(fattori > 0 && fattori < kVociAdattate);
}

// Adapted sheets keep their number and their draw; only their codes change, and a code gives
// the adapted sheet back. The other sheets are exactly those of the set without the option.
void TestAltaLeggibilita::serieConSchedeAdattate()
{
    // Both settings of the table option are tried, since it must reach the adapted sheets and
    // leave the others alone.
    for (const bool tavola : {false, true}) {
        RicettaScheda base = ricetta(2, 4, 12, 10);
        const std::vector<SchedaClasse> senza = componiSerie(base, kCopieIniziali);
        const std::vector<SchedaClasse> con
            = componiSerie(base, kCopieIniziali, {schede({3, 17}), tavola});
        // Checked before the loop, which uses the same index on both sets.
        QCOMPARE(con.size(), senza.size());
        for (std::size_t k = 0; k < con.size(); ++k) {
            const SchedaClasse &s = con[k];
            // Positions start at 0, so sheets 3 and 17 are at 2 and 16.
            const bool adattata = k == 2 || k == 16;
            QCOMPARE(s.numero, senza[k].numero);
            QCOMPARE(s.totale, kCopieIniziali);
            QVERIFY(s.dati.TestoDocenti == senza[k].dati.TestoDocenti);
            QVERIFY(s.dati.TestoAlunni == senza[k].dati.TestoAlunni);
            QCOMPARE(s.ricetta.altaLeggibilita, adattata);
            QCOMPARE(s.ricetta.tavolaPitagorica, adattata && tavola);
            // One comparison checks both directions: a plain sheet keeps its code and an adapted
            // one must have a different code.
            QCOMPARE(s.codice == senza[k].codice, !adattata);
            const auto daCodice = leggiCodice(s.codice);
            // A failed QVERIFY leaves the test here, before the empty optional would be
            // dereferenced.
            QVERIFY(daCodice);
            QCOMPARE(*daCodice, s.ricetta);
            // Built from the code alone; the number comes back too because it travels in the seed.
            const SchedaClasse rifatta = componiScheda(*daCodice);
            QVERIFY(rifatta.dati.TestoDocenti == s.dati.TestoDocenti);
            QCOMPARE(rifatta.numero, s.numero);
        }
    }
}

// A code of an adapted sheet made today makes the same adapted sheet in every later program.
void TestAltaLeggibilita::codiceFissato()
{
    const auto r = leggiCodice("99K4X-5HXJ5");
    QVERIFY(r);
    QVERIFY(r->altaLeggibilita);
    QVERIFY(r->tavolaPitagorica);
    QCOMPARE(int(r->calcolo), 2);
    QCOMPARE(int(r->livello), 4);
    const SchedaClasse s = componiScheda(*r);
    QCOMPARE(s.numero, 17);
    // The same items as the sheet it stands for, whose code is another.
    RicettaScheda semplice = *r;
    // Both flags are cleared together because a recipe with the table but without high readability
    // is not valid. The seed stays, so the draw does too.
    semplice.altaLeggibilita = semplice.tavolaPitagorica = false;
    QCOMPARE(codiceScheda(semplice), std::string("K09R7-QPQS1"));
    QVERIFY(componiScheda(semplice).dati.TestoDocenti == s.dati.TestoDocenti);
    // The dot stands for the hidden first factor and the brackets hold the answer: 1 x 12 = 12.
    // This is the first operation, and the one below, exercise 4 operation 5, hides the second
    // factor: 8 x 4 = 32.
    QCOMPARE(QString::fromStdString(s.dati.TestoDocenti[1][1]),
             QStringLiteral(" . x 12 = 12  ( 1)"));
    QCOMPARE(QString::fromStdString(s.dati.TestoDocenti[4][5]),
             QStringLiteral(" 8 x  . = 32  ( 4)"));
}

// The tests need no application object or event loop. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestAltaLeggibilita)
#include "tst_altaleggibilita.moc"
