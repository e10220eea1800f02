// SPDX-License-Identifier: GPL-3.0-or-later
#include "AiutiGeneratore.h"
#include "GeneraScheda.h"
#include "TestiOperazione.h"

#include <QTest>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using namespace vorteno;
using namespace vorteno::prova;

namespace {

Modulo1 impostazioni(int livello, int calcolo)
{
    Modulo1 m;
    m.ImpostaLivello(static_cast<int16_t>(livello));
    m.ImpostaCalcolo(static_cast<int16_t>(calcolo));
    return m;
}

int numero(const std::string &testo)
{
    return std::stoi(testo);
}

// The tail (one accepted try, then the kind) that keeps a scripted sheet going for level 1.
const std::vector<float> kCodaLivello1 = {0.05f, 0.1f, 0.5f}; // 1 x 2, kind draw 0.5

} // namespace

class TestGeneraScheda : public QObject
{
    Q_OBJECT

private slots:
    void schedaValida_data();
    void schedaValida();
    void ordineEstrazioni();
    void tipoDelCalcolo_data();
    void tipoDelCalcolo();
    void tipoFuoriIntervallo();
    void lasciaStareIlResto();
    void distribuzione_data();
    void distribuzione();
    void semeUgualeSchedaNuova();
    void entropiaDiSistema();
};

void TestGeneraScheda::schedaValida_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("calcolo");
    for (int livello = 1; livello <= 4; ++livello)
        for (int calcolo = 0; calcolo <= 2; ++calcolo)
            QTest::addRow("livello %d calcolo %d", livello, calcolo) << livello << calcolo;
}

// Every item of many sheets is a valid multiplication of its level and kind, with texts that
// agree with it.
void TestGeneraScheda::schedaValida()
{
    QFETCH(int, livello);
    QFETCH(int, calcolo);
    Modulo1 m = impostazioni(livello, calcolo);
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    DatiScheda d;

    for (int foglio = 0; foglio < 200; ++foglio) {
        d.Scarto = 7;
        GeneraScheda(d, m, sorgente, static_cast<float>(foglio));
        QCOMPARE(d.Scarto, int16_t(0));
        for (int i = 1; i <= kEsercizi; ++i) {
            for (int j = 1; j <= kOperazioni; ++j) {
                const std::string &ta = d.TestoA[i][j], &tb = d.TestoB[i][j], &tp = d.TestoP[i][j];
                QCOMPARE(int(ta.size()), 2);
                QCOMPARE(int(tb.size()), 2);
                QCOMPARE(int(tp.size()), 2);
                const int a = numero(ta), b = numero(tb), p = numero(tp);
                QVERIFY2(a >= 1 && a <= 19 && b >= 1 && b <= 19, (ta + " x " + tb).c_str());
                QCOMPARE(p, a * b);
                QVERIFY(p >= m.ProdMin && p <= m.ProdMax);
                QCOMPARE(ta, testoNumero(a));
                QCOMPARE(tb, testoNumero(b));
                QCOMPARE(tp, testoNumero(p));

                const int tipo = tipoDaTesto(d.TestoAlunni[i][j]);
                QVERIFY(tipo >= m.OpMin && tipo < m.OpMax);
                std::string alunni, docenti;
                componiTesti(static_cast<int16_t>(tipo), ta, tb, tp, alunni, docenti);
                QCOMPARE(d.TestoAlunni[i][j], alunni);
                QCOMPARE(d.TestoDocenti[i][j], docenti);
            }
        }
        // The blanks stay those of the last item.
        QCOMPARE(m.SpazioA, std::string(d.FattoreA < 10 ? " " : ""));
        QCOMPARE(m.SpazioB, std::string(d.FattoreB < 10 ? " " : ""));
        QCOMPARE(m.SpazioP, std::string(d.Prodotto < 10 ? " " : ""));
        QCOMPARE(d.TestoA[12][10], m.SpazioA + std::to_string(d.FattoreA));
        QCOMPARE(d.TestoP[12][10], m.SpazioP + std::to_string(d.Prodotto));
    }
}

// Two values a try (first factor, then second), one for the kind; a rejected try draws both
// factors again; the kind is drawn even when only one is possible.
void TestGeneraScheda::ordineEstrazioni()
{
    Modulo1 m = impostazioni(1, 0); // products 1..30, kind 1 only
    SorgenteScriptata sorgente(
        {
            0.0f, 0.0f,         // 0 x 0 = 0: below the range
            0.35f, 0.4f,        // 7 x 8 = 56: above it
            0.99999994f, 0.05f, // 19 x 1 = 19: accepted; the largest r below 1 gives 19
            0.999f,             // kind: 1 + floor(1 x 0.999) = 1
            0.1f, 0.15f, 0.0f,  // 2 x 3 = 6, kind 1
        },
        kCodaLivello1);
    DatiScheda d;
    GeneraScheda(d, m, sorgente, 4321.5f);

    QCOMPARE(sorgente.semi, std::vector<float> {4321.5f});
    QCOMPARE(d.TestoA[1][1], std::string("19"));
    QCOMPARE(d.TestoB[1][1], std::string(" 1"));
    QCOMPARE(d.TestoP[1][1], std::string("19"));
    QCOMPARE(d.TestoAlunni[1][1], std::string("19 x  1 =     "));
    QCOMPARE(d.TestoDocenti[1][1], std::string("19 x  1 =     (19)"));
    QCOMPARE(d.TestoAlunni[1][2], std::string(" 2 x  3 =     "));
    QCOMPARE(d.TestoAlunni[2][1], std::string(" 1 x  2 =     "));
    QCOMPARE(sorgente.estratti, std::size_t(7 + 3 + 118 * 3));

    // Every call seeds again.
    GeneraScheda(d, m, sorgente, 4322.0f);
    QCOMPARE(sorgente.semi, (std::vector<float> {4321.5f, 4322.0f}));
}

void TestGeneraScheda::tipoDelCalcolo_data()
{
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("tipo");
    QTest::newRow("fattore, r 0") << 1 << 0.0f << 2;
    QTest::newRow("fattore, r sotto 1/2") << 1 << 0.4999f << 2;
    QTest::newRow("fattore, r 1/2") << 1 << 0.5f << 3;
    QTest::newRow("fattore, r quasi 1") << 1 << 0.99999994f << 3;
    QTest::newRow("causale, r sotto 1/3") << 2 << 0.33f << 1;
    QTest::newRow("causale, r 0.34") << 2 << 0.34f << 2;
    QTest::newRow("causale, r quasi 1") << 2 << 0.99999994f << 3;
}

void TestGeneraScheda::tipoDelCalcolo()
{
    QFETCH(int, calcolo);
    QFETCH(float, r);
    QFETCH(int, tipo);
    Modulo1 m = impostazioni(1, calcolo);
    SorgenteScriptata sorgente({0.35f, 0.2f, r}, kCodaLivello1); // 7 x 4 = 28
    DatiScheda d;
    GeneraScheda(d, m, sorgente, 0.0f);
    QCOMPARE(tipoDaTesto(d.TestoAlunni[1][1]), tipo);
    QCOMPARE(int(d.TestoDocenti[1][1].size()), 18);
}

// Kind bounds never set give kind 0: neither text of the item is written.
void TestGeneraScheda::tipoFuoriIntervallo()
{
    Modulo1 m;
    m.ImpostaLivello(1);
    DatiScheda d;
    d.TestoAlunni[1][1] = "vecchio";
    d.TestoDocenti[12][10] = "vecchio";
    SorgenteScriptata sorgente({}, kCodaLivello1);
    GeneraScheda(d, m, sorgente, 0.0f);
    QCOMPARE(d.Tipo, int16_t(0));
    QCOMPARE(d.TestoAlunni[1][1], std::string("vecchio"));
    QCOMPARE(d.TestoDocenti[12][10], std::string("vecchio"));
    QCOMPARE(d.TestoA[1][1], std::string(" 1")); // the numbers are still written
}

// The generator owns only its grids: the previewed sheet, the counts and unused cells stay.
void TestGeneraScheda::lasciaStareIlResto()
{
    Modulo1 m = impostazioni(2, 2);
    m.TipoScheda = 2;
    m.PiePagina = "piede";
    DatiScheda d;
    d.Scheda[3][4] = "anteprima";
    d.NumEsercizi = 4;
    d.NumOperazioni = 5;
    SorgentePcg sorgente;
    GeneraScheda(d, m, sorgente);
    QCOMPARE(d.Scheda[3][4], std::string("anteprima"));
    QCOMPARE(d.NumEsercizi, int16_t(4));
    QCOMPARE(d.NumOperazioni, int16_t(5));
    QCOMPARE(m.TipoScheda, int16_t(2));
    QCOMPARE(m.PiePagina, std::string("piede"));
    QVERIFY(d.TestoA[0][0].empty() && d.TestoA[13][1].empty() && d.TestoA[1][0].empty());
    QVERIFY(d.TestoAlunni[1][1].size() >= 12);
}

void TestGeneraScheda::distribuzione_data()
{
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("coppie"); // ordered pairs of 0..19 in the level's range
    QTest::newRow("1..30") << 1 << 89;
    QTest::newRow("30..60") << 2 << 72;
    QTest::newRow("60..98") << 3 << 64;
    QTest::newRow("1..98") << 4 << 213;
}

// Over many sheets the accepted ordered pairs are evenly spread over the in-range pairs, and the
// three kinds share equally. Deterministic: the production algorithm without fresh entropy.
void TestGeneraScheda::distribuzione()
{
    QFETCH(int, livello);
    QFETCH(int, coppie);
    Modulo1 m = impostazioni(livello, 2);
    std::map<std::pair<int, int>, int> conteggi;
    for (int a = 0; a < 20; ++a)
        for (int b = 0; b < 20; ++b)
            if (a * b >= m.ProdMin && a * b <= m.ProdMax)
                conteggi[{a, b}] = 0;
    QCOMPARE(int(conteggi.size()), coppie);

    std::array<int, 4> tipi {};
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    DatiScheda d;
    const int fogli = 800;
    for (int foglio = 0; foglio < fogli; ++foglio) {
        GeneraScheda(d, m, sorgente, 1000.0f + static_cast<float>(foglio) / 8);
        for (int i = 1; i <= kEsercizi; ++i) {
            for (int j = 1; j <= kOperazioni; ++j) {
                const auto coppia = std::pair(numero(d.TestoA[i][j]), numero(d.TestoB[i][j]));
                QVERIFY(conteggi.contains(coppia));
                ++conteggi[coppia];
                ++tipi[tipoDaTesto(d.TestoAlunni[i][j])];
            }
        }
    }

    const double voci = fogli * kEsercizi * kOperazioni;
    double chiCoppie = 0;
    const double attesaCoppia = voci / coppie;
    for (const auto &[coppia, n] : conteggi)
        chiCoppie += (n - attesaCoppia) * (n - attesaCoppia) / attesaCoppia;
    QVERIFY2(chiCoppie < sogliaChiQuadro(coppie - 1), qPrintable(QString::number(chiCoppie)));

    double chiTipi = 0;
    for (int t = 1; t <= 3; ++t)
        chiTipi += (tipi[t] - voci / 3) * (tipi[t] - voci / 3) / (voci / 3);
    qInfo("chi2: pairs %.1f (limit %.1f), kinds %.2f (limit %.1f)", chiCoppie,
          sogliaChiQuadro(coppie - 1), chiTipi, sogliaChiQuadro(2));
    QVERIFY2(chiTipi < sogliaChiQuadro(2), qPrintable(QString::number(chiTipi)));
}

// Two sheets seeded with the same time of day (two clicks within a float's resolution) differ,
// because the production source mixes fresh entropy into every seeding; without it they repeat.
void TestGeneraScheda::semeUgualeSchedaNuova()
{
    Modulo1 m = impostazioni(4, 2);
    DatiScheda prima, seconda;

    SorgentePcg fresca;
    GeneraScheda(prima, m, fresca, 86399.99f);
    GeneraScheda(seconda, m, fresca, 86399.99f);
    QVERIFY(prima.TestoDocenti != seconda.TestoDocenti);

    SorgentePcg fissa(SorgentePcg::Entropia::Nessuna);
    GeneraScheda(prima, m, fissa, 86399.99f);
    GeneraScheda(seconda, m, fissa, 86399.99f);
    QVERIFY(prima.TestoDocenti == seconda.TestoDocenti);
}

// The system's entropy: every one of the 32 bits takes both values over 256 reads (a stuck bit
// would halve the sheets two same-second clicks can make) and no read repeats the one before.
void TestGeneraScheda::entropiaDiSistema()
{
    std::uint32_t visteAUno = 0, visteAZero = 0, precedente = vorteno::entropiaDiSistema();
    for (int n = 0; n < 256; ++n) {
        const std::uint32_t v = vorteno::entropiaDiSistema();
        QVERIFY(v != precedente);
        visteAUno |= v;
        visteAZero |= ~v;
        precedente = v;
    }
    QCOMPARE(visteAUno, 0xffffffffu);
    QCOMPARE(visteAZero, 0xffffffffu);
}

QTEST_APPLESS_MAIN(TestGeneraScheda)
#include "tst_generascheda.moc"
