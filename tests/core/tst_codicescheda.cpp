// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodiceScheda.h"

#include <QTest>

#include <string>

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

QTEST_APPLESS_MAIN(TestCodiceScheda)
#include "tst_codicescheda.moc"
