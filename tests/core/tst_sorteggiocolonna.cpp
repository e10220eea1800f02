// SPDX-License-Identifier: GPL-3.0-or-later
// The draw of column sheets as they are made now: the rule on carries, the pairs each recipe
// draws from and how evenly, the mix of "misti", the 0 in the second factor, the limit on first
// factors of 0s and 1s, and the codes that carry those choices.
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

Q_DECLARE_METATYPE(vorteno::RicettaColonna)

namespace {

RicettaColonna colonna(CifreColonna cifre, RiportiColonna riporti, bool zero = false,
                       int perScheda = 12)
{
    RicettaColonna c;
    c.cifre = cifre;
    c.riporti = riporti;
    c.zeroNelMoltiplicatore = zero;
    c.perScheda = static_cast<std::int16_t>(perScheda);
    return c;
}

RicettaScheda ricettaColonna(const RicettaColonna &c, std::uint64_t seme)
{
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna = c;
    r.seme = seme;
    return r;
}

bool soloZeriEUni(int n)
{
    for (const int d : cifreDi(n))
        if (d > 1)
            return false;
    return true;
}

// The second factors a recipe may have, from its words: every digit 2..9; with the zero, one
// digit other than the first 0 instead.
bool secondoAmmesso(int b, int cifre, bool zero)
{
    const std::vector<int> c = cifreDi(b);
    if (int(c.size()) != cifre)
        return false;
    int zeri = 0;
    for (std::size_t k = 0; k < c.size(); ++k) {
        if (c[k] == 0 && k + 1 < c.size())
            ++zeri;
        else if (c[k] < 2)
            return false;
    }
    return zeri == (zero ? 1 : 0);
}

// Every pair of the recipe's shape, the first factor of its digits.
std::vector<std::pair<int, int>> coppie(const RicettaColonna &c)
{
    const FormatoCifre f = formatoCifre(c.cifre);
    std::vector<std::pair<int, int>> tutte;
    for (int a = dieciAlla(f.primo - 1); a < dieciAlla(f.primo); ++a)
        for (int b = dieciAlla(f.secondo - 1); b < dieciAlla(f.secondo); ++b)
            if (secondoAmmesso(b, f.secondo, c.zeroNelMoltiplicatore))
                tutte.push_back({a, b});
    return tutte;
}

QByteArray nomeDi(const OperazioneColonna &o)
{
    return QByteArray::number(o.a) + " x " + QByteArray::number(o.b);
}

void righeRicetteValide()
{
    QTest::addColumn<RicettaColonna>("c");
    for (const VoceCifre &v : kVociCifre)
        for (const RiportiColonna riporti : {RiportiColonna::Senza, RiportiColonna::Con,
                                             RiportiColonna::Misti, RiportiColonna::Somma})
            for (const bool zero : {false, true}) {
                const RicettaColonna c = colonna(v.cifre, riporti, zero);
                if (motivoRicettaColonna(c) != nullptr)
                    continue;
                QTest::newRow(QStringLiteral("%1, %2%3")
                                  .arg(v.voce, QString::fromStdString(testoRicettaColonna(c)),
                                       zero ? QStringLiteral(", zero") : QString())
                                  .toUtf8())
                    << c;
            }
}

} // namespace

class TstSorteggioColonna : public QObject
{
    Q_OBJECT

private slots:
    void regolaDeiRiporti_data();
    void regolaDeiRiporti();
    void coppieSenzaRiporto();
    void schede_data();
    void schede();
    void estrazioneUniforme_data();
    void estrazioneUniforme();
    void mistiPerNumero_data();
    void mistiPerNumero();
    void serieDiQuaranta();
    void motivi_data();
    void motivi();
    void codiceFissato();
};

void TstSorteggioColonna::regolaDeiRiporti_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("neiParziali");
    QTest::addColumn<bool>("nellaSomma");
    // Worked by hand.
    QTest::newRow("42 x 3: il 12 scritto intero") << 42 << 3 << false << false;
    QTest::newRow("312 x 3") << 312 << 3 << false << false;
    QTest::newRow("21 x 5: il 10 dell'ultima cifra") << 21 << 5 << false << false;
    QTest::newRow("347 x 6") << 347 << 6 << true << false;
    QTest::newRow("42 x 23: 126 + 840") << 42 << 23 << false << false;
    QTest::newRow("52 x 34: 208 + 1560") << 52 << 34 << false << false;
    QTest::newRow("45 x 22: 5 x 2 = 10 porta 1") << 45 << 22 << true << false;
    QTest::newRow("11 x 99: 99 + 990, 9 + 9 nelle decine") << 11 << 99 << false << true;
    QTest::newRow("91 x 99: 819 + 8190") << 91 << 99 << false << true;
    QTest::newRow("27 x 34") << 27 << 34 << true << false;
    QTest::newRow("99 x 99") << 99 << 99 << true << true;
    QTest::newRow("34 x 20") << 34 << 20 << false << false;
    QTest::newRow("31 x 203: 93 + 6200") << 31 << 203 << false << false;
    QTest::newRow("23 x 305: 115 + 6900, 3 x 5 = 15 porta 1") << 23 << 305 << true << true;
    QTest::newRow("412 x 240: 16480 + 82400") << 412 << 240 << false << false;
    QTest::newRow("91 x 909: 819 + 81900, 8 + 9 nelle centinaia") << 91 << 909 << false << true;
}

// The program's rule and the tests' own working-out agree with the hand-worked cases, for every
// choice of carries.
void TstSorteggioColonna::regolaDeiRiporti()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, neiParziali);
    QFETCH(bool, nellaSomma);
    const Riportati r = riportati(a, b);
    QCOMPARE(r.neiParziali, neiParziali);
    QCOMPARE(r.nellaSomma, nellaSomma);
    const SoluzioneColonna s = risolviColonna(a, b);
    QCOMPARE(rispettaRiporti(s, RiportiColonna::Senza), !neiParziali && !nellaSomma);
    QCOMPARE(rispettaRiporti(s, RiportiColonna::Con), neiParziali || nellaSomma);
    QCOMPARE(rispettaRiporti(s, RiportiColonna::Somma), !neiParziali && nellaSomma);
    QVERIFY(rispettaRiporti(s, RiportiColonna::Misti));
}

// The figures the rule was decided with: of the 2 per 2 pairs (no 0 or 1 in the second factor)
// 698 carry nothing, 85 of them (12 %) with a first factor of only 0s and 1s (10 and 11).
void TstSorteggioColonna::coppieSenzaRiporto()
{
    int senza = 0, zeriEUni = 0, delProgramma = 0;
    for (const auto &[a, b] : coppie(colonna(CifreColonna::DuePerDue, RiportiColonna::Senza))) {
        const bool nessuno = rispettaOra(a, b, RiportiColonna::Senza);
        senza += nessuno;
        zeriEUni += nessuno && soloZeriEUni(a);
        delProgramma += rispettaRiporti(risolviColonna(a, b), RiportiColonna::Senza);
    }
    QCOMPARE(senza, 698);
    QCOMPARE(zeriEUni, 85);
    QCOMPARE(delProgramma, 698);
}

void TstSorteggioColonna::schede_data()
{
    righeRicetteValide();
}

// 200 sheets of every recipe: factors of its digits, second factors as the recipe words them, no
// pair twice, one first factor of only 0s and 1s at most, every operation meeting its rule
// (worked out from the digits), its solution right; "misti" with 40 to 60 % without a carry on
// every sheet, each place as likely to take either.
void TstSorteggioColonna::schede()
{
    QFETCH(RicettaColonna, c);
    const FormatoCifre f = formatoCifre(c.cifre);
    constexpr int kSchede = 200;
    std::array<int, kMassimoPerScheda> senzaAlPosto {};
    std::set<int> senzaPerScheda;
    for (std::uint64_t n = 0; n < kSchede; ++n) {
        SorgenteRiproducibile sorgente(0x9e3779b9 * (n + 1));
        const std::vector<OperazioneColonna> ops = generaColonna(sorgente, c);
        QCOMPARE(int(ops.size()), int(c.perScheda));
        std::set<std::pair<int, int>> viste;
        int zeriEUni = 0, senza = 0;
        for (std::size_t k = 0; k < ops.size(); ++k) {
            const OperazioneColonna &o = ops[k];
            const QByteArray nome = nomeDi(o);
            QVERIFY2(cifre(o.a) == f.primo, nome);
            QVERIFY2(secondoAmmesso(o.b, f.secondo, c.zeroNelMoltiplicatore), nome);
            QVERIFY2(viste.insert({o.a, o.b}).second, nome);
            QVERIFY2(rispettaOra(o.a, o.b, c.riporti), nome);
            const SoluzioneColonna s = risolviColonna(o.a, o.b);
            QVERIFY2(controllaSoluzione(s).isEmpty(), nome + ": " + controllaSoluzione(s).toUtf8());
            zeriEUni += soloZeriEUni(o.a);
            if (rispettaOra(o.a, o.b, RiportiColonna::Senza)) {
                ++senza;
                ++senzaAlPosto[k];
            }
        }
        QVERIFY2(zeriEUni <= 1, QByteArray::number(zeriEUni));
        if (c.riporti == RiportiColonna::Misti) {
            QVERIFY2(senza * 5 >= 2 * c.perScheda && senza * 5 <= 3 * c.perScheda,
                     QByteArray::number(senza));
            senzaPerScheda.insert(senza);
        }
    }
    if (c.riporti != RiportiColonna::Misti)
        return;
    // 12 operations: 5, 6 or 7 without a carry, each count drawn; every place takes either kind
    // about half the time (at p = 1/2 over 200 sheets, 0.3..0.7 is beyond five deviations).
    QCOMPARE(senzaPerScheda, (std::set<int> {5, 6, 7}));
    for (int k = 0; k < c.perScheda; ++k)
        QVERIFY2(senzaAlPosto[std::size_t(k)] > 0.3 * kSchede
                     && senzaAlPosto[std::size_t(k)] < 0.7 * kSchede,
                 QByteArray::number(k) + ": " + QByteArray::number(senzaAlPosto[std::size_t(k)]));
}

void TstSorteggioColonna::estrazioneUniforme_data()
{
    QTest::addColumn<RicettaColonna>("c");
    for (const RiportiColonna r :
         {RiportiColonna::Senza, RiportiColonna::Con, RiportiColonna::Misti}) {
        const RicettaColonna uno = colonna(CifreColonna::DuePerUno, r, false, 1);
        const RicettaColonna due = colonna(CifreColonna::DuePerDue, r, false, 1);
        const RicettaColonna zero = colonna(CifreColonna::DuePerDue, r, true, 1);
        QTest::newRow(("2 per 1, " + testoRicettaColonna(uno)).c_str()) << uno;
        QTest::newRow(("2 per 2, " + testoRicettaColonna(due)).c_str()) << due;
        QTest::newRow(("2 per 2, " + testoRicettaColonna(zero)).c_str()) << zero;
    }
    QTest::newRow("2 per 2, somma")
        << colonna(CifreColonna::DuePerDue, RiportiColonna::Somma, false, 1);
    QTest::newRow("3 per 2, misti, zero")
        << colonna(CifreColonna::TrePerDue, RiportiColonna::Misti, true, 1);
}

// Sheets of one operation: every pair of the recipe's shape comes up as often as its rule says,
// none outside it. A pair meeting the rule comes up evenly; "misti" takes a pair without a
// carry half the time, so pairs that carry only in the last digit's product (21 x 5) or only in
// the sum (11 x 99) come up too.
void TstSorteggioColonna::estrazioneUniforme()
{
    QFETCH(RicettaColonna, c);
    std::map<std::pair<int, int>, double> probabilita;
    int senza = 0, con = 0;
    for (const auto &coppia : coppie(c)) {
        senza += rispettaOra(coppia.first, coppia.second, RiportiColonna::Senza);
        con += rispettaOra(coppia.first, coppia.second, RiportiColonna::Con);
    }
    int ammesse = 0;
    for (const auto &coppia : coppie(c))
        ammesse += rispettaOra(coppia.first, coppia.second, c.riporti);
    for (const auto &[a, b] : coppie(c)) {
        double p = 0;
        if (c.riporti == RiportiColonna::Misti)
            p = rispettaOra(a, b, RiportiColonna::Senza) ? 0.5 / senza : 0.5 / con;
        else if (rispettaOra(a, b, c.riporti))
            p = 1.0 / ammesse;
        if (p > 0)
            probabilita[{a, b}] = p;
    }
    std::map<std::pair<int, int>, int> volte;
    const int estrazioni = 300 * int(probabilita.size());
    SorgenteRiproducibile sorgente(777);
    for (int n = 0; n < estrazioni; ++n) {
        const std::vector<OperazioneColonna> ops = generaColonna(sorgente, c);
        QCOMPARE(int(ops.size()), 1);
        QVERIFY2(probabilita.count({ops[0].a, ops[0].b}) == 1, nomeDi(ops[0]));
        ++volte[{ops[0].a, ops[0].b}];
    }
    double chi = 0;
    for (const auto &[coppia, p] : probabilita) {
        const double attesa = p * estrazioni;
        const double scarto = volte[coppia] - attesa;
        chi += scarto * scarto / attesa;
    }
    QVERIFY2(chi < sogliaChiQuadro(int(probabilita.size()) - 1), QByteArray::number(chi));
}

void TstSorteggioColonna::mistiPerNumero_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("minimo");
    QTest::addColumn<int>("massimo");
    // 40 % and 60 % of n, rounded inwards; where no whole number lies between, half of n
    // rounded either way.
    QTest::newRow("1") << 1 << 0 << 1;
    QTest::newRow("2") << 2 << 1 << 1;
    QTest::newRow("3: 1,2..1,8") << 3 << 1 << 2;
    QTest::newRow("4: 1,6..2,4") << 4 << 2 << 2;
    QTest::newRow("5") << 5 << 2 << 3;
    QTest::newRow("7: 2,8..4,2") << 7 << 3 << 4;
    QTest::newRow("9: 3,6..5,4") << 9 << 4 << 5;
    QTest::newRow("10") << 10 << 4 << 6;
    QTest::newRow("12: 4,8..7,2") << 12 << 5 << 7;
}

// Sheets of "misti" of every length hold as many operations without a carry as the bounds
// allow, each bound reached.
void TstSorteggioColonna::mistiPerNumero()
{
    QFETCH(int, n);
    QFETCH(int, minimo);
    QFETCH(int, massimo);
    QCOMPARE(senzaNeiMisti(n).minimo, minimo);
    QCOMPARE(senzaNeiMisti(n).massimo, massimo);
    const RicettaColonna c = colonna(CifreColonna::TrePerDue, RiportiColonna::Misti, false, n);
    std::set<int> viste;
    for (std::uint64_t k = 0; k < 300; ++k) {
        SorgenteRiproducibile sorgente(k * 7919 + 1);
        int senza = 0;
        for (const OperazioneColonna &o : generaColonna(sorgente, c))
            senza += rispettaOra(o.a, o.b, RiportiColonna::Senza);
        viste.insert(senza);
    }
    std::set<int> attese;
    for (int k = minimo; k <= massimo; ++k)
        attese.insert(k);
    QCOMPARE(viste, attese);
}

// Sets of 40 sheets as a class gets them: "senza" 2 per 2 with at most one first factor of 0s
// and 1s a sheet, some leading products of ten or more and at least half the operations
// different; "misti" 3 per 2 with 40 to 60 % carrying; "somma" carrying in the sum only; the
// zero in every second factor. The figures are printed.
void TstSorteggioColonna::serieDiQuaranta()
{
    const auto serie = [](const RicettaColonna &c) {
        return componiSerie(ricettaColonna(c, std::uint64_t(0x2a5f1) << kBitNumeroScheda), 40);
    };

    int zeriEUniMassimi = 0, leadingDieci = 0;
    std::set<std::pair<int, int>> diverse;
    for (const SchedaClasse &s : serie(colonna(CifreColonna::DuePerDue, RiportiColonna::Senza))) {
        int zeriEUni = 0;
        for (const OperazioneColonna &o : s.moltiplicazioni) {
            zeriEUni += soloZeriEUni(o.a);
            for (const int d : cifreDi(o.b))
                leadingDieci += o.a / 10 * d >= 10;
            diverse.insert({o.a, o.b});
        }
        zeriEUniMassimi = std::max(zeriEUniMassimi, zeriEUni);
    }
    qInfo("senza 2 per 2: al più %d primi fattori di 0 e 1 per scheda, %d prodotti della prima "
          "cifra da 10 in su, %zu operazioni diverse su 480",
          zeriEUniMassimi, leadingDieci, diverse.size());
    QVERIFY(zeriEUniMassimi <= 1);
    QVERIFY(leadingDieci >= 1);
    QVERIFY(diverse.size() >= 240);

    int menoCon = 100, piuCon = 0;
    for (const SchedaClasse &s : serie(colonna(CifreColonna::TrePerDue, RiportiColonna::Misti))) {
        int con = 0;
        for (const OperazioneColonna &o : s.moltiplicazioni)
            con += rispettaOra(o.a, o.b, RiportiColonna::Con);
        const int percento = 100 * con / int(s.moltiplicazioni.size());
        menoCon = std::min(menoCon, percento);
        piuCon = std::max(piuCon, percento);
    }
    qInfo("misti 3 per 2: dal %d al %d %% con riporto per scheda", menoCon, piuCon);
    QVERIFY(menoCon >= 40 && piuCon <= 60);

    for (const CifreColonna cifre : {CifreColonna::DuePerDue, CifreColonna::TrePerTre})
        for (const SchedaClasse &s : serie(colonna(cifre, RiportiColonna::Somma)))
            for (const OperazioneColonna &o : s.moltiplicazioni) {
                const Riportati r = riportati(o.a, o.b);
                QVERIFY2(!r.neiParziali && r.nellaSomma, nomeDi(o));
            }

    int conZero = 0;
    for (const CifreColonna cifre : {CifreColonna::DuePerDue, CifreColonna::TrePerTre})
        for (const SchedaClasse &s : serie(colonna(cifre, RiportiColonna::Misti, true)))
            for (const OperazioneColonna &o : s.moltiplicazioni) {
                const std::vector<int> cb = cifreDi(o.b);
                conZero += std::count(cb.begin(), cb.end(), 0) == 1 && cb.back() != 0;
                QVERIFY2(controllaSoluzione(risolviColonna(o.a, o.b)).isEmpty(), nomeDi(o));
            }
    qInfo("zero nel moltiplicatore: %d secondi fattori su 960 con uno 0", conZero);
    QCOMPARE(conZero, 960);
}

void TstSorteggioColonna::motivi_data()
{
    QTest::addColumn<RicettaColonna>("c");
    QTest::addColumn<QString>("motivo");
    for (const CifreColonna cifre :
         {CifreColonna::DuePerUno, CifreColonna::TrePerUno, CifreColonna::QuattroPerUno}) {
        QTest::newRow("somma, una cifra")
            << colonna(cifre, RiportiColonna::Somma) << QString(kMotivoSommaUnaCifra);
        QTest::newRow("zero, una cifra")
            << colonna(cifre, RiportiColonna::Con, true) << QString(kMotivoZeroUnaCifra);
    }
    for (const CifreColonna cifre : {CifreColonna::DuePerDue, CifreColonna::TrePerDue}) {
        QTest::newRow("somma e zero, due cifre")
            << colonna(cifre, RiportiColonna::Somma, true) << QString(kMotivoSommaZeroDueCifre);
        QTest::newRow("somma, due cifre") << colonna(cifre, RiportiColonna::Somma) << QString();
        QTest::newRow("zero, due cifre")
            << colonna(cifre, RiportiColonna::Senza, true) << QString();
    }
    QTest::newRow("somma e zero, tre cifre")
        << colonna(CifreColonna::TrePerTre, RiportiColonna::Somma, true) << QString();
    RicettaColonna virgola = colonna(CifreColonna::DuePerDue, RiportiColonna::Con, true);
    virgola.virgola = VirgolaColonna::InEntrambi;
    QTest::newRow("zero e virgola in entrambi, due cifre")
        << virgola << QString(kMotivoZeroVirgolaDueCifre);
    virgola.cifre = CifreColonna::TrePerTre;
    virgola.riporti = RiportiColonna::Somma;
    QTest::newRow("somma, zero e virgola in entrambi, tre cifre") << virgola << QString();
}

// What cannot go together is refused with its reason, and a code is never made of it.
void TstSorteggioColonna::motivi()
{
    QFETCH(RicettaColonna, c);
    QFETCH(QString, motivo);
    const char *dato = motivoRicettaColonna(c);
    QCOMPARE(dato ? QString::fromUtf8(dato) : QString(), motivo);
    QCOMPARE(ricettaValida(ricettaColonna(c, 0)), motivo.isEmpty());
    if (!motivo.isEmpty())
        return;
    // What can go together is drawn, the comma where asked.
    SorgenteRiproducibile sorgente(99);
    const std::vector<OperazioneColonna> ops = generaColonna(sorgente, c);
    QCOMPARE(int(ops.size()), int(c.perScheda));
    for (const OperazioneColonna &o : ops) {
        QVERIFY2(rispettaOra(o.a, o.b, c.riporti), nomeDi(o));
        QCOMPARE(o.decimaliB > 0, c.virgola == VirgolaColonna::InEntrambi);
    }
}

// Pinned from this program's output, so that later programs keep the draw of today's codes. Its
// first and last operations, worked by hand, carry nothing: 501 x 402 = 1002 + 200400, and
// 700 x 240 = 28000 + 140000.
void TstSorteggioColonna::codiceFissato()
{
    const RicettaScheda r = ricettaColonna(
        colonna(CifreColonna::TrePerTre, RiportiColonna::Senza, true), (11u << 6) + 2);
    QCOMPARE(codiceScheda(r), std::string("HRE0K-HPHVM"));
    const SchedaClasse s = componiScheda(*leggiCodice("hre0k-hphvm"));
    QCOMPARE(s.ricetta, r);
    QCOMPARE(s.numero, 3);
    QCOMPARE(s.moltiplicazioni.front(), (OperazioneColonna {501, 402}));
    QCOMPARE(s.moltiplicazioni.back(), (OperazioneColonna {700, 240}));
}

QTEST_APPLESS_MAIN(TstSorteggioColonna)
#include "tst_sorteggiocolonna.moc"
