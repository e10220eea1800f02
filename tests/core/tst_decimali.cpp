// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal numbers held exactly and written as Italian books write them, the sheets times 10,
// 100 and 1000, and column multiplications with a comma. Every key is checked against fractions
// read back from the printed texts, never against the program's own arithmetic.
#include "CodiceScheda.h"
#include "GeneraColonna.h"
#include "GeneraPerDieci.h"
#include "MoltiplicazioneColonna.h"
#include "NumeroDecimale.h"
#include "SchedaClasse.h"
#include "SorgenteCasuale.h"
#include "TestiOperazione.h"

#include <QTest>

#include <cmath>
#include <numeric>
#include <optional>
#include <set>
#include <string>

using namespace vorteno;

// Q_DECLARE_METATYPE specialises a Qt template, so it stands outside every namespace and names the
// types in full. Without it addColumn and QFETCH could not carry the recipes through a data table.
Q_DECLARE_METATYPE(vorteno::RicettaPerDieci)
Q_DECLARE_METATYPE(vorteno::RicettaColonna)

namespace {

// The thin space takes three bytes in UTF-8, so code that meets it must step by kSottile.size()
// and not by one character.
const std::string kSottile = "\xe2\x80\x89";

// A fraction in lowest terms.
struct Frazione
{
    std::int64_t num = 0;
    std::int64_t den = 1;
    // Divides both terms by their greatest common divisor: 35/10 has 5 and becomes 7/2. A zero
    // numerator gives gcd(0, d) = d, so zero is held as 0/1. The denominator must not be zero.
    static Frazione di(std::int64_t n, std::int64_t d)
    {
        const std::int64_t g = std::gcd(n, d);
        return {n / g, d / g};
    }
    // The two products are formed before the reduction, so they must fit in 64 bits themselves;
    // the few digits of these sheets stay far below that.
    Frazione operator*(const Frazione &f) const { return di(num * f.num, den * f.den); }
    bool operator==(const Frazione &) const = default;
};

// Reads a number as a pupil reads it on the page: digits, at most one comma, thin spaces only
// between groups of three digits of the whole part, and those only when it has five or more
// (with `gruppi`; one digit a square has none).
std::optional<Frazione> leggiItaliano(const std::string &t, bool gruppi = true)
{
    // Two records are kept while scanning: `cifre` takes every digit, for the value, and `intera`
    // takes the whole part with a plain blank for each thin space, for the check of the groups.
    // "12 345,67" with a thin space gives cifre 1234567, den 100 and intera "12 345".
    std::string cifre;
    bool virgola = false;
    std::int64_t den = 1;
    std::string intera;
    for (std::size_t k = 0; k < t.size();) {
        // Tried before the single characters because it spans three bytes. After the comma a thin
        // space is refused, since the decimal places are never grouped.
        if (t.compare(k, kSottile.size(), kSottile) == 0) {
            if (virgola)
                return std::nullopt;
            intera += ' ';
            k += kSottile.size();
            continue;
        }
        const char c = t[k++];
        if (c == ',') {
            // Refuses a second comma and a comma with no digit before it, such as ",5".
            if (virgola || cifre.empty())
                return std::nullopt;
            virgola = true;
        } else if (c >= '0' && c <= '9') {
            cifre += c;
            if (virgola)
                den *= 10;
            else
                intera += c;
        } else {
            return std::nullopt; // a point, a blank or anything else
        }
    }
    // With a comma read and den still 1, no digit followed it: "3," is refused.
    if (cifre.empty() || (virgola && den == 1))
        return std::nullopt;
    // The groups: none below five digits, else threes from the right.
    std::string senza;
    // The digits are stripped of their blanks and grouped afresh, then compared with what was
    // read. One comparison thus catches a missing group, a misplaced one and a doubled space.
    for (const char c : intera)
        if (c != ' ')
            senza += c;
    std::string atteso;
    for (std::size_t k = 0; k < senza.size(); ++k) {
        // A blank goes before digit k when the digits from k to the end are a multiple of three.
        // For 12500, k = 2 leaves 3 digits and gives "12 500". The test k > 0 keeps a six-digit
        // number from starting with a blank.
        if (gruppi && senza.size() >= 5 && k > 0 && (senza.size() - k) % 3 == 0)
            atteso += ' ';
        atteso += senza[k];
    }
    if (atteso != intera)
        return std::nullopt;
    // Leading zeros do no harm: "0,05" has cifre "005", read as 5 over 100 and reduced to 1/20.
    // std::stoll throws if the digits exceed 64 bits.
    return Frazione::di(std::stoll(cifre), den);
}

// Splits "a × b = p" into its three pieces.
std::optional<std::array<std::string, 3>> pezzi(const std::string &t)
{
    // The sign is the two-byte multiplication sign with a blank on each side, not the letter x.
    // The blanks belong to the separator, so the pieces come out without them.
    const std::string per = " \xc3\x97 ";
    const auto x = t.find(per);
    const auto u = t.find(" = ");
    // Both separators must be there, with the equals sign after the multiplication sign; otherwise
    // the lengths computed below would be wrong.
    if (x == std::string::npos || u == std::string::npos || u < x)
        return std::nullopt;
    return std::array<std::string, 3> {t.substr(0, x), t.substr(x + per.size(), u - x - per.size()),
                                       t.substr(u + 3)};
}

bool finisceInZeroDopoLaVirgola(const std::string &t)
{
    // back() is reached only once a comma has been found, so the string is not empty. "9,0" gives
    // true, while "90" gives false because its zero counts.
    return t.find(',') != std::string::npos && t.back() == '0';
}

} // namespace

// Qt Test runs each private slot as a test; a slot with a partner ending in _data runs once for
// every row that partner adds. A failed QVERIFY or QCOMPARE returns from the slot at once, which
// is why the helpers above return an optional and leave the checking to the slots. Q_OBJECT in a
// .cpp file needs the .moc included at the end.
class TestDecimali : public QObject
{
    Q_OBJECT

private slots:
    void scritturaItaliana_data();
    void scritturaItaliana();
    void aritmeticaEsatta();
    void perDieciChiaviEsatte_data();
    void perDieciChiaviEsatte();
    void perDieciSceltePotenzeVuote();
    void leggiPotenze_data();
    void leggiPotenze();
    void perDieciCodici_data();
    void perDieciCodici();
    void colonnaConVirgola_data();
    void colonnaConVirgola();
    void colonnaVirgolaNonPossibile();
};

// A row's value is cifre with the comma `decimali` places from the right, so 35 and 1 stand for
// 3,5. Column names and types must match the QFETCH lines of the test, since they are looked up at
// run time.
void TestDecimali::scritturaItaliana_data()
{
    QTest::addColumn<qint64>("cifre");
    QTest::addColumn<int>("decimali");
    QTest::addColumn<QString>("conGruppi");
    QTest::addColumn<QString>("senzaGruppi");
    const QString s = QString::fromStdString(kSottile);
    QTest::newRow("intero piccolo") << qint64(7) << 0 << "7"
                                    << "7";
    QTest::newRow("quattro cifre restano unite") << qint64(1250) << 0 << "1250"
                                                 << "1250";
    QTest::newRow("cinque cifre") << qint64(12500) << 0 << "12" + s + "500"
                                  << "12500";
    QTest::newRow("sei cifre") << qint64(999000) << 0 << "999" + s + "000"
                               << "999000";
    QTest::newRow("sette cifre") << qint64(1234567) << 0 << "1" + s + "234" + s + "567"
                                 << "1234567";
    QTest::newRow("virgola") << qint64(35) << 1 << "3,5"
                             << "3,5";
    QTest::newRow("zero davanti") << qint64(5) << 2 << "0,05"
                                  << "0,05";
    QTest::newRow("zero e virgola") << qint64(12) << 2 << "0,12"
                                    << "0,12";
    // The number of places is kept as given: 90 with one place is written "9,0" and not shortened
    // to "9".
    QTest::newRow("zero finale scritto") << qint64(90) << 1 << "9,0"
                                         << "9,0";
    QTest::newRow("gruppi della sola parte intera") << qint64(1234567) << 2 << "12" + s + "345,67"
                                                    << "12345,67";
    // There are five digits in all but only four before the comma, so no group is made. It would
    // fail if the grouping counted the decimal places too.
    QTest::newRow("quattro cifre intere e decimali") << qint64(99990) << 1 << "9999,0"
                                                     << "9999,0";
}

void TestDecimali::scritturaItaliana()
{
    QFETCH(qint64, cifre);
    QFETCH(int, decimali);
    QFETCH(QString, conGruppi);
    QFETCH(QString, senzaGruppi);
    const NumeroDecimale n {cifre, decimali};
    QCOMPARE(QString::fromStdString(testoItaliano(n)), conGruppi);
    QCOMPARE(QString::fromStdString(testoItalianoSenzaGruppi(n)), senzaGruppi);
}

void TestDecimali::aritmeticaEsatta()
{
    // Worked by hand: 1,5 x 0,4 = 0,60; 0,1 x 0,2 = 0,02; 99,99 x 1000 = 99990,00.
    QCOMPARE(testoItaliano(per({15, 1}, {4, 1})), std::string("0,60"));
    // The product keeps the places of both factors, 1 + 1 here, so 15 x 4 = 60 is written 0,60;
    // the final zero goes only when senzaZeriFinali is asked for.
    QCOMPARE(testoItaliano(senzaZeriFinali(per({15, 1}, {4, 1}))), std::string("0,6"));
    QCOMPARE(testoItaliano(per({1, 1}, {2, 1})), std::string("0,02"));
    QCOMPARE(testoItaliano(senzaZeriFinali(per({9999, 2}, {1000, 0}))), "99" + kSottile + "990");
    // Equality goes by value and not by fields: 3,5 equals 3,50. The extra parentheses keep the
    // preprocessor from splitting the macro's argument at the commas inside the braces.
    QVERIFY((NumeroDecimale {35, 1} == NumeroDecimale {350, 2}));
    QVERIFY(!(NumeroDecimale {35, 1} == NumeroDecimale {35, 2}));
    // The significant digits leave out the comma and the zeros at either end, so 350, 3,5 and
    // 0,035 all give 35. A zero between other digits stays, as in 305.
    QCOMPARE(cifreSignificative({350, 0}), 35);
    QCOMPARE(cifreSignificative({35, 1}), 35);
    QCOMPARE(cifreSignificative({35, 3}), 35);
    QCOMPARE(cifreSignificative({305, 1}), 305);
    // 0.1 + 0.2 style faults cannot arise: 0,1 x 3 is exactly 0,3.
    QVERIFY((per({1, 1}, {3, 0}) == NumeroDecimale {3, 1}));
}

// Makes 2 x 4 x 3 = 24 rows. In `per`, bit 0 chooses 10, bit 1 chooses 100 and bit 2 chooses 1000,
// so 0b110 asks for 100 and 1000.
void TestDecimali::perDieciChiaviEsatte_data()
{
    QTest::addColumn<RicettaPerDieci>("ricetta");
    QTest::addColumn<int>("calcolo");
    for (const bool decimali : {false, true})
        for (const std::uint8_t per :
             {std::uint8_t(0b111), std::uint8_t(0b001), std::uint8_t(0b100), std::uint8_t(0b110)})
            for (int calcolo = 0; calcolo < 3; ++calcolo) {
                const std::string nome = std::string(decimali ? "decimali" : "interi") + " per "
                    + std::to_string(per) + " calcolo " + std::to_string(calcolo);
                QTest::newRow(nome.c_str()) << RicettaPerDieci {decimali, per} << calcolo;
            }
}

// Generates sheets from 40 fixed seeds, takes the printed texts apart with pezzi(), reads them
// with leggiItaliano() and checks every operation as fractions. The sets of things seen grow over
// all the seeds and are checked only at the end.
void TestDecimali::perDieciChiaviEsatte()
{
    QFETCH(RicettaPerDieci, ricetta);
    QFETCH(int, calcolo);
    std::set<std::int64_t> potenzeScelte;
    for (int k = 0; k < 3; ++k)
        if (ricetta.per & (1u << k))
            potenzeScelte.insert(k == 0 ? 10 : k == 1 ? 100 : 1000);
    // Kinds each computation kind allows: 1 product, 2 first factor, 3 second factor.
    const std::set<int> tipiAmmessi = calcolo == 0 ? std::set<int> {1}
        : calcolo == 1                             ? std::set<int> {2, 3}
                                                   : std::set<int> {1, 2, 3};
    std::set<int> tipiVisti;
    std::set<bool> ordiniVisti;
    std::set<int> decimaliVisti;

    for (std::uint64_t seme = 0; seme < 40; ++seme) {
        // Each seed is fixed, so a failing row fails again in the same way on the next run.
        SorgenteRiproducibile sorgente(seme * 7919 + 13);
        DatiScheda d;
        scriviPerDieci(d, generaPerDieci(sorgente, ricetta, static_cast<std::int16_t>(calcolo)));
        // Exercises and operations are counted from 1 in these tables.
        for (int i = 1; i <= kEsercizi; ++i) {
            // Made anew for each exercise: the same digits may come back in another exercise, but
            // not within one.
            std::set<std::string> cifreNellEsercizio;
            for (int j = 1; j <= kOperazioni; ++j) {
                const std::string &alunni = d.TestoAlunni[i][j];
                const std::string &docenti = d.TestoDocenti[i][j];
                const auto pa = pezzi(alunni), pd = pezzi(docenti);
                QVERIFY2(pa && pd, alunni.c_str());
                // The unknown: "." for the pupils, the number in parentheses for the teachers,
                // in the same place; the rest as in the pupils' text.
                int ignoto = -1;
                std::array<Frazione, 3> v {};
                std::array<std::string, 3> testi;
                for (int k = 0; k < 3; ++k) {
                    std::string t = (*pd)[static_cast<std::size_t>(k)];
                    if ((*pa)[static_cast<std::size_t>(k)] == ".") {
                        // Fails if a second piece is hidden, since `ignoto` would already hold a
                        // position.
                        QCOMPARE(ignoto, -1);
                        ignoto = k;
                        QVERIFY2(t.size() > 2 && t.front() == '(' && t.back() == ')',
                                 docenti.c_str());
                        t = t.substr(1, t.size() - 2);
                    } else {
                        QCOMPARE(t, (*pa)[static_cast<std::size_t>(k)]);
                    }
                    const auto f = leggiItaliano(t);
                    QVERIFY2(f, docenti.c_str());
                    v[static_cast<std::size_t>(k)] = *f;
                    testi[static_cast<std::size_t>(k)] = t;
                    // Only the two factors are held to this rule; the product may be any number
                    // that leggiItaliano() accepts.
                    if (k < 2)
                        QVERIFY2(!finisceInZeroDopoLaVirgola(t), docenti.c_str());
                }
                QVERIFY(ignoto >= 0);
                QVERIFY2(v[0] * v[1] == v[2], docenti.c_str());
                // Turns the position of the unknown into the numbering of tipiAmmessi: position 2,
                // the product, gives 1; positions 0 and 1, the factors, give 2 and 3.
                const int tipo = ignoto == 2 ? 1 : ignoto + 2;
                QVERIFY2(tipiAmmessi.count(tipo) == 1, docenti.c_str());
                tipiVisti.insert(tipo);

                // One factor is a chosen power of ten, the other a number of the range, written
                // with one or two decimal places or none. (10 x 1000 can be read either way.)
                std::optional<std::size_t> numero;
                // Tries each factor as the number, with the other, v[1 - k], as the power. If both
                // fit, as in 10 x 100 with both powers chosen, the later one stays; the digits
                // compared below are "1" either way.
                for (std::size_t k = 0; k < 2; ++k) {
                    const Frazione &potenza = v[1 - k];
                    const std::string &t = testi[k];
                    const auto virgola = t.find(',');
                    // The places are counted on the written text, because the reduced fraction no
                    // longer tells them: 2,5 is held as 5/2.
                    const std::size_t posti
                        = virgola == std::string::npos ? 0 : t.size() - virgola - 1;
                    // The bounds are multiplied across to stay in whole numbers: decimals run from
                    // 0,1 to 99,99, whole numbers from 1 to 999. For 2,5, that is 5/2, the tests
                    // are 50 >= 2 and 500 <= 19998.
                    const bool inGamma = ricetta.decimali
                        ? (posti == 1 || posti == 2) && v[k].num * 10 >= v[k].den
                            && v[k].num * 100 <= 9999 * v[k].den
                        : posti == 0 && v[k].num >= 1 && v[k].num <= 999;
                    if (potenza.den == 1 && potenzeScelte.count(potenza.num) == 1 && inGamma) {
                        numero = k;
                        decimaliVisti.insert(static_cast<int>(posti));
                    }
                }
                QVERIFY2(numero, docenti.c_str());
                ordiniVisti.insert(*numero == 1);
                // The product must not exceed 999999, again compared without dividing.
                QVERIFY(v[2].num <= 999999 * v[2].den);
                // The same digits with the comma moved: at most once an exercise.
                std::string c;
                for (const char ch : testi[*numero])
                    if (ch != ',')
                        c += ch;
                // Removes the zeros at both ends, so 350, 3,5 and 0,35 all become "35" and count
                // as the same digits. The range checked above excludes zero, so some digit is
                // left.
                c.erase(0, c.find_first_not_of('0'));
                c.erase(c.find_last_not_of('0') + 1);
                QVERIFY2(cifreNellEsercizio.insert(c).second, docenti.c_str());
                QVERIFY(alunni.find('.') == alunni.rfind('.'));
            }
        }
    }
    // These checks ask for variety: over the 40 seeds every allowed kind, both orders of the
    // factors and, with decimals, both one and two places must turn up. Lowering the number of
    // seeds could make them fail.
    QCOMPARE(tipiVisti, tipiAmmessi);
    QCOMPARE(ordiniVisti.size(), std::size_t(2));
    if (ricetta.decimali)
        QCOMPARE(decimaliVisti.size(), std::size_t(2));
}

// The choice must hold at least one power and no bit beyond the lowest three. The recipe `r` is
// changed step by step, so each check relies on the fields set before it.
void TestDecimali::perDieciSceltePotenzeVuote()
{
    QCOMPARE(motivoPerDieciNonValida({false, 0}), std::string(kMotivoPerDieciVuoto));
    QVERIFY(motivoPerDieciNonValida({true, 0b101}).empty());
    RicettaScheda r;
    r.versione = kVersionePerDieci;
    r.fonte = FonteScheda::PerDieci;
    r.perDieci.per = 0;
    QVERIFY(!ricettaValida(r));
    r.perDieci.per = 0b1000;
    QVERIFY(!ricettaValida(r));
    r.perDieci.per = 0b010;
    QVERIFY(ricettaValida(r));
    // The powers were valid just above, so this field alone accounts for the refusal.
    r.altaLeggibilita = true; // no high-readability page of these sheets yet
    QVERIFY(!ricettaValida(r));
}

void TestDecimali::leggiPotenze_data()
{
    QTest::addColumn<QString>("testo");
    // The expected mask travels as an int because -1 would not fit in the unsigned byte that the
    // reader returns.
    QTest::addColumn<int>("per"); // -1: refused
    QTest::newRow("tutte") << "10,100,1000" << 0b111;
    // The order of writing does not count: 1000 sets bit 2 and 10 sets bit 0, giving 0b101.
    QTest::newRow("in un altro ordine") << "1000,10" << 0b101;
    QTest::newRow("una") << "100" << 0b010;
    QTest::newRow("spazi") << " 10 , 1000 " << 0b101;
    QTest::newRow("vuota") << "" << -1;
    QTest::newRow("virgola in fondo") << "10," << -1;
    QTest::newRow("due volte") << "10,10" << -1;
    QTest::newRow("non una potenza") << "10,50" << -1;
    QTest::newRow("diecimila") << "10000" << -1;
    QTest::newRow("punto") << "10.100" << -1;
}

void TestDecimali::leggiPotenze()
{
    QFETCH(QString, testo);
    QFETCH(int, per);
    // The namespace is spelled out because inside the class the slot of the same name hides the
    // function.
    const auto letto = vorteno::leggiPotenze(testo.toStdString());
    if (per < 0)
        QVERIFY(!letto);
    else
        QCOMPARE(letto, std::optional<std::uint8_t>(static_cast<std::uint8_t>(per)));
}

void TestDecimali::perDieciCodici_data()
{
    QTest::addColumn<RicettaPerDieci>("ricetta");
    QTest::addColumn<int>("calcolo");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    QTest::newRow("interi, tutti") << RicettaPerDieci {false, 0b111} << 0 << 12 << 10;
    QTest::newRow("decimali, per 100") << RicettaPerDieci {true, 0b010} << 1 << 8 << 5;
    QTest::newRow("decimali, 10 e 1000") << RicettaPerDieci {true, 0b101} << 2 << 4 << 10;
}

void TestDecimali::perDieciCodici()
{
    QFETCH(RicettaPerDieci, ricetta);
    QFETCH(int, calcolo);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    RicettaScheda r;
    r.versione = kVersionePerDieci;
    r.fonte = FonteScheda::PerDieci;
    r.perDieci = ricetta;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.esercizi = static_cast<std::int16_t>(esercizi);
    r.operazioni = static_cast<std::int16_t>(operazioni);
    // Near the top of the range, with every bit of the field set but one, so a code that dropped
    // the high bits of the seed would not give back the same recipe.
    r.seme = (std::uint64_t(1) << kBitSemePerDieci) - 3;
    QVERIFY(ricettaValida(r));
    const std::string codice = codiceScheda(r);
    // The whole recipe must come back, not just the seed, as the optional compares the complete
    // object.
    QCOMPARE(leggiCodice(codice), std::optional(r));
    // The sheet made again from its code alone is the same sheet, item by item.
    const SchedaClasse prima = componiScheda(r, 25);
    // Composed without the second argument given above; the teachers' texts must agree all the
    // same.
    const SchedaClasse seconda = componiScheda(*leggiCodice(codice));
    QCOMPARE(seconda.dati.TestoDocenti, prima.dati.TestoDocenti);
    QCOMPARE(prima.impostazioni.Consegna, std::string(kCalcoli[calcolo].Consegna));
    QCOMPARE(prima.dati.NumEsercizi, r.esercizi);
    QCOMPARE(prima.dati.NumOperazioni, r.operazioni);
}

void TestDecimali::colonnaConVirgola_data()
{
    QTest::addColumn<RicettaColonna>("ricetta");
    // Each of the seven shapes is run without and with carries, which makes 14 rows. A comma in
    // both factors is paired only with shapes whose second factor has two digits or more.
    const struct
    {
        const char *nome;
        CifreColonna cifre;
        VirgolaColonna virgola;
    } casi[] = {
        {"2x1 nel primo", CifreColonna::DuePerUno, VirgolaColonna::NelPrimo},
        {"3x1 nel primo", CifreColonna::TrePerUno, VirgolaColonna::NelPrimo},
        {"4x1 nel primo", CifreColonna::QuattroPerUno, VirgolaColonna::NelPrimo},
        {"2x2 in entrambi", CifreColonna::DuePerDue, VirgolaColonna::InEntrambi},
        {"3x2 in entrambi", CifreColonna::TrePerDue, VirgolaColonna::InEntrambi},
        {"3x3 in entrambi", CifreColonna::TrePerTre, VirgolaColonna::InEntrambi},
        {"3x3 nel primo", CifreColonna::TrePerTre, VirgolaColonna::NelPrimo},
    };
    for (const auto &c : casi)
        for (const RiportiColonna riporti : {RiportiColonna::Senza, RiportiColonna::Con}) {
            RicettaColonna r;
            r.cifre = c.cifre;
            r.riporti = riporti;
            r.virgola = c.virgola;
            r.perScheda = 6;
            r.provaDelNove = true;
            const std::string nome
                = std::string(c.nome) + (riporti == RiportiColonna::Senza ? " senza" : " con");
            QTest::newRow(nome.c_str()) << r;
        }
}

void TestDecimali::colonnaConVirgola()
{
    QFETCH(RicettaColonna, ricetta);
    // The number of digits of the first factor; the shapes not named here all start with three.
    const int cifreA = ricetta.cifre == CifreColonna::DuePerUno ? 2
        : ricetta.cifre == CifreColonna::QuattroPerUno          ? 4
        : ricetta.cifre == CifreColonna::DuePerDue              ? 2
                                                                : 3;
    std::set<int> postiVisti;
    for (std::uint64_t seme = 1; seme <= 30; ++seme) {
        SorgenteRiproducibile sorgente(seme * 104729);
        for (const OperazioneColonna &o : generaColonna(sorgente, ricetta)) {
            const SoluzioneColonna s = risolviColonna(o.a, o.b, o.decimaliA, o.decimaliB);
            // One or two places, one digit at least before the comma, no 0 at the end.
            QVERIFY(o.decimaliA >= 1 && o.decimaliA <= std::min(2, cifreA - 1));
            QVERIFY(o.a % 10 != 0);
            postiVisti.insert(o.decimaliA);
            if (ricetta.virgola == VirgolaColonna::NelPrimo) {
                QCOMPARE(o.decimaliB, 0);
            } else {
                // b >= 10^places leaves a digit before the comma: 25 with one place is 2,5 and
                // passes, while 25 with two places would be 0,25 and fails.
                QVERIFY(o.decimaliB >= 1 && o.decimaliB <= 2 && o.b >= std::pow(10, o.decimaliB));
                QVERIFY(o.b % 10 != 0);
            }
            // The key's result: its digits with the comma at the places of both factors,
            // read as a pupil reads it, is the product of the two factors as fractions.
            const std::string risultato
                = testoItalianoSenzaGruppi({s.risultato, s.decimaliRisultato()});
            // The result is written without groups, so the reader is told to expect none;
            // otherwise a whole part of five digits would be refused.
            const auto f = leggiItaliano(risultato, false);
            QVERIFY2(f, risultato.c_str());
            std::int64_t denA = 1, denB = 1;
            for (int k = 0; k < o.decimaliA; ++k)
                denA *= 10;
            for (int k = 0; k < o.decimaliB; ++k)
                denB *= 10;
            QVERIFY2(*f == Frazione::di(o.a, denA) * Frazione::di(o.b, denB), risultato.c_str());
            QCOMPARE(s.decimaliRisultato(), o.decimaliA + o.decimaliB);
            // The partial products and the check by nines are those of the digits alone.
            const SoluzioneColonna intera = risolviColonna(o.a, o.b);
            for (std::size_t j = 0; j < s.parziali.size(); ++j)
                QCOMPARE(s.parziali[j].valore, intera.parziali[j].valore);
            // The remainder of a product by nine is that of the product of the remainders. With 35
            // x 12 = 420: 8 x 3 = 24 leaves 6, and so does 420. A multiple of nine counts as 0,
            // not 9.
            QCOMPARE(s.noveRisultato(), (o.a % 9) * (o.b % 9) % 9);
            QVERIFY(rispettaRiporti(s, ricetta.riporti));
        }
    }
    // With three digits or more both one and two places must have appeared over the 30 seeds; with
    // two digits only one place is possible.
    QCOMPARE(postiVisti.size(), std::size_t(cifreA >= 3 ? 2 : 1));
}

// A comma in both factors is refused for 3x1, where the second factor has a single digit, and
// accepted for 2x2. The 3x1 shape with the comma in the first factor alone shows that the shape
// itself is not the obstacle.
void TestDecimali::colonnaVirgolaNonPossibile()
{
    RicettaColonna r;
    r.cifre = CifreColonna::TrePerUno;
    r.virgola = VirgolaColonna::InEntrambi;
    QCOMPARE(motivoVirgolaNonValida(r), std::string(kMotivoVirgolaSecondo));
    r.virgola = VirgolaColonna::NelPrimo;
    QVERIFY(motivoVirgolaNonValida(r).empty());
    r.cifre = CifreColonna::DuePerDue;
    r.virgola = VirgolaColonna::InEntrambi;
    QVERIFY(motivoVirgolaNonValida(r).empty());
}

// This main creates no application object, so code tested here must not depend on one or on its
// event loop.
QTEST_APPLESS_MAIN(TestDecimali)
#include "tst_decimali.moc"
