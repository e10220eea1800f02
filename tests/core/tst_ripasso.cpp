// SPDX-License-Identifier: GPL-3.0-or-later
#include "AiutiRipasso.h"
#include "CodiceRipasso.h"
#include "CodiceScheda.h"
#include "RiepilogoClasse.h"
#include "Risultati.h"
#include "SchedaClasse.h"
#include "SchedaRipasso.h"

#include <QTest>

#include <map>
#include <random>

using namespace vorteno;
using namespace vorteno::prova;

Q_DECLARE_METATYPE(vorteno::RicettaRipasso)

namespace {

RicettaScheda livello(int calcolo, int n, int esercizi = 12, int operazioni = 10,
                      std::uint64_t seme = 0)
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.livello = static_cast<std::int16_t>(n);
    r.esercizi = static_cast<std::int16_t>(esercizi);
    r.operazioni = static_cast<std::int16_t>(operazioni);
    r.seme = seme;
    return r;
}

RicettaScheda tabelline(int calcolo, std::initializer_list<int> elenco, int esercizi = 12,
                        int operazioni = 10, std::uint64_t seme = 0)
{
    RicettaScheda r = livello(calcolo, 1, esercizi, operazioni, seme);
    r.fonte = FonteScheda::Tabelline;
    r.tabelline = tabelle(elenco);
    r.senzaRipetizioni = true;
    return r;
}

Fatto fatto(int a, int b)
{
    return {static_cast<int8_t>(std::min(a, b)), static_cast<int8_t>(std::max(a, b))};
}

RicettaRipasso ripasso(const RicettaScheda &base, std::vector<Fatto> sbagliati, int giro = 0)
{
    return {base, std::move(sbagliati), static_cast<std::uint8_t>(giro)};
}

std::string senzaTrattini(std::string codice)
{
    std::erase(codice, '-');
    return codice;
}

// What a review sheet must be, worked out from the page itself: its recipe's page; every missed
// fact at least twice; any two items of missed facts at least four places apart (three items or
// more between them) in the order the pupil works; three items of known facts or more for each
// item of a missed one, each a fact the recipe draws; without repeats, no known fact twice in an
// exercise when the deck leaves enough of them. Returns known / missed items (0 without missed).
double controllaRipasso(const SchedaClasse &s, const RicettaScheda &base,
                        const std::set<Coppia> &sbagliati)
{
    if (s.ricetta != base)
        return -1;
    const auto ordine = ordineDiLavoro(base);
    const std::set<Coppia> mazzo = fattiDellaRicetta(base);
    std::map<Coppia, int> volte;
    std::vector<int> posti;
    int conosciute = 0;
    std::map<int, std::multiset<Coppia>> perEsercizio;
    for (std::size_t k = 0; k < ordine.size(); ++k) {
        const VoceLetta v = voceLetta(s.dati, ordine[k]);
        if (v.p != v.a * v.b || !tipoDelCalcolo(base.calcolo, v.tipo) || !mazzo.contains(v.fatto))
            return -1;
        if (sbagliati.contains(v.fatto)) {
            ++volte[v.fatto];
            posti.push_back(static_cast<int>(k));
        } else {
            ++conosciute;
            perEsercizio[ordine[k].first].insert(v.fatto);
        }
    }
    for (const Coppia &f : sbagliati)
        if (volte[f] < 2)
            return -1;
    for (std::size_t k = 1; k < posti.size(); ++k)
        if (posti[k] - posti[k - 1] < 4)
            return -1;
    const int perRiga = base.altaLeggibilita ? 5 : base.operazioni;
    if (base.senzaRipetizioni && int(mazzo.size() - sbagliati.size()) >= perRiga)
        for (const auto &[esercizio, fatti] : perEsercizio)
            for (const Coppia &f : fatti)
                if (fatti.count(f) > 1)
                    return -1;
    if (posti.empty())
        return 0;
    if (conosciute < 3 * int(posti.size()))
        return -1;
    return double(conosciute) / double(posti.size());
}

// A random recipe of a level or of tables, of any counts and layout.
RicettaScheda ricettaCasuale(std::mt19937 &caso)
{
    auto tra = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(caso); };
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(tra(0, 2));
    if (tra(0, 1)) {
        r.fonte = FonteScheda::Tabelline;
        r.tabelline = static_cast<std::uint16_t>(tra(1, 1023));
        r.senzaRipetizioni = tra(0, 3) > 0;
    } else {
        r.livello = static_cast<std::int16_t>(tra(1, 4));
        r.senzaRipetizioni = tra(0, 1) > 0;
        // The class sets' level draw of today, with or without the facts of a factor 1.
        if (tra(0, 1)) {
            r.versione = kVersioneLivello;
            r.senzaPerUno = tra(0, 1) > 0;
        }
    }
    r.esercizi = static_cast<std::int16_t>(4 * tra(1, 3));
    r.operazioni = static_cast<std::int16_t>(5 * tra(1, 2));
    const int blocchi = 1 << (bitSeme(r.fonte) - kBitNumeroScheda);
    r.seme = static_cast<std::uint64_t>(tra(0, blocchi - 1)) << kBitNumeroScheda;
    return r;
}

// A fact as a teacher may write it.
std::string scritto(const Coppia &f, std::mt19937 &caso)
{
    const bool girato = caso() % 2;
    const int a = girato ? f.second : f.first, b = girato ? f.first : f.second;
    static const char *const kSegni[] = {"x", "X", " x ", "\u00d7", " \u00d7 ", "*"};
    return std::to_string(a) + kSegni[caso() % 6] + std::to_string(b);
}

// A code as a teacher may type it: any case, with or without its dashes, blanks around.
std::string battuto(const std::string &codice, std::mt19937 &caso)
{
    std::string testo = caso() % 2 ? codice : senzaTrattini(codice);
    if (caso() % 2)
        for (char &c : testo)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return (caso() % 2 ? "  " : "") + testo + (caso() % 2 ? " " : "");
}

} // namespace

class TestRipasso : public QObject
{
    Q_OBJECT

private slots:
    void codiceAndataRitorno_data();
    void codiceAndataRitorno();
    void codiceFattoAMano();
    void codiceOgniErrore();
    void codiceDiAltraForma_data();
    void codiceDiAltraForma();
    void ripassiCasuali();
    void treSchede();
    void schedaNuova();
    void codiciFissati();
};

void TestRipasso::codiceAndataRitorno_data()
{
    QTest::addColumn<RicettaRipasso>("r");
    QTest::newRow("livello 1, un fatto") << ripasso(livello(0, 1, 12, 10, 5), {fatto(2, 3)});
    QTest::newRow("livello 4, fattori 0 e 19")
        << ripasso(livello(2, 4, 12, 10, (std::uint64_t(1) << kBitSemeLivello) - 1),
                   {fatto(1, 19), fatto(5, 19)});
    QTest::newRow("tabelline, 15 fatti, giro 3")
        << ripasso(tabelline(1, {6, 7, 8, 9}, 12, 10, 77),
                   {fatto(6, 6), fatto(6, 7), fatto(6, 8), fatto(6, 9), fatto(6, 10), fatto(7, 7),
                    fatto(7, 8), fatto(7, 9), fatto(7, 10), fatto(8, 8), fatto(8, 9), fatto(8, 10),
                    fatto(9, 9), fatto(9, 10), fatto(1, 6)},
                   3);
    QTest::newRow("tabellina del 10, 10 x 10") << ripasso(tabelline(0, {10}), {fatto(10, 10)});
    QTest::newRow("4 x 5, due fatti")
        << ripasso(livello(1, 2, 4, 5, 9), {fatto(5, 6), fatto(4, 9)});
    RicettaScheda adattata = tabelline(2, {3, 4}, 8, 10, 3);
    adattata.altaLeggibilita = true;
    adattata.tavolaPitagorica = true;
    QTest::newRow("alta leggibilità") << ripasso(adattata, {fatto(3, 4), fatto(4, 4)}, 1);
    QTest::newRow("nessun fatto: scheda nuova") << ripasso(livello(0, 3), {});
}

// A review code gives back its recipe, read as codes are read; it is longer than ten
// characters, starts with its base sheet's code and has a dash after every five characters.
void TestRipasso::codiceAndataRitorno()
{
    QFETCH(RicettaRipasso, r);
    std::sort(r.sbagliati.begin(), r.sbagliati.end(), [](Fatto x, Fatto y) {
        return std::pair(x.minore, x.maggiore) < std::pair(y.minore, y.maggiore);
    });
    QCOMPARE(motivoSenzaRipasso(r), std::string());
    const std::string codice = codiceRipasso(r);
    QVERIFY(codice.size() > 11);
    QVERIFY(codice.starts_with(codiceScheda(r.base) + "-"));
    for (std::size_t k = 0; k < codice.size(); ++k)
        QCOMPARE(codice[k] == '-', k % 6 == 5);
    QCOMPARE(leggiCodiceRipasso(codice), std::optional(r));
    std::string aMano = senzaTrattini(codice);
    for (char &c : aMano)
        c = c == '0' ? 'o' : c == '1' ? 'l' : static_cast<char>(std::tolower(c));
    aMano.insert(4, " ");
    QCOMPARE(leggiCodiceRipasso(" " + aMano + "\t"), std::optional(r));
    // Not a set's sheet's code, and the review sheet it makes is the same again.
    QVERIFY(!leggiCodice(codice));
    const auto scheda = schedaDelCodice(aMano);
    QVERIFY(scheda);
    QCOMPARE(scheda->codice, codice);
    QVERIFY(scheda->dati.TestoDocenti == componiRipasso(r).dati.TestoDocenti);
}

// Level 1's first sheet ("S45SM-B31AN", product, 12 x 10) with 2 x 3 missed: format 00, round 00,
// one fact 0001, 2 x 3 the 41st pair of 0..19 (20 with 0, 19 with 1, then 2 x 2, 2 x 3: place
// 40 = 00101000): 00000 00100 10100 0(0000) = "0", "4", "M", "0", then the check.
void TestRipasso::codiceFattoAMano()
{
    const auto base = leggiCodice("S45SM-B31AN");
    QVERIFY(base);
    const std::string codice = codiceRipasso(ripasso(*base, {fatto(2, 3)}));
    QCOMPARE(codice.substr(0, 16), std::string("S45SM-B31AN-04M0"));
    QCOMPARE(codice.size(), std::size_t(17));
    QVERIFY(controlloGiustoDi(senzaTrattini(codice)));
}

// Any one wrong character and any swap of neighbours make a review code invalid, and never a
// set's sheet's code either.
void TestRipasso::codiceOgniErrore()
{
    const RicettaRipasso r
        = ripasso(tabelline(2, {2, 3, 7}, 12, 10, 64 * 5), {fatto(3, 7), fatto(7, 8), fatto(2, 9)});
    const std::string simboli = senzaTrattini(codiceRipasso(r));
    for (std::size_t k = 0; k < simboli.size(); ++k) {
        for (const char c : kAlfabetoCodice) {
            if (c == simboli[k])
                continue;
            std::string errato = simboli;
            errato[k] = c;
            QVERIFY2(!leggiCodiceRipasso(errato), errato.c_str());
            QVERIFY(!schedaDelCodice(errato));
        }
        if (k + 1 < simboli.size() && simboli[k] != simboli[k + 1]) {
            std::string scambiato = simboli;
            std::swap(scambiato[k], scambiato[k + 1]);
            QVERIFY2(!leggiCodiceRipasso(scambiato), scambiato.c_str());
        }
    }
}

void TestRipasso::codiceDiAltraForma_data()
{
    const RicettaRipasso r = ripasso(livello(0, 2, 8, 10, 64 * 9), {fatto(5, 7)});
    const std::string buono = senzaTrattini(codiceRipasso(r));
    // The same fields with a check made right again: what a later program or a slip could write.
    auto conControllo = [](std::string corpo) {
        return QString::fromStdString(corpo + carattereControlloDi(corpo));
    };
    const std::string corpo = buono.substr(0, buono.size() - 1);
    QTest::addColumn<QString>("codice");
    QTest::addColumn<bool>("versioneNuova");
    QTest::newRow("un carattere in meno") << QString::fromStdString(buono.substr(1)) << false;
    QTest::newRow("l'ultimo in meno") << QString::fromStdString(corpo) << false;
    QTest::newRow("un carattere in più, controllo giusto") << conControllo(corpo + "0") << false;
    QTest::newRow("il codice della scheda e il controllo")
        << conControllo(buono.substr(0, 10)) << false;
    // 8 bits of the header and 8 of 5 x 7 (place 82) make 16: the 4 padding bits set.
    std::string riempito = corpo;
    riempito.back() = kAlfabetoCodice[(kAlfabetoCodice.find(riempito.back()) & 0x10) | 1];
    QTest::newRow("riempimento non nullo") << conControllo(riempito) << false;
    std::string formato = corpo;
    formato[10] = kAlfabetoCodice[kAlfabetoCodice.find(formato[10]) | 0x10];
    QTest::newRow("formato futuro") << conControllo(formato) << true;
    // 5 x 7 is not among level 2's products (30..60): a recipe no sheet of it could need.
    const std::string altroLivello
        = senzaTrattini(codiceRipasso(ripasso(livello(0, 1, 8, 10, 64 * 9), {fatto(5, 5)})));
    QTest::newRow("fatto fuori dal livello")
        << conControllo(buono.substr(0, 10) + altroLivello.substr(10, altroLivello.size() - 11))
        << false;
}

// Texts of a review code's length that are not a review code this program made are refused;
// a well-formed one of a later format is told so.
void TestRipasso::codiceDiAltraForma()
{
    QFETCH(QString, codice);
    QFETCH(bool, versioneNuova);
    QVERIFY(!leggiCodiceRipasso(codice.toStdString()));
    QVERIFY(!schedaDelCodice(codice.toStdString()));
    QCOMPARE(
        std::string(messaggioCodiceQualsiasi(codice.toStdString())),
        std::string(versioneNuova ? kMessaggioCodiceVersioneNuova : kMessaggioCodiceNonValido));
}

// Over 200 random class sets and results files, typed in every accepted way: every line is read
// as written, and every review sheet keeps its rules; its code makes it again.
void TestRipasso::ripassiCasuali()
{
    unsigned semeProva = std::random_device {}();
    if (const QByteArray dato = qgetenv("VORTENO_SEME_RIPASSO"); !dato.isEmpty())
        semeProva = dato.toUInt();
    qInfo("seme: %u (VORTENO_SEME_RIPASSO=%u per ripetere)", semeProva, semeProva);
    std::mt19937 caso(semeProva);
    double rapportoMinimo = 1e9;
    int ripassi = 0, nuove = 0;
    for (int file = 0; file < 200; ++file) {
        const RicettaScheda base = ricettaCasuale(caso);
        ImpaginazioneSerie impaginazione;
        for (int k = 0; k < 6; ++k)
            impaginazione.altaLeggibilita.set(static_cast<std::size_t>(k), caso() % 5 == 0);
        impaginazione.tavolaPitagorica = caso() % 2;
        const int copie = 1 + static_cast<int>(caso() % 6);
        const std::vector<SchedaClasse> serie = componiSerie(base, copie, impaginazione);

        std::string testo = "# risultati\n";
        std::vector<std::pair<const SchedaClasse *, std::set<Coppia>>> attesi;
        for (const SchedaClasse &s : serie) {
            if (caso() % 5 == 0)
                continue; // a pupil absent that day
            const auto fatti = fattiDellaPagina(s.dati, s.ricetta);
            const int voci = static_cast<int>(ordineDiLavoro(s.ricetta).size());
            const int mazzo = static_cast<int>(fattiDellaRicetta(s.ricetta).size());
            // Each twice among three known each: voci / 8; and some fact of the deck known.
            const int massimo = std::min({voci / 8, static_cast<int>(fatti.size()), mazzo - 1});
            const int quanti = caso() % 4 == 0 ? 0 : static_cast<int>(caso() % (massimo + 1));
            std::vector<Coppia> scelti = fatti;
            std::shuffle(scelti.begin(), scelti.end(), caso);
            scelti.resize(static_cast<std::size_t>(quanti));
            std::string riga = battuto(s.codice, caso) + ":";
            if (scelti.empty() && caso() % 2)
                riga += caso() % 2 ? " tutte giuste" : " Tutte  Giuste ";
            for (std::size_t k = 0; k < scelti.size(); ++k)
                riga += std::string(k == 0           ? " "
                                        : caso() % 2 ? ", "
                                        : caso() % 2 ? " "
                                                     : ",")
                    + scritto(scelti[k], caso);
            if (caso() % 3 == 0)
                riga += "  # corretta";
            testo += riga + (caso() % 2 ? "\n" : "\r\n");
            if (caso() % 4 == 0)
                testo += "\n";
            attesi.emplace_back(&s, std::set<Coppia>(scelti.begin(), scelti.end()));
        }
        if (attesi.empty())
            continue;
        const LetturaRisultati lettura = leggiRisultati(testo);
        if (!lettura.errori.empty())
            QFAIL(qPrintable(QString::fromStdString(testo + testoErrore(lettura.errori.front()))));
        QCOMPARE(lettura.righe.size(), attesi.size());
        for (std::size_t k = 0; k < attesi.size(); ++k) {
            const auto &[scheda, sbagliati] = attesi[k];
            const RigaRisultati &riga = lettura.righe[k];
            QCOMPARE(riga.codice, scheda->codice);
            std::set<Coppia> letti;
            for (const Fatto &f : riga.sbagliati)
                letti.insert({f.minore, f.maggiore});
            QCOMPARE(letti, sbagliati);
            QCOMPARE(int(riga.sbagliati.size()), int(sbagliati.size()));

            const SchedaClasse r = componiRipasso(ripassoDellaRiga(riga));
            const double rapporto = controllaRipasso(r, scheda->ricetta, sbagliati);
            QVERIFY2(rapporto >= 0, qPrintable(QString::fromStdString(testo + r.codice)));
            if (!sbagliati.empty()) {
                rapportoMinimo = std::min(rapportoMinimo, rapporto);
                ++ripassi;
            } else {
                ++nuove;
                QVERIFY(fattiDellaPagina(r.dati, r.ricetta)
                            != fattiDellaPagina(scheda->dati, scheda->ricetta)
                        || r.dati.TestoAlunni != scheda->dati.TestoAlunni);
            }
            QVERIFY(r.codice.starts_with(scheda->codice + "-"));
            const auto di_nuovo = schedaDelCodice(r.codice);
            QVERIFY(di_nuovo);
            QVERIFY(di_nuovo->dati.TestoDocenti == r.dati.TestoDocenti);
            QVERIFY(di_nuovo->dati.TestoAlunni == r.dati.TestoAlunni);
        }
    }
    qInfo("%d ripassi, %d schede nuove; conosciute per sbagliata, al minimo: %.2f", ripassi, nuove,
          rapportoMinimo);
    QVERIFY(ripassi > 100);
}

// A set of three sheets; the results name two facts of sheet 1 and one of sheet 2, and sheet 3
// was all right. Sheet 1's review holds each of its facts twice or more, three items apart or
// more; its code makes it again; the summary puts the fact missed twice first.
void TestRipasso::treSchede()
{
    RicettaScheda base = tabelline(0, {6, 7, 8, 9});
    base.seme = 64 * 321;
    const auto serie = componiSerie(base, 3);
    const auto fatti1 = fattiDellaPagina(serie[0].dati, serie[0].ricetta);
    const auto fatti2 = fattiDellaPagina(serie[1].dati, serie[1].ricetta);
    // Two facts of sheet 1, the second of them also on sheet 2.
    const auto comune = std::find_if(fatti1.begin(), fatti1.end(), [&](const Coppia &f) {
        return std::find(fatti2.begin(), fatti2.end(), f) != fatti2.end();
    });
    QVERIFY(comune != fatti1.end());
    const Coppia secondo = *comune;
    const Coppia primo = fatti1[comune == fatti1.begin() ? 1 : 0];
    auto per = [](const Coppia &f, bool girato) {
        return girato ? std::to_string(f.second) + "x" + std::to_string(f.first)
                      : std::to_string(f.first) + " \u00d7 " + std::to_string(f.second);
    };
    const std::string testo = serie[0].codice + ": " + per(primo, true) + ", " + per(secondo, false)
        + "\n" + serie[1].codice + ": " + per(secondo, true) + "\n" + serie[2].codice
        + ": tutte giuste\n";
    const LetturaRisultati lettura = leggiRisultati(testo);
    QVERIFY(lettura.errori.empty());
    QCOMPARE(lettura.righe.size(), std::size_t(3));

    const SchedaClasse r1 = componiRipasso(ripassoDellaRiga(lettura.righe[0]));
    QVERIFY(controllaRipasso(r1, serie[0].ricetta, {primo, secondo}) >= 3);
    QCOMPARE(rigaCodice(r1), "Ripasso della scheda 1, codice " + r1.codice);
    QCOMPARE(rigaSoluzioni(r1), "Soluzioni del ripasso della scheda 1, codice " + r1.codice);
    QVERIFY(schedaDelCodice(r1.codice)->dati.TestoAlunni == r1.dati.TestoAlunni);

    const RiepilogoClasse riepilogo = riepilogoClasse(lettura.righe);
    QCOMPARE(riepilogo.alunni, 3);
    QCOMPARE(riepilogo.schede.size(), std::size_t(3));
    QCOMPARE(riepilogo.schede[0].chi, std::string("Scheda 1"));
    QCOMPARE(riepilogo.schede[0].sbagliati, 2);
    QCOMPARE(riepilogo.schede[1].sbagliati, 1);
    QCOMPARE(riepilogo.schede[2].sbagliati, 0);
    QCOMPARE(riepilogo.fatti.size(), std::size_t(2));
    QCOMPARE(Coppia(riepilogo.fatti[0].fatto.minore, riepilogo.fatti[0].fatto.maggiore), secondo);
    QCOMPARE(riepilogo.fatti[0].alunni, 2);
    QCOMPARE(Coppia(riepilogo.fatti[1].fatto.minore, riepilogo.fatti[1].fatto.maggiore), primo);
    QCOMPARE(riepilogo.fatti[1].alunni, 1);
    // One pupil of three is more than a quarter: both facts are for the whole class.
    QCOMPARE(rigaDaRipassare(riepilogo),
             "Da ripassare con tutta la classe: " + std::to_string(secondo.first) + " \u00d7 "
                 + std::to_string(secondo.second) + ", " + std::to_string(primo.first) + " \u00d7 "
                 + std::to_string(primo.second));
}

// A sheet done without a mistake gets a fresh sheet of its recipe, marked as such, whose code
// makes it again; a second review of a review is another sheet.
void TestRipasso::schedaNuova()
{
    const RicettaScheda base = livello(2, 4, 8, 5, 64 * 11 + 6);
    const SchedaClasse originale = componiScheda(base, 25);
    const SchedaClasse nuova = componiRipasso(ripasso(base, {}));
    QCOMPARE(nuova.ricetta, base);
    QCOMPARE(controllaRipasso(nuova, base, {}), 0.0);
    QVERIFY(nuova.dati.TestoDocenti != originale.dati.TestoDocenti);
    QCOMPARE(rigaCodice(nuova),
             "Scheda nuova (la scheda 7 era tutta giusta), codice " + nuova.codice);
    QCOMPARE(rigaSoluzioni(nuova),
             "Soluzioni della scheda nuova (la scheda 7 era tutta giusta), codice " + nuova.codice);

    // The same fact missed again on the review: the next round, another sheet with the fact.
    const Fatto f
        = fatto(std::stoi(originale.dati.TestoA[1][1]), std::stoi(originale.dati.TestoB[1][1]));
    const SchedaClasse primo = componiRipasso(ripasso(base, {f}));
    RigaRisultati riga;
    riga.codice = primo.codice;
    riga.ricetta = primo.ricetta;
    riga.ripasso = primo.ripasso;
    riga.sbagliati = {f};
    const RicettaRipasso seguente = ripassoDellaRiga(riga);
    QCOMPARE(seguente.base, base);
    QCOMPARE(int(seguente.giro), 1);
    const SchedaClasse secondo = componiRipasso(seguente);
    QVERIFY(secondo.codice != primo.codice);
    QVERIFY(secondo.dati.TestoDocenti != primo.dati.TestoDocenti);
    QVERIFY(controllaRipasso(secondo, base, {{f.minore, f.maggiore}}) >= 3);
}

// Review codes written once must make the same sheets in every later version. Pinned from this
// program's first output: the first and the last item of each page; codiceFattoAMano works the
// first code's fields by hand.
void TestRipasso::codiciFissati()
{
    struct Fissato
    {
        const char *codice;
        const char *prima;
        const char *ultima;
    };
    const Fissato fissati[] = {
        {"S45SM-B31AN-04M0Q", " 2 x  2 =     ( 4)", " 1 x 16 =     (16)"},
        {"Q0SB3-38VD1-0AKJY", " 1 x  . =  7  ( 7)", " 1 x  8 =     ( 8)"},    // high readability
        {"3YSCR-5B387-4EKES-0P", " . x  6 = 30  ( 5)", " 3 x  9 =     (27)"}, // round 2
        {"P8Q8H-B0TV0-000", "12 x  . = 60  ( 5)", " . x  8 = 72  ( 9)"},      // a fresh sheet
    };
    for (const Fissato &f : fissati) {
        const auto s = schedaDelCodice(f.codice);
        QVERIFY2(s, f.codice);
        const auto ordine = ordineDiLavoro(s->ricetta);
        const auto [i, j] = ordine.back();
        QCOMPARE(QString::fromStdString(s->dati.TestoDocenti[1][1]), QString(f.prima));
        QCOMPARE(QString::fromStdString(s->dati.TestoDocenti[std::size_t(i)][std::size_t(j)]),
                 QString(f.ultima));
    }
}

QTEST_APPLESS_MAIN(TestRipasso)
#include "tst_ripasso.moc"
