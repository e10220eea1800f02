// SPDX-License-Identifier: GPL-3.0-or-later
#include "AiutiGeneratore.h"
#include "GeneraSchedaDaMazzo.h"
#include "TestiOperazione.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace vorteno;
using namespace vorteno::prova;

namespace {

// A source of sheets as the class window offers them: tables, or a level's range.
struct Origine
{
    MascheraTabelline tabelline = 0; // 0: the level
    int livello = 0;
};

MazzoFatti mazzoDi(const Origine &o)
{
    if (o.tabelline)
        return MazzoFatti::daTabelline(o.tabelline);
    const PresetLivello &p = kLivelli[o.livello - 1];
    return MazzoFatti::daIntervallo(p.ProdMin, p.ProdMax);
}

Modulo1 impostazioni(int calcolo)
{
    Modulo1 m;
    m.ImpostaCalcolo(static_cast<int16_t>(calcolo));
    return m;
}

using Coppia = std::pair<int, int>; // a fact, smaller factor first

Coppia fattoDi(int a, int b)
{
    return {std::min(a, b), std::max(a, b)};
}

// Checks that every item is a well-formed item of the deck and the kind; gives the facts of the
// sheet in drawing order.
std::vector<Coppia> fattiDellaScheda(const DatiScheda &d, const Modulo1 &m,
                                     const std::set<Coppia> &mazzo)
{
    std::vector<Coppia> fatti;
    for (int i = 1; i <= kEsercizi; ++i) {
        for (int j = 1; j <= kOperazioni; ++j) {
            const std::string &ta = d.TestoA[i][j], &tb = d.TestoB[i][j], &tp = d.TestoP[i][j];
            const int a = std::stoi(ta), b = std::stoi(tb), p = std::stoi(tp);
            if (ta != testoNumero(a) || tb != testoNumero(b) || tp != testoNumero(p) || p != a * b)
                qFatal("voce %d,%d malformata: %s x %s = %s", i, j, ta.c_str(), tb.c_str(),
                       tp.c_str());
            if (!mazzo.contains(fattoDi(a, b)))
                qFatal("voce %d,%d fuori dal mazzo: %d x %d", i, j, a, b);
            const int tipo = tipoDaTesto(d.TestoAlunni[i][j]);
            std::string alunni, docenti;
            componiTesti(static_cast<int16_t>(tipo), ta, tb, tp, alunni, docenti);
            if (tipo < m.OpMin || tipo >= m.OpMax || alunni != d.TestoAlunni[i][j]
                || docenti != d.TestoDocenti[i][j])
                qFatal("voce %d,%d: testi o tipo sbagliati", i, j);
            fatti.push_back(fattoDi(a, b));
        }
    }
    return fatti;
}

std::set<Coppia> insiemeDi(const MazzoFatti &mazzo)
{
    std::set<Coppia> insieme;
    for (const Fatto &f : mazzo.fatti())
        insieme.insert({f.minore, f.maggiore});
    return insieme;
}

void aggiungiOrigini(Ripetizioni r, const char *come)
{
    QTest::addRow("tabellina dell'1, %s", come) << tabelle({1}) << 0 << r;
    QTest::addRow("tabellina del 2, %s", come) << tabelle({2}) << 0 << r;
    QTest::addRow("tabellina del 7, %s", come) << tabelle({7}) << 0 << r;
    QTest::addRow("tabellina del 10, %s", come) << tabelle({10}) << 0 << r;
    QTest::addRow("tabelline 6-9, %s", come) << tabelle({6, 7, 8, 9}) << 0 << r;
    QTest::addRow("tabelline 1-10, %s", come) << kTabellineTutte << 0 << r;
    for (int livello = 1; livello <= 4; ++livello)
        QTest::addRow("livello %d, %s", livello, come) << MascheraTabelline(0) << livello << r;
}

} // namespace

class TestGeneraSchedaDaMazzo : public QObject
{
    Q_OBJECT

private slots:
    void mazzo_data();
    void mazzo();
    void regole_data();
    void regole();
    void distribuzione_data();
    void distribuzione();
    void mazzoPiccolo_data();
    void mazzoPiccolo();
    void ordineEstrazioni();
    void mazzoVuoto();
    void stessoSemeStessaScheda();
};

void TestGeneraSchedaDaMazzo::mazzo_data()
{
    QTest::addColumn<MascheraTabelline>("tabelline");
    QTest::addColumn<int>("livello");
    QTest::addColumn<int>("fatti");
    QTest::addColumn<int>("coppie"); // ordered pairs a x b
    QTest::newRow("tabellina dell'1") << tabelle({1}) << 0 << 10 << 19;
    QTest::newRow("tabellina del 7") << tabelle({7}) << 0 << 10 << 19;
    QTest::newRow("tabellina del 10") << tabelle({10}) << 0 << 10 << 19;
    // 7 x 6, 8 x 6, 8 x 7, 9 x 6... belong to two of the tables and count once.
    QTest::newRow("tabelline 6-9") << tabelle({6, 7, 8, 9}) << 0 << 34 << 64;
    QTest::newRow("tabelline 2, 5, 10") << tabelle({2, 5, 10}) << 0 << 27 << 51;
    QTest::newRow("tabelline 1-10") << kTabellineTutte << 0 << 55 << 100;
    QTest::newRow("livello 1") << MascheraTabelline(0) << 1 << 47 << 89;
    QTest::newRow("livello 2") << MascheraTabelline(0) << 2 << 37 << 72;
    QTest::newRow("livello 3") << MascheraTabelline(0) << 3 << 33 << 64;
    QTest::newRow("livello 4") << MascheraTabelline(0) << 4 << 111 << 213;
}

// The decks hold each fact once, only facts of the chosen tables or the level's range, and as
// many ordered pairs as the level draw accepts.
void TestGeneraSchedaDaMazzo::mazzo()
{
    QFETCH(MascheraTabelline, tabelline);
    QFETCH(int, livello);
    QFETCH(int, fatti);
    QFETCH(int, coppie);
    const MazzoFatti m = mazzoDi({tabelline, livello});
    QCOMPARE(m.quanti(), fatti);
    QCOMPARE(int(insiemeDi(m).size()), fatti);
    QCOMPARE(m.coppieOrdinate(), coppie);
    QVERIFY(!m.piccolo());
    for (const Fatto &f : m.fatti()) {
        QVERIFY(f.minore <= f.maggiore);
        if (tabelline) {
            const auto diTabella
                = [&](int t, int s) { return (tabelline & (1u << (t - 1))) && s >= 1 && s <= 10; };
            QVERIFY2(diTabella(f.minore, f.maggiore) || diTabella(f.maggiore, f.minore),
                     qPrintable(QString("%1 x %2").arg(f.minore).arg(f.maggiore)));
        } else {
            const int p = f.minore * f.maggiore;
            QVERIFY(p >= kLivelli[livello - 1].ProdMin && p <= kLivelli[livello - 1].ProdMax);
            QVERIFY(f.maggiore <= 19);
        }
    }
}

void TestGeneraSchedaDaMazzo::regole_data()
{
    QTest::addColumn<MascheraTabelline>("tabelline");
    QTest::addColumn<int>("livello");
    QTest::addColumn<Ripetizioni>("ripetizioni");
    aggiungiOrigini(Ripetizioni::Evitate, "senza ripetizioni");
    aggiungiOrigini(Ripetizioni::Ammesse, "con ripetizioni");
}

// On many sheets of each source every item is a fact of the deck with texts that agree.
// Without repeats: no fact twice in an exercise (a x b and b x a being one fact), and no fact a
// second time on a sheet while another fact of the deck has not appeared yet. With repeats
// allowed, some exercise does repeat a fact.
void TestGeneraSchedaDaMazzo::regole()
{
    QFETCH(MascheraTabelline, tabelline);
    QFETCH(int, livello);
    QFETCH(Ripetizioni, ripetizioni);
    const MazzoFatti mazzo = mazzoDi({tabelline, livello});
    const std::set<Coppia> insieme = insiemeDi(mazzo);
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    DatiScheda d;
    bool ripetuto = false;

    for (int foglio = 0; foglio < 300; ++foglio) {
        Modulo1 m = impostazioni(foglio % 3);
        QVERIFY(
            GeneraSchedaDaMazzo(d, m, sorgente, mazzo, ripetizioni, static_cast<float>(foglio)));
        const std::vector<Coppia> fatti = fattiDellaScheda(d, m, insieme);
        // The blanks stay those of the last item.
        QCOMPARE(m.SpazioA, std::string(d.FattoreA < 10 ? " " : ""));
        QCOMPARE(m.SpazioP, std::string(d.Prodotto < 10 ? " " : ""));

        for (int i = 0; i < kEsercizi; ++i) {
            const std::set<Coppia> esercizio(fatti.begin() + i * kOperazioni,
                                             fatti.begin() + (i + 1) * kOperazioni);
            ripetuto |= int(esercizio.size()) < kOperazioni;
        }
        if (ripetizioni == Ripetizioni::Ammesse)
            continue;
        QVERIFY2(!ripetuto, qPrintable(QString("foglio %1").arg(foglio)));

        std::set<Coppia> giro; // the facts since the deck was last complete
        for (std::size_t k = 0; k < fatti.size(); ++k) {
            if (giro.contains(fatti[k])) {
                QVERIFY2(giro.size() == insieme.size(),
                         qPrintable(QString("foglio %1, voce %2: ripetuta con %3 fatti su %4")
                                        .arg(foglio)
                                        .arg(k + 1)
                                        .arg(giro.size())
                                        .arg(insieme.size())));
                giro.clear();
            }
            giro.insert(fatti[k]);
        }
    }
    QCOMPARE(ripetuto, ripetizioni == Ripetizioni::Ammesse);
}

void TestGeneraSchedaDaMazzo::distribuzione_data()
{
    QTest::addColumn<MascheraTabelline>("tabelline");
    QTest::addColumn<int>("livello");
    QTest::addColumn<Ripetizioni>("ripetizioni");
    QTest::newRow("7, senza ripetizioni") << tabelle({7}) << 0 << Ripetizioni::Evitate;
    QTest::newRow("6-9, senza ripetizioni") << tabelle({6, 7, 8, 9}) << 0 << Ripetizioni::Evitate;
    QTest::newRow("1-10, senza ripetizioni") << kTabellineTutte << 0 << Ripetizioni::Evitate;
    QTest::newRow("livello 1, senza ripetizioni")
        << MascheraTabelline(0) << 1 << Ripetizioni::Evitate;
    QTest::newRow("livello 4, senza ripetizioni")
        << MascheraTabelline(0) << 4 << Ripetizioni::Evitate;
    QTest::newRow("6-9, con ripetizioni") << tabelle({6, 7, 8, 9}) << 0 << Ripetizioni::Ammesse;
    QTest::newRow("livello 3, con ripetizioni")
        << MascheraTabelline(0) << 3 << Ripetizioni::Ammesse;
}

// Over many sheets every fact of the deck comes up equally often, each way round equally often,
// and the three kinds share equally. Deterministic: the production algorithm without entropy.
void TestGeneraSchedaDaMazzo::distribuzione()
{
    QFETCH(MascheraTabelline, tabelline);
    QFETCH(int, livello);
    QFETCH(Ripetizioni, ripetizioni);
    const MazzoFatti mazzo = mazzoDi({tabelline, livello});
    Modulo1 m = impostazioni(2);
    std::map<Coppia, int> conteggi; // ordered pairs
    for (const Fatto &f : mazzo.fatti()) {
        conteggi[{f.minore, f.maggiore}] = 0;
        conteggi[{f.maggiore, f.minore}] = 0;
    }
    std::array<int, 4> tipi {};
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    DatiScheda d;
    const int fogli = 800;
    for (int foglio = 0; foglio < fogli; ++foglio) {
        GeneraSchedaDaMazzo(d, m, sorgente, mazzo, ripetizioni,
                            1000.0f + static_cast<float>(foglio) / 8);
        for (int i = 1; i <= kEsercizi; ++i) {
            for (int j = 1; j <= kOperazioni; ++j) {
                const Coppia c(std::stoi(d.TestoA[i][j]), std::stoi(d.TestoB[i][j]));
                QVERIFY(conteggi.contains(c));
                ++conteggi[c];
                ++tipi[tipoDaTesto(d.TestoAlunni[i][j])];
            }
        }
    }

    // A fact a x a is one pair; any other fact splits between its two orders.
    const double voci = fogli * kEsercizi * kOperazioni;
    const double perFatto = voci / mazzo.quanti();
    double chiCoppie = 0;
    for (const auto &[c, n] : conteggi) {
        const double attesa = c.first == c.second ? perFatto : perFatto / 2;
        chiCoppie += (n - attesa) * (n - attesa) / attesa;
    }
    const int gradi = mazzo.coppieOrdinate() - 1;
    double chiTipi = 0;
    for (int t = 1; t <= 3; ++t)
        chiTipi += (tipi[t] - voci / 3) * (tipi[t] - voci / 3) / (voci / 3);
    qInfo("chi2: pairs %.1f (limit %.1f), kinds %.2f (limit %.1f)", chiCoppie,
          sogliaChiQuadro(gradi), chiTipi, sogliaChiQuadro(2));
    QVERIFY2(chiCoppie < sogliaChiQuadro(gradi), qPrintable(QString::number(chiCoppie)));
    QVERIFY2(chiTipi < sogliaChiQuadro(2), qPrintable(QString::number(chiTipi)));
}

void TestGeneraSchedaDaMazzo::mazzoPiccolo_data()
{
    QTest::addColumn<int>("prodMax"); // products 1..prodMax
    QTest::addColumn<int>("fatti");
    QTest::newRow("1 fatto") << 1 << 1;
    QTest::newRow("2 fatti") << 2 << 2;
    QTest::newRow("3 fatti") << 3 << 3;
    QTest::newRow("5 fatti") << 4 << 5;
    QTest::newRow("6 fatti") << 5 << 6;
    QTest::newRow("9 fatti") << 7 << 9;
}

// A deck smaller than an exercise says so, and each exercise repeats as little as it can: the
// facts come up as evenly as ten items allow (how often any two come up differs by one at
// most), while the sheet still shows the whole deck before any fact again.
void TestGeneraSchedaDaMazzo::mazzoPiccolo()
{
    QFETCH(int, prodMax);
    QFETCH(int, fatti);
    const MazzoFatti mazzo = MazzoFatti::daIntervallo(1, prodMax);
    QCOMPARE(mazzo.quanti(), fatti);
    QVERIFY(mazzo.piccolo());
    const std::set<Coppia> insieme = insiemeDi(mazzo);
    SorgentePcg sorgente(SorgentePcg::Entropia::Nessuna);
    DatiScheda d;
    for (int foglio = 0; foglio < 200; ++foglio) {
        Modulo1 m = impostazioni(1);
        QVERIFY(GeneraSchedaDaMazzo(d, m, sorgente, mazzo, Ripetizioni::Evitate,
                                    static_cast<float>(foglio)));
        const std::vector<Coppia> voci = fattiDellaScheda(d, m, insieme);
        for (int i = 0; i < kEsercizi; ++i) {
            std::map<Coppia, int> volte;
            for (const Coppia &c : insieme)
                volte[c] = 0;
            for (int j = 0; j < kOperazioni; ++j)
                ++volte[voci[i * kOperazioni + j]];
            const auto [meno, piu]
                = std::minmax_element(volte.begin(), volte.end(), [](const auto &x, const auto &y) {
                      return x.second < y.second;
                  });
            QVERIFY2(piu->second - meno->second <= 1,
                     qPrintable(QString("foglio %1, esercizio %2: %3 e %4 volte")
                                    .arg(foglio)
                                    .arg(i + 1)
                                    .arg(meno->second)
                                    .arg(piu->second)));
        }
        for (std::size_t k = 0; k + fatti <= voci.size(); k += fatti)
            QCOMPARE(int(std::set<Coppia>(voci.begin() + k, voci.begin() + k + fatti).size()),
                     fatti);
    }
}

// For each item: the fact (one value), which way round (one), the kind (one, also when only one
// is possible). Dealing from a round's remaining facts: the drawn one's place takes the last.
void TestGeneraSchedaDaMazzo::ordineEstrazioni()
{
    Modulo1 m = impostazioni(0);
    const MazzoFatti mazzo = MazzoFatti::daTabelline(tabelle({7})); // 1x7, 2x7 ... 7x10
    SorgenteScriptata sorgente(
        {
            0.35f, 0.7f, 0.999f, // fact 3 of 10 (4 x 7), turned: 7 x 4
            0.35f, 0.2f, 0.0f,   // fact 3 of the 9 left, now 7 x 10, as it stands
            0.0f, 0.5f, 0.0f,    // fact 0 (1 x 7); 0.5 turns it: 7 x 1
        },
        {0.0f});
    DatiScheda d;
    QVERIFY(GeneraSchedaDaMazzo(d, m, sorgente, mazzo, Ripetizioni::Evitate, 321.5f));
    QCOMPARE(sorgente.semi, std::vector<float> {321.5f});
    QCOMPARE(d.TestoAlunni[1][1], std::string(" 7 x  4 =     "));
    QCOMPARE(d.TestoDocenti[1][1], std::string(" 7 x  4 =     (28)"));
    QCOMPARE(d.TestoAlunni[1][2], std::string(" 7 x 10 =     "));
    QCOMPARE(d.TestoDocenti[1][3], std::string(" 7 x  1 =     ( 7)"));
    // Ten facts fill each exercise exactly, so no draw is ever thrown away.
    QCOMPARE(sorgente.estratti, std::size_t(3 * kEsercizi * kOperazioni));

    GeneraSchedaDaMazzo(d, m, sorgente, mazzo, Ripetizioni::Evitate, 322.0f);
    QCOMPARE(sorgente.semi, (std::vector<float> {321.5f, 322.0f}));
}

// An empty deck (no table chosen) makes no sheet and leaves the grids as they were.
void TestGeneraSchedaDaMazzo::mazzoVuoto()
{
    Modulo1 m = impostazioni(0);
    DatiScheda d;
    d.TestoAlunni[1][1] = "vecchio";
    SorgenteScriptata sorgente({}, {0.5f});
    const MazzoFatti vuoto = MazzoFatti::daTabelline(0);
    QVERIFY(vuoto.vuoto());
    QVERIFY(!GeneraSchedaDaMazzo(d, m, sorgente, vuoto, Ripetizioni::Evitate, 1.0f));
    QVERIFY(!GeneraSchedaDaMazzo(d, m, sorgente, vuoto, Ripetizioni::Ammesse, 1.0f));
    QCOMPARE(d.TestoAlunni[1][1], std::string("vecchio"));
    QVERIFY(sorgente.semi.empty());
}

// Without fresh entropy a seed makes its sheet again, through either entry; another seed makes
// another sheet.
void TestGeneraSchedaDaMazzo::stessoSemeStessaScheda()
{
    Modulo1 m = impostazioni(2);
    const MazzoFatti mazzo = MazzoFatti::daTabelline(tabelle({6, 7, 8, 9}));
    DatiScheda prima, seconda, terza;
    SorgentePcg diretta(SorgentePcg::Entropia::Nessuna);
    SorgentePcg virtuale(SorgentePcg::Entropia::Nessuna);
    GeneraSchedaDaMazzo(prima, m, diretta, mazzo, Ripetizioni::Evitate, 77.25f);
    GeneraSchedaDaMazzo(seconda, m, static_cast<SorgenteCasuale &>(virtuale), mazzo,
                        Ripetizioni::Evitate, 77.25f);
    GeneraSchedaDaMazzo(terza, m, diretta, mazzo, Ripetizioni::Evitate, 77.5f);
    QVERIFY(prima.TestoDocenti == seconda.TestoDocenti);
    QVERIFY(prima.TestoDocenti != terza.TestoDocenti);
}

QTEST_APPLESS_MAIN(TestGeneraSchedaDaMazzo)
#include "tst_generaschedadamazzo.moc"
