// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceScheda.h"
#include "SchedaClasse.h"

#include <QTest>

#include <initializer_list>
#include <string>
#include <vector>

using namespace vorteno;

Q_DECLARE_METATYPE(vorteno::RicettaScheda)

namespace {

RicettaScheda ricetta(int calcolo, int livello, int esercizi, int operazioni, std::uint64_t seme)
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.livello = static_cast<std::int16_t>(livello);
    r.esercizi = static_cast<std::int16_t>(esercizi);
    r.operazioni = static_cast<std::int16_t>(operazioni);
    r.seme = seme;
    return r;
}

constexpr std::uint64_t kSemeMassimo = (std::uint64_t(1) << kBitSemeLivelloPrima) - 1;

RicettaScheda ricettaColonna(CifreColonna cifre, RiportiColonna riporti, QuadrettiColonna quadretti,
                             bool prova, int perScheda, bool leggibile, bool tavola,
                             std::uint64_t seme)
{
    RicettaScheda r;
    r.versione = kVersioneColonnaPrima; // the first column draw, format version 1
    r.fonte = FonteScheda::Colonna;
    r.colonna.cifre = cifre;
    r.colonna.riporti = riporti;
    r.colonna.quadretti = quadretti;
    r.colonna.provaDelNove = prova;
    r.colonna.perScheda = static_cast<std::int16_t>(perScheda);
    r.altaLeggibilita = leggibile;
    r.tavolaPitagorica = tavola;
    r.seme = seme;
    return r;
}

// The recipes of the fixed codes: every field of every format version takes, somewhere, a value
// that differs from its neighbours', so that two fields swapped or moved change a code.
struct CodiceFissato
{
    const char *nome;
    RicettaScheda ricetta;
    const char *codice;
    const char *prima;  // the sheet's first and last operation, as the teacher's page or the
    const char *ultima; // column page writes them ("a x b")
};

std::vector<CodiceFissato> codiciFissati()
{
    RicettaScheda livello = ricetta(1, 3, 8, 5, 0x1a2b3c4d5);
    livello.senzaRipetizioni = true;
    RicettaScheda livello4 = ricetta(2, 4, 4, 10, (123u << 6) + 5);
    RicettaScheda tabelline = ricetta(0, 1, 12, 10, (1u << 24) + (9u << 6) + 3);
    tabelline.fonte = FonteScheda::Tabelline;
    tabelline.tabelline = 0x2a5;
    tabelline.senzaRipetizioni = true;
    RicettaScheda leggibile = livello;
    leggibile.altaLeggibilita = true;
    RicettaScheda tavolaTabelline = tabelline;
    tavolaTabelline.altaLeggibilita = true;
    tavolaTabelline.tavolaPitagorica = true;
    RicettaScheda tavolaLivello = livello4;
    tavolaLivello.altaLeggibilita = true;
    tavolaLivello.tavolaPitagorica = true;
    using C = CifreColonna;
    using R = RiportiColonna;
    using Q = QuadrettiColonna;
    return {
        {"0, livello 3, fattore, 8 x 5, senza ripetizioni", livello, "B33X1-YFE1C",
         " . x 15 = 75  ( 5)", " . x 14 = 70  ( 5)"},
        {"0, livello 4, a caso, 4 x 10", livello4, "Y5BNN-9E3EJ", " . x 19 = 38  ( 2)",
         " . x 10 = 30  ( 3)"},
        {"0, tabelline, prodotto, 12 x 10", tabelline, "FCFCE-FP31Q", " 8 x  7 =     (56)",
         " 1 x  8 =     ( 8)"},
        {"2, livello 3 ad alta leggibilità", leggibile, "VJN9E-MY1V3", " . x 15 = 75  ( 5)",
         " . x 14 = 70  ( 5)"},
        {"3, tabelline con la tavola", tavolaTabelline, "MD49D-E0ZDX", " 8 x  7 =     (56)",
         " 1 x  8 =     ( 8)"},
        {"3, livello 4 con la tavola", tavolaLivello, "KG9R2-03TG4", " . x 19 = 38  ( 2)",
         " . x 10 = 30  ( 3)"},
        {"1, 3x2 misti 1 cm, prova, 2, leggibile con la tavola",
         ricettaColonna(C::TrePerDue, R::Misti, Q::Dieci, true, 2, true, true, (3000u << 6) + 1),
         "G51PW-DFR6Y", "179 x 56", "320 x 65"},
        {"1, 2x1 con riporto 4 mm, 12",
         ricettaColonna(C::DuePerUno, R::Con, Q::Quattro, false, 12, false, false, 77u << 6),
         "32EBH-2DWG0", "79 x 4", "86 x 3"},
        {"1, 4x1 senza riporto 5 mm, prova, 5, leggibile",
         ricettaColonna(C::QuattroPerUno, R::Senza, Q::Cinque, true, 5, true, false,
                        (1u << 27) + (2u << 6) + 4),
         "0EAHS-HTB1N", "1120 x 2", "2430 x 2"},
        {"1, 3x3 con riporto 1 cm, 1",
         ricettaColonna(C::TrePerTre, R::Con, Q::Dieci, false, 1, false, false, 6), "YTKTB-W2HNQ",
         "689 x 239", "689 x 239"},
        {"1, 2x2 misti 5 mm, 8",
         ricettaColonna(C::DuePerDue, R::Misti, Q::Cinque, false, 8, false, false, (5u << 6) + 9),
         "7M4BB-BYZGF", "52 x 93", "24 x 28"},
        {"1, 3x1 senza riporto 4 mm, 7",
         ricettaColonna(C::TrePerUno, R::Senza, Q::Quattro, false, 7, false, false, 11),
         "TDJ6E-9TQT7", "311 x 3", "220 x 2"},
    };
}

// The recipe's number worked out here from the format's fields, top bit first (their widths as
// the format fixes them), independently of the program's own packing.
std::uint64_t numeroCampoPerCampo(const RicettaScheda &r)
{
    std::uint64_t n = 0;
    const auto campo = [&n](int bit, std::uint64_t valore) { n = (n << bit) | valore; };
    const auto indice = [](std::int16_t v, std::initializer_list<int> ammessi) {
        std::uint64_t k = 0;
        for (const int a : ammessi) {
            if (a == v)
                return k;
            ++k;
        }
        return k;
    };
    if (r.versione == kVersioneColonnaPrima) {
        campo(3, 1);
        campo(3, std::uint64_t(r.colonna.cifre));
        campo(2, std::uint64_t(r.colonna.riporti));
        campo(2, std::uint64_t(r.colonna.quadretti));
        campo(1, r.colonna.provaDelNove);
        campo(4, std::uint64_t(r.colonna.perScheda - 1));
        campo(1, r.altaLeggibilita);
        campo(1, r.tavolaPitagorica);
        campo(28, r.seme);
        return n;
    }
    campo(3, !r.altaLeggibilita ? 0 : r.tavolaPitagorica ? 3 : 2);
    campo(2, std::uint64_t(r.calcolo));
    campo(2, indice(r.esercizi, {4, 8, 12}));
    campo(1, indice(r.operazioni, {5, 10}));
    campo(1, r.senzaRipetizioni);
    campo(1, r.fonte == FonteScheda::Tabelline);
    if (r.fonte == FonteScheda::Tabelline) {
        campo(10, r.tabelline);
        campo(25, r.seme);
    } else {
        campo(2, std::uint64_t(r.livello - 1));
        campo(33, r.seme);
    }
    return n;
}

std::string operazione(const SchedaClasse &s, bool ultima)
{
    if (s.ricetta.fonte == FonteScheda::Colonna) {
        const OperazioneColonna &o = ultima ? s.moltiplicazioni.back() : s.moltiplicazioni.front();
        return std::to_string(o.a) + " x " + std::to_string(o.b);
    }
    return ultima ? s.dati.TestoDocenti[s.ricetta.esercizi][s.ricetta.operazioni]
                  : s.dati.TestoDocenti[1][1];
}

// The same text with its letters in lower case and 0 and 1 written as O and l.
std::string scrittoAMano(std::string codice)
{
    for (char &c : codice) {
        if (c == '0')
            c = 'o';
        else if (c == '1')
            c = 'l';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return codice;
}

} // namespace

class TestCodiceScheda : public QObject
{
    Q_OBJECT

private slots:
    void andataRitorno_data();
    void andataRitorno();
    void testiNonValidi_data();
    void testiNonValidi();
    void ricetteNonValide_data();
    void ricetteNonValide();
    void ogniErrore_data();
    void ogniErrore();
    void ogniScambioDiVicini();
    void codiciVicini();
    void numeroDaiCampi_data();
    void numeroDaiCampi();
    void codiceFissato_data();
    void codiceFissato();
    void codiceMalformato_data();
    void codiceMalformato();
};

void TestCodiceScheda::andataRitorno_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::newRow("prodotto, livello 1, 12 x 10, seme 0") << ricetta(0, 1, 12, 10, 0);
    QTest::newRow("fattore, livello 2, 8 x 5") << ricetta(1, 2, 8, 5, 12345);
    QTest::newRow("causale, livello 3, 4 x 10") << ricetta(2, 3, 4, 10, 987654321);
    QTest::newRow("causale, livello 4, 4 x 5, seme massimo") << ricetta(2, 4, 4, 5, kSemeMassimo);
    QTest::newRow("prodotto, livello 4, scheda 40") << ricetta(0, 4, 12, 10, (77u << 6) + 39);
    RicettaScheda leggibile = ricetta(1, 2, 8, 5, kSemeMassimo);
    leggibile.altaLeggibilita = true;
    QTest::newRow("alta leggibilità, seme massimo") << leggibile;
    leggibile.tavolaPitagorica = true;
    QTest::newRow("alta leggibilità con la tavola") << leggibile;
    RicettaScheda tabelline = ricetta(2, 1, 12, 10, (std::uint64_t(1) << kBitSemeTabelline) - 1);
    tabelline.fonte = FonteScheda::Tabelline;
    tabelline.livello = RicettaScheda().livello;
    tabelline.tabelline = 0x2a5;
    tabelline.senzaRipetizioni = true;
    tabelline.altaLeggibilita = true;
    tabelline.tavolaPitagorica = true;
    QTest::newRow("tabelline in alta leggibilità con la tavola") << tabelline;
    RicettaScheda livello = ricetta(2, 4, 8, 5, (std::uint64_t(1) << kBitSemeLivello) - 1);
    livello.versione = kVersioneLivello;
    livello.senzaPerUno = true;
    livello.senzaRipetizioni = true;
    QTest::newRow("livello senza x 1, senza ripetizioni, seme massimo") << livello;
    livello.senzaPerUno = false;
    livello.altaLeggibilita = true;
    livello.seme = (5u << 6) + 39;
    QTest::newRow("livello con x 1, alta leggibilità") << livello;
    livello.senzaRipetizioni = false;
    livello.senzaPerUno = true;
    livello.tavolaPitagorica = true;
    livello.livello = 1;
    QTest::newRow("livello 1 senza x 1, alta leggibilità con la tavola") << livello;
}

// A code is ten characters of the alphabet with a dash after the fifth, and gives its recipe
// back however a teacher types it.
void TestCodiceScheda::andataRitorno()
{
    QFETCH(RicettaScheda, r);
    QVERIFY(ricettaValida(r));
    const std::string codice = codiceScheda(r);
    QCOMPARE(int(codice.size()), kSimboliCodice + 1);
    QCOMPARE(codice[5], '-');
    for (std::size_t k = 0; k < codice.size(); ++k)
        if (k != 5)
            QVERIFY2(kAlfabetoCodice.find(codice[k]) != std::string_view::npos, codice.c_str());

    QCOMPARE(leggiCodice(codice), std::optional(r));
    QCOMPARE(leggiCodice(scrittoAMano(codice)), std::optional(r));
    std::string senzaTrattino = codice;
    senzaTrattino.erase(5, 1);
    QCOMPARE(leggiCodice(senzaTrattino), std::optional(r));
    QCOMPARE(leggiCodice(
                 std::string(" ").append(codice, 0, 3).append(" ").append(codice, 3).append(" ")),
             std::optional(r));
}

void TestCodiceScheda::testiNonValidi_data()
{
    const std::string buono = codiceScheda(ricetta(1, 2, 8, 5, 12345));
    QTest::addColumn<QString>("testo");
    QTest::newRow("vuoto") << "";
    QTest::newRow("solo il trattino") << "-";
    QTest::newRow("un carattere in meno") << QString::fromStdString(buono.substr(1));
    QTest::newRow("un carattere in più") << QString::fromStdString(buono + "0");
    QTest::newRow("U") << "U" + QString::fromStdString(buono.substr(1));
    QTest::newRow("segno") << "*" + QString::fromStdString(buono.substr(1));
    QTest::newRow("lettera accentata") << "\u00e8" + QString::fromStdString(buono.substr(2));
}

void TestCodiceScheda::testiNonValidi()
{
    QFETCH(QString, testo);
    QCOMPARE(leggiCodice(testo.toStdString()), std::nullopt);
}

void TestCodiceScheda::ricetteNonValide_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::newRow("calcolo 3") << ricetta(3, 1, 12, 10, 0);
    QTest::newRow("livello 0") << ricetta(0, 0, 12, 10, 0);
    QTest::newRow("livello 5") << ricetta(0, 5, 12, 10, 0);
    QTest::newRow("6 esercizi") << ricetta(0, 1, 6, 10, 0);
    QTest::newRow("7 operazioni") << ricetta(0, 1, 12, 7, 0);
    QTest::newRow("seme troppo grande") << ricetta(0, 1, 12, 10, kSemeMassimo + 1);
    RicettaScheda soloTavola = ricetta(0, 1, 12, 10, 0);
    soloTavola.tavolaPitagorica = true;
    QTest::newRow("tavola senza alta leggibilità") << soloTavola;
    // A code's version field tells high readability apart; a recipe's version is its draw's.
    RicettaScheda campo = ricetta(0, 1, 12, 10, 0);
    campo.versione = 2;
    QTest::newRow("versione 2") << campo;
    RicettaScheda futura = ricetta(0, 1, 12, 10, 0);
    futura.versione = kVersioneCorrente + 1;
    QTest::newRow("versione futura") << futura;
    futura.versione = 7;
    QTest::newRow("versione 7") << futura;
    RicettaScheda perUno = ricetta(0, 1, 12, 10, 0);
    perUno.senzaPerUno = true;
    QTest::newRow("senza x 1 nella versione 0") << perUno;
    perUno.versione = kVersioneLivello;
    perUno.fonte = FonteScheda::Tabelline;
    perUno.tabelline = 0x4;
    QTest::newRow("tabelline nella versione dei livelli") << perUno;
    RicettaScheda livello = ricetta(0, 1, 12, 10, std::uint64_t(1) << kBitSemeLivello);
    livello.versione = kVersioneLivello;
    QTest::newRow("livello, seme troppo grande") << livello;
    livello.seme = 0;
    livello.tavolaPitagorica = true;
    QTest::newRow("livello, tavola senza alta leggibilità") << livello;
    livello.tavolaPitagorica = false;
    livello.livello = 5;
    QTest::newRow("livello 5 nella versione dei livelli") << livello;
}

void TestCodiceScheda::ricetteNonValide()
{
    QFETCH(RicettaScheda, r);
    QVERIFY(!ricettaValida(r));
}

void TestCodiceScheda::ogniErrore_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::newRow("seme 0") << ricetta(0, 1, 12, 10, 0);
    QTest::newRow("seme massimo") << ricetta(2, 4, 4, 5, kSemeMassimo);
    QTest::newRow("qualsiasi") << ricetta(1, 3, 8, 10, 0x1234567);
}

// Every character of a code replaced by every other character of the alphabet: never a code.
void TestCodiceScheda::ogniErrore()
{
    QFETCH(RicettaScheda, r);
    const std::string codice = codiceScheda(r);
    for (std::size_t k = 0; k < codice.size(); ++k) {
        if (codice[k] == '-')
            continue;
        for (const char c : kAlfabetoCodice) {
            if (c == codice[k])
                continue;
            std::string sbagliato = codice;
            sbagliato[k] = c;
            QVERIFY2(!leggiCodice(sbagliato), sbagliato.c_str());
        }
    }
    // And every swap of neighbouring characters, across the dash too.
    std::string simboli = codice;
    simboli.erase(5, 1);
    for (std::size_t k = 0; k + 1 < simboli.size(); ++k) {
        if (simboli[k] == simboli[k + 1])
            continue;
        std::string scambiato = simboli;
        std::swap(scambiato[k], scambiato[k + 1]);
        QVERIFY2(!leggiCodice(scambiato), scambiato.c_str());
    }
}

// The check is linear, so what a swap does to it depends only on the two characters and their
// place: every pair of different characters at every pair of neighbouring places, the check
// character's included, is caught.
void TestCodiceScheda::ogniScambioDiVicini()
{
    for (std::size_t k = 0; k + 1 < kSimboliCodice; ++k) {
        for (const char a : kAlfabetoCodice) {
            for (const char b : kAlfabetoCodice) {
                std::string nove(kSimboliCodice - 1, '7');
                nove[k] = a;
                if (k + 1 < nove.size())
                    nove[k + 1] = b;
                else
                    nove[0] = b; // the check character is the neighbour: vary it through another
                std::string codice = nove + carattereControllo(nove);
                QVERIFY(controlloGiusto(codice));
                if (codice[k] == codice[k + 1])
                    continue;
                std::swap(codice[k], codice[k + 1]);
                QVERIFY2(!controlloGiusto(codice), codice.c_str());
            }
        }
    }
}

// The sheets of one set, whose seeds differ in their last bits only, get codes that differ in
// most of their characters, so that two pupils' codes are not told apart by one letter.
void TestCodiceScheda::codiciVicini()
{
    const std::string primo = codiceScheda(ricetta(0, 1, 12, 10, 640));
    const std::string secondo = codiceScheda(ricetta(0, 1, 12, 10, 641));
    int diversi = 0;
    for (std::size_t k = 0; k < primo.size(); ++k)
        diversi += primo[k] != secondo[k];
    QVERIFY2(diversi >= 5, (primo + " " + secondo).c_str());
}

void TestCodiceScheda::numeroDaiCampi_data()
{
    QTest::addColumn<RicettaScheda>("r");
    for (const CodiceFissato &f : codiciFissati())
        QTest::newRow(f.nome) << f.ricetta;
}

// Every field where the format puts it. Two worked out by hand besides, bit by bit:
//   column, 3x2 (4), "misti" (2), 1 cm (0), check by nines, 2 a sheet, readable with the table,
//   seed 3000 * 64 + 1: 001 100 10 00 1 0001 1 1, then 28 bits 0x002EE01 = 0x6447002EE01;
//   level 3, factor (1), 8 (index 1) x 5 (index 0), no repeats, level source, seed 0x1A2B3C4D5
//   (33 bits): 000 01 01 0 1 0 10, then 33 bits = 0x155A2B3C4D5.
void TestCodiceScheda::numeroDaiCampi()
{
    QFETCH(RicettaScheda, r);
    QVERIFY(ricettaValida(r));
    QCOMPARE(numeroRicetta(r), numeroCampoPerCampo(r));
    if (QTest::currentDataTag() == QByteArray(codiciFissati()[6].nome))
        QCOMPARE(numeroRicetta(r), std::uint64_t(0x6447002EE01));
    if (QTest::currentDataTag() == QByteArray(codiciFissati()[0].nome))
        QCOMPARE(numeroRicetta(r), std::uint64_t(0x155A2B3C4D5));
}

void TestCodiceScheda::codiceFissato_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::addColumn<QString>("codice");
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("ultima");
    for (const CodiceFissato &f : codiciFissati())
        QTest::newRow(f.nome) << f.ricetta << f.codice << f.prima << f.ultima;
}

// Codes keep their sheets in every later program. These codes and operations were written by
// the program itself when they were fixed (the numbers under them are worked out above): a
// change here is a change of what codes already handed out mean.
void TestCodiceScheda::codiceFissato()
{
    QFETCH(RicettaScheda, r);
    QFETCH(QString, codice);
    QFETCH(QString, prima);
    QFETCH(QString, ultima);
    QCOMPARE(QString::fromStdString(codiceScheda(r)), codice);
    QCOMPARE(leggiCodice(codice.toStdString()), std::optional(r));
    const SchedaClasse s = componiScheda(*leggiCodice(codice.toLower().toStdString()));
    QCOMPARE(QString::fromStdString(operazione(s, false)), prima);
    QCOMPARE(QString::fromStdString(operazione(s, true)), ultima);
}

void TestCodiceScheda::codiceMalformato_data()
{
    QTest::addColumn<RicettaScheda>("r");
    QTest::addColumn<bool>("versioneNuova");
    // Fields out of their ranges, packed as they are: the check character is right, the code
    // is no sheet's. (codiceScheda packs what it is given.)
    RicettaScheda livello = ricetta(0, 1, 12, 10, 77);
    livello.calcolo = 3; // of kinds 0..2
    QTest::newRow("versione 0, calcolo 3") << livello << false;
    RicettaScheda leggibile = livello;
    leggibile.altaLeggibilita = true;
    QTest::newRow("versione 2, calcolo 3") << leggibile << false;
    leggibile.tavolaPitagorica = true;
    QTest::newRow("versione 3, calcolo 3") << leggibile << false;
    RicettaScheda colonna = ricettaColonna(CifreColonna(7), RiportiColonna::Con,
                                           QuadrettiColonna::Cinque, false, 4, false, false, 5);
    QTest::newRow("versione 1, cifre 7") << colonna << false;
    colonna = ricettaColonna(CifreColonna::DuePerUno, RiportiColonna(3), QuadrettiColonna::Cinque,
                             false, 4, false, false, 5);
    QTest::newRow("versione 1, riporti 3") << colonna << false;
    // The last version field the format has room for, which no program reads yet.
    RicettaScheda futura;
    futura.versione = 7;
    QTest::newRow("versione 7") << futura << true;
}

// A well-formed code that is no sheet's is a typing mistake, unless its version is one this
// program does not know: then a later program wrote it.
void TestCodiceScheda::codiceMalformato()
{
    QFETCH(RicettaScheda, r);
    QFETCH(bool, versioneNuova);
    QVERIFY(!ricettaValida(r));
    const std::string codice = codiceScheda(r);
    std::string simboli = codice;
    simboli.erase(5, 1);
    QVERIFY(controlloGiusto(simboli));
    QCOMPARE(leggiCodice(codice), std::nullopt);
    QCOMPARE(
        std::string(messaggioCodiceNonLetto(codice)),
        std::string(versioneNuova ? kMessaggioCodiceVersioneNuova : kMessaggioCodiceNonValido));
}

QTEST_APPLESS_MAIN(TestCodiceScheda)
#include "tst_codicescheda.moc"
