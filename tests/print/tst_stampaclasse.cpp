// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of a class set as the printer receives them, through a recording printer; the
// preview image and saving a document.
#include "CodiceScheda.h"
#include "PaginaBianca.h"
#include "PaginaSoluzioniCompatte.h"
#include "PianoDocumento.h"
#include "PittoriScheda.h"
#include "SchedaClasse.h"
#include "SchedaRipasso.h"
#include "StampaClasse.h"
#include "StampaScheda.h"
#include "StampantePdf.h"
#include "StampanteRegistratrice.h"
#include "TipoScheda.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace vorteno;
using vorteno::prova::StampanteRegistratrice;
using Op = StampanteRegistratrice::Operazione;
using Pagina = std::vector<StampanteRegistratrice::Voce>;

Q_DECLARE_METATYPE(vorteno::Soluzioni)
Q_DECLARE_METATYPE(vorteno::RicettaScheda)
Q_DECLARE_METATYPE(std::vector<vorteno::SchedaClasse>)

namespace {

std::vector<SchedaClasse> serie(int copie, int esercizi = 12, int operazioni = 10, int calcolo = 2,
                                int livello = 1)
{
    RicettaScheda r;
    r.calcolo = static_cast<std::int16_t>(calcolo);
    r.livello = static_cast<std::int16_t>(livello);
    r.esercizi = static_cast<std::int16_t>(esercizi);
    r.operazioni = static_cast<std::int16_t>(operazioni);
    r.seme = std::uint64_t(4242) << kBitNumeroScheda;
    return componiSerie(r, copie);
}

// The single sheet's page for the same texts, as the worksheet window prints it.
Pagina paginaSingola(const SchedaClasse &s, const GrigliaTesti &testi, int16_t tipo)
{
    DatiScheda d = s.dati;
    d.Scheda = testi;
    Modulo1 m = s.impostazioni;
    m.TipoScheda = tipo;
    m.PiePagina = tipo == 1 ? kPiePaginaAlunni : kPiePaginaDocenti;
    StampanteRegistratrice stampante;
    StampaScheda(stampante, {d.Scheda, s.ricetta.esercizi, s.ricetta.operazioni}, m);
    return stampante.pagine().front();
}

StampanteRegistratrice::Voce rigaQuarta(const std::string &testo)
{
    return {Op::Print, "Courier New", 8, 1000, 15700, testo, true};
}

} // namespace

class TstStampaClasse : public QObject
{
    Q_OBJECT

private slots:
    void unLavoro_data();
    void unLavoro();
    void paginaAlunniESoluzioni();
    void primaRiga_data();
    void primaRiga();
    void elencoDellaClasse_data() { primaRiga_data(); }
    void elencoDellaClasse();
    void punteggio_data();
    void punteggio();
    void pianoConElenco();
    void pianoRifiutato_data();
    void pianoRifiutato();
    void fronteRetro_data();
    void fronteRetro();
    void posizioniCompatte_data();
    void posizioniCompatte();
    void paginaCompatta();
    void guasto_data();
    void guasto();
    void fontMancante();
    void anteprima();
    void salvataggio();
    void salvataggioFallito_data();
    void salvataggioFallito();
    void pittoriDiOgniTipo();
};

void TstStampaClasse::unLavoro_data()
{
    QTest::addColumn<int>("copie");
    QTest::addColumn<int>("esercizi");
    QTest::addColumn<int>("operazioni");
    QTest::addColumn<Soluzioni>("soluzioni");
    QTest::addColumn<int>("pagine");
    QTest::newRow("25, una pagina di soluzioni ciascuna")
        << 25 << 12 << 10 << Soluzioni::PaginaPerScheda << 50;
    QTest::newRow("25 compatte, due a pagina") << 25 << 12 << 10 << Soluzioni::Compatte << 38;
    QTest::newRow("4x5 compatte, nove a pagina") << 25 << 4 << 5 << Soluzioni::Compatte << 28;
    QTest::newRow("una sola, compatta") << 1 << 8 << 10 << Soluzioni::Compatte << 2;
    QTest::newRow("senza soluzioni") << 3 << 12 << 10 << Soluzioni::Nessuna << 3;
}

// A whole set is one document: the pupils' pages in order, then the keys.
void TstStampaClasse::unLavoro()
{
    QFETCH(int, copie);
    QFETCH(int, esercizi);
    QFETCH(int, operazioni);
    QFETCH(Soluzioni, soluzioni);
    QFETCH(int, pagine);
    const auto s = serie(copie, esercizi, operazioni);
    StampanteRegistratrice stampante;
    QCOMPARE(StampaClasse(stampante, s, soluzioni), EsitoStampa::Stampata);
    QCOMPARE(stampante.lavori(), std::vector<int> {pagine});
    const auto &stampate = stampante.pagine();
    for (int k = 0; k < copie; ++k)
        QCOMPARE(stampate[static_cast<std::size_t>(k)].back().testo, rigaCodice(s[k]));
    if (soluzioni == Soluzioni::PaginaPerScheda)
        for (int k = 0; k < copie; ++k)
            QCOMPARE(stampate[static_cast<std::size_t>(copie + k)].back().testo,
                     rigaSoluzioni(s[k]));
}

// The pupils' page is the single sheet's pupils' page with the fourth line below its footer;
// the key page the teachers' one with its own fourth line, which also takes the name line's
// place and size: a teacher sees at the top which sheet it solves.
void TstStampaClasse::paginaAlunniESoluzioni()
{
    const auto s = serie(25, 8, 5, 1, 3);
    StampanteRegistratrice stampante;
    QCOMPARE(StampaClasse(stampante, s, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    const SchedaClasse &settima = s[6];
    QCOMPARE(rigaCodice(settima), "Scheda 7 di 25, codice " + settima.codice);

    // With the score strip right of the name line, ending at the body's right edge: 18
    // characters of 0.6 em at 14 points.
    Pagina alunni = paginaSingola(settima, settima.dati.TestoAlunni, 1);
    alunni.insert(alunni.begin() + 1,
                  {Op::Print, "Courier New", 14, 11100 - 18 * 0.6f * 14 * 20, 1000,
                   "Esatte: ____ su 40", false});
    alunni.push_back(rigaQuarta(rigaCodice(settima)));
    QVERIFY(stampante.pagine()[6] == alunni);
    QCOMPARE(int(alunni.size()), 3 + 8 * 5 + 4);

    Pagina docenti = paginaSingola(settima, settima.dati.TestoDocenti, 2);
    docenti.push_back(rigaQuarta(rigaSoluzioni(settima)));
    QCOMPARE(docenti.front().testo, std::string("Cognome e nome:"));
    docenti.front().testo = rigaSoluzioni(settima);
    QCOMPARE(rigaSoluzioni(settima), "Soluzioni della scheda 7 di 25, codice " + settima.codice);
    QVERIFY(stampante.pagine()[25 + 6] == docenti);
    QCOMPARE(docenti.front().punti, 14.0f);
    QCOMPARE(docenti.front().y, 1000.0f);
    QCOMPARE(docenti[2].punti, 10.0f);
    QCOMPARE(docenti[2].testo, settima.dati.TestoDocenti[1][1]);
}

void TstStampaClasse::primaRiga_data()
{
    QTest::addColumn<RicettaScheda>("ricetta");
    RicettaScheda livello = serie(1).front().ricetta;
    RicettaScheda tabelline = livello;
    tabelline.fonte = FonteScheda::Tabelline;
    tabelline.tabelline = 1 << 6;
    RicettaScheda colonna = livello;
    colonna.versione = kVersioneColonna;
    colonna.fonte = FonteScheda::Colonna;
    QTest::newRow("livello") << livello;
    QTest::newRow("tabelline") << tabelline;
    QTest::newRow("in colonna") << colonna;
}

// Whatever the kind of sheet, its pupils' page starts with "Cognome e nome:" and its key page,
// in that line's place and size, with the line that says which sheet of the set it solves.
void TstStampaClasse::primaRiga()
{
    QFETCH(RicettaScheda, ricetta);
    const auto s = componiSerie(ricetta, 3);
    StampanteRegistratrice stampante;
    QCOMPARE(StampaClasse(stampante, s, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QCOMPARE(stampante.pagine().size(), std::size_t(6));
    for (std::size_t k = 0; k < 6; ++k) {
        const bool chiave = k >= 3;
        const auto &prima = stampante.pagine()[k].front();
        QCOMPARE(prima.testo, chiave ? rigaSoluzioni(s[k - 3]) : std::string("Cognome e nome:"));
        QCOMPARE(prima.x, 1000.0f);
        QCOMPARE(prima.y, 1000.0f);
        QCOMPARE(prima.punti, 14.0f);
    }
    QCOMPARE(rigaSoluzioni(s[1]), "Soluzioni della scheda 2 di 3, codice " + s[1].codice);
}

// A class list of three, the second marked: each pupils' page names its pupil where the name is
// written, the marked one adapted; each key names its pupil too, in a line that still fits the
// page; compact keys head each block so.
void TstStampaClasse::elencoDellaClasse()
{
    QFETCH(RicettaScheda, ricetta);
    const LetturaElenco letto = leggiElencoClasse("Rossi Mario\n"
                                                  "D'Angelo Núñez Anna Chiara; alta leggibilità\n"
                                                  "Bianchi Luca\n");
    QVERIFY2(letto.errore.empty(), letto.errore.c_str());
    const std::vector<std::string> nomi
        = {"Rossi Mario", "D'Angelo Núñez Anna Chiara", "Bianchi Luca"};
    const auto s = componiSerie(ricetta, letto.elenco);
    QCOMPARE(s.size(), std::size_t(3));
    for (std::size_t k = 0; k < 3; ++k) {
        QCOMPARE(s[k].alunno, nomi[k]);
        QCOMPARE(s[k].ricetta.altaLeggibilita, k == 1);
        QCOMPARE(s[k].totale, 3);
        // The code remakes the sheet without its name: the name is the list's.
        QCOMPARE(componiScheda(*leggiCodice(s[k].codice)).dati.TestoAlunni, s[k].dati.TestoAlunni);
    }

    StampanteRegistratrice stampante;
    QCOMPARE(StampaClasse(stampante, s, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QCOMPARE(stampante.pagine().size(), std::size_t(6));
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string &nome = nomi[k % 3];
        const auto &prima = stampante.pagine()[k].front();
        if (k < 3) {
            QCOMPARE(prima.testo, "Cognome e nome: " + nome);
            continue;
        }
        const std::string atteso = "Soluzioni della scheda " + std::to_string(k - 2) + " di 3 ("
            + nome + "), codice " + s[k - 3].codice;
        QCOMPARE(prima.testo, atteso);
        // At most its usual size, and no wider than the body: 0.6 em a character, in twips.
        const auto caratteri = QString::fromStdString(atteso).size();
        QVERIFY(prima.punti <= 14.0f);
        QVERIFY2(caratteri * 0.6 * prima.punti * 20 <= 10100.5,
                 qPrintable(QString::number(prima.punti)));
    }

    StampanteRegistratrice compatte;
    QCOMPARE(StampaClasse(compatte, s, Soluzioni::Compatte), EsitoStampa::Stampata);
    std::string testi;
    for (std::size_t p = 3; p < compatte.pagine().size(); ++p)
        for (const auto &v : compatte.pagine()[p])
            testi += v.testo + "\n";
    for (std::size_t k = 0; k < 3; ++k)
        QVERIFY2(testi.find("(" + nomi[k] + "), codice " + s[k].codice) != std::string::npos,
                 nomi[k].c_str());
}

void TstStampaClasse::punteggio_data()
{
    QTest::addColumn<std::vector<SchedaClasse>>("schede");
    QTest::addColumn<QList<int>>("voci"); // of each pupils' page, by its kind's rule
    RicettaScheda livello = serie(1).front().ricetta;
    RicettaScheda tabelline = livello;
    tabelline.fonte = FonteScheda::Tabelline;
    tabelline.tabelline = 0x1e0;
    tabelline.senzaRipetizioni = true;
    tabelline.esercizi = 8;
    RicettaScheda piccola = livello;
    piccola.esercizi = 4;
    piccola.operazioni = 5;
    RicettaScheda colonna;
    colonna.versione = kVersioneColonna;
    colonna.fonte = FonteScheda::Colonna;
    colonna.colonna.perScheda = 7;
    colonna.seme = livello.seme;
    InsiemeSchede seconda;
    seconda.set(1);
    QTest::newRow("livello, 12 x 10") << componiSerie(livello, 3) << QList<int> {120, 120, 120};
    QTest::newRow("4 x 5") << componiSerie(piccola, 2) << QList<int> {20, 20};
    // The adapted page counts its own 20 items; the column one the operations it shows.
    QTest::newRow("tabelline 8 x 10, la seconda adattata")
        << componiSerie(tabelline, 3, {seconda, false}) << QList<int> {80, 20, 80};
    QTest::newRow("in colonna, la seconda adattata")
        << componiSerie(colonna, 2, {seconda, false}) << QList<int> {-1, -1};
    const auto base = componiSerie(tabelline, 2);
    const Fatto f {static_cast<int8_t>(std::stoi(base[0].dati.TestoA[1][1])),
                   static_cast<int8_t>(std::stoi(base[0].dati.TestoB[1][1]))};
    QTest::newRow("ripassi") << std::vector {
        componiRipasso(
            {base[0].ricetta, {{std::min(f.minore, f.maggiore), std::max(f.minore, f.maggiore)}}}),
        componiRipasso({base[1].ricetta,
                        {}})} << QList<int> {80, 80};
}

// Every pupils' page of a class set has "Esatte: ____ su N" with its own count of items on the
// name line, in its size, right of the name and ending at the body's right edge (estimated at
// 0.6 em a character); no key page has one.
void TstStampaClasse::punteggio()
{
    QFETCH(std::vector<SchedaClasse>, schede);
    QFETCH(QList<int>, voci);
    StampanteRegistratrice stampante({"Andika", "Courier New"});
    QCOMPARE(StampaClasse(stampante, schede, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QCOMPARE(stampante.pagine().size(), 2 * schede.size());
    const auto stima = [](const StampanteRegistratrice::Voce &v) {
        return float(QString::fromStdString(v.testo).size()) * 0.6f * v.punti * 20;
    };
    for (std::size_t k = 0; k < stampante.pagine().size(); ++k) {
        const Pagina &pagina = stampante.pagine()[k];
        std::vector<StampanteRegistratrice::Voce> strisce;
        int segni = 0; // the column blocks' "×", one an operation
        for (const auto &v : pagina) {
            if (v.testo.starts_with("Esatte:"))
                strisce.push_back(v);
            segni += v.testo == "\u00d7";
        }
        if (k >= schede.size()) {
            QVERIFY(strisce.empty());
            continue;
        }
        QCOMPARE(strisce.size(), std::size_t(1));
        const auto &nome = pagina.front();
        const auto &striscia = strisce.front();
        const int attese = voci[qsizetype(k)] > 0 ? voci[qsizetype(k)] : segni;
        QVERIFY(attese > 0);
        QCOMPARE(striscia.testo, "Esatte: ____ su " + std::to_string(attese));
        QCOMPARE(striscia.y, nome.y);
        QCOMPARE(striscia.punti, nome.punti);
        QVERIFY(nome.x + stima(nome) < striscia.x);
        QVERIFY(std::abs(striscia.x + stima(striscia) - 11100) < 0.5f);
    }
}

// A two-line plan with a list of three: each day's three named pages, then its keys, every page
// of the day with its label before the sheet's line; each day a set of its own.
void TstStampaClasse::pianoConElenco()
{
    const LetturaElenco elenco
        = leggiElencoClasse("Rossi Mario\nBianchi Luca; alta leggibilità\nVerdi Anna\n");
    const LetturaPiano piano
        = leggiPiano("Lunedì: --livello 2 --esercizi 4 --operazioni 5\n"
                     "# il giorno dopo\n"
                     "Martedì: --tabelline 7 --esercizi 4 --operazioni 5 --chiavi compatte\n");
    QVERIFY(elenco.errore.empty() && piano.errore.empty());
    const LetturaDocumentoPiano d
        = componiPiano(piano.righe, &elenco.elenco, Soluzioni::PaginaPerScheda, false);
    QVERIFY2(d.documento, d.errore.c_str());
    QCOMPARE(d.documento->serie.size(), std::size_t(2));
    QCOMPARE(d.documento->schede(), 6);

    StampanteRegistratrice stampante;
    QCOMPARE(StampaDocumento(stampante, d.documento->pagine), EsitoStampa::Stampata);
    // Monday: 3 pupils' pages, 3 keys; Tuesday: 3 pupils' pages, compact keys on one page.
    QCOMPARE(stampante.pagine().size(), std::size_t(10));
    const std::vector<std::string> nomi = {"Rossi Mario", "Bianchi Luca", "Verdi Anna"};
    const auto contiene = [&](std::size_t p, const std::string &t) {
        const auto &pagina = stampante.pagine()[p];
        return std::any_of(pagina.begin(), pagina.end(),
                           [&](const auto &v) { return v.testo.find(t) != std::string::npos; });
    };
    for (std::size_t giorno = 0; giorno < 2; ++giorno) {
        const auto &serie = d.documento->serie[giorno];
        const std::string etichetta = giorno == 0 ? "Lunedì" : "Martedì";
        const std::size_t inizio = giorno == 0 ? 0 : 6;
        for (std::size_t k = 0; k < 3; ++k) {
            QCOMPARE(serie[k].alunno, nomi[k]);
            QCOMPARE(serie[k].ricetta.altaLeggibilita, k == 1);
            QCOMPARE(serie[k].etichetta, etichetta);
            QCOMPARE(
                stampante.pagine()[inizio + k].front().testo.rfind("Cognome e nome: " + nomi[k], 0),
                std::size_t(0));
            QVERIFY(contiene(inizio + k,
                             etichetta + " – Scheda " + std::to_string(k + 1) + " di 3, codice "
                                 + serie[k].codice));
        }
        if (giorno == 0)
            for (std::size_t k = 0; k < 3; ++k)
                QVERIFY(contiene(3 + k,
                                 etichetta + " – Soluzioni della scheda " + std::to_string(k + 1)
                                     + " di 3 (" + nomi[k] + ")"));
        else
            for (std::size_t k = 0; k < 3; ++k)
                QVERIFY(contiene(9, "(" + nomi[k] + "), codice " + serie[k].codice));
    }
    // Two sets, two seeds: no code of Monday is one of Tuesday's.
    for (const auto &a : d.documento->serie[0])
        for (const auto &b : d.documento->serie[1])
            QVERIFY(a.codice != b.codice);
}

void TstStampaClasse::pianoRifiutato_data()
{
    QTest::addColumn<QString>("piano");
    QTest::addColumn<bool>("conElenco");
    QTest::addColumn<int>("riga");
    QTest::addColumn<QString>("parola");
    QTest::newRow("opzione sconosciuta") << QStringLiteral("--livello 1\n\nMer: --livelo 2\n")
                                         << false << 3 << QStringLiteral("--livelo");
    QTest::newRow("valore sbagliato")
        << QStringLiteral("Lun: --livello 9\n") << false << 1 << QStringLiteral("--livello");
    QTest::newRow("copie con l'elenco")
        << QStringLiteral("--livello 1\nGio: --tabelline 7 --copie 5\n") << true << 2
        << QStringLiteral("--copie");
    QTest::newRow("ripasso nel piano")
        << QStringLiteral("--ripasso risultati.txt\n") << false << 1 << QStringLiteral("--ripasso");
}

void TstStampaClasse::pianoRifiutato()
{
    QFETCH(QString, piano);
    QFETCH(bool, conElenco);
    QFETCH(int, riga);
    QFETCH(QString, parola);
    const LetturaElenco elenco = leggiElencoClasse("Rossi Mario\n");
    const LetturaPiano letto = leggiPiano(piano.toStdString());
    QVERIFY(letto.errore.empty());
    const LetturaDocumentoPiano d
        = componiPiano(letto.righe, conElenco ? &elenco.elenco : nullptr, std::nullopt, false);
    QVERIFY(!d.documento);
    QCOMPARE(d.riga, riga);
    const QString errore = QString::fromStdString(d.errore);
    QVERIFY2(errore.startsWith(QStringLiteral("Riga %1: ").arg(riga)), qPrintable(errore));
    QVERIFY2(errore.contains(parola), qPrintable(errore));
}

void TstStampaClasse::fronteRetro_data()
{
    QTest::addColumn<RicettaScheda>("ricetta");
    QTest::addColumn<QString>("leggibili"); // sheets of the set adapted, with the times table
    QTest::addColumn<Soluzioni>("soluzioni");
    // What each page of the document is: A n the pupils' page of sheet n, T n its times table's
    // page, K n its key, C compact keys, - a blank back. Every sheet starts on an odd page.
    QTest::addColumn<QString>("pagine");

    RicettaScheda livello = serie(1).front().ricetta;
    RicettaScheda colonna = livello;
    colonna.versione = kVersioneColonna;
    colonna.fonte = FonteScheda::Colonna;
    QTest::newRow("chiave per scheda")
        << livello << QString() << Soluzioni::PaginaPerScheda << "A1 - A2 - A3 - K1 K2 K3";
    // Sheets of 4 × 5: the three keys on one compact page.
    QTest::newRow("compatte") << serie(1, 4, 5).front().ricetta << QString() << Soluzioni::Compatte
                              << "A1 - A2 - A3 - C";
    QTest::newRow("senza chiavi") << livello << QString() << Soluzioni::Nessuna << "A1 - A2 - A3";
    // An adapted column sheet's table fills its back; the sheet after it needs no blank.
    QTest::newRow("colonna con tavola") << colonna << QStringLiteral("1")
                                        << Soluzioni::PaginaPerScheda << "A1 T1 A2 - A3 - K1 K2 K3";
}

void TstStampaClasse::fronteRetro()
{
    QFETCH(RicettaScheda, ricetta);
    QFETCH(QString, leggibili);
    QFETCH(Soluzioni, soluzioni);
    QFETCH(QString, pagine);
    ImpaginazioneSerie impaginazione;
    if (!leggibili.isEmpty()) {
        impaginazione.altaLeggibilita.set(static_cast<std::size_t>(leggibili.toInt() - 1));
        impaginazione.tavolaPitagorica = true;
    }
    const auto s = componiSerie(ricetta, 3, impaginazione);
    StampanteRegistratrice stampante;
    QCOMPARE(StampaDocumento(stampante, pagineClasse(s, soluzioni, true)), EsitoStampa::Stampata);

    QStringList viste;
    for (std::size_t p = 0; p < stampante.pagine().size(); ++p) {
        const auto &pagina = stampante.pagine()[p];
        const auto scritto = [&pagina](const std::string &t) {
            return std::any_of(pagina.begin(), pagina.end(),
                               [&t](const auto &v) { return v.testo == t; });
        };
        QString vista = QStringLiteral("?");
        int chiavi = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const QString n = QString::number(k + 1);
            if (scritto(rigaSoluzioni(s[k]))) {
                ++chiavi;
                vista = QStringLiteral("K") + n;
            } else if (scritto(rigaCodice(s[k]))) {
                vista = (pagina.front().testo == kTestoNome ? QStringLiteral("A")
                                                            : QStringLiteral("T"))
                    + n;
            }
        }
        if (chiavi > 1)
            vista = QStringLiteral("C");
        if (std::none_of(pagina.begin(), pagina.end(),
                         [](const auto &v) { return v.operazione == Op::Print; }))
            vista = QStringLiteral("-");
        viste << vista;
    }
    QCOMPARE(viste.join(' '), pagine);
    // Without both sides, no blank page anywhere.
    for (const auto &p : pagineClasse(s, soluzioni, false))
        QVERIFY(dynamic_cast<const PaginaBianca *>(p.get()) == nullptr);
}

void TstStampaClasse::posizioniCompatte_data()
{
    QTest::addColumn<int>("operazioni");
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y"); // for a block headed at y 1000
    // As on the pupils' page: four columns at its x, three bands of four exercises.
    QTest::newRow("primo") << 10 << 1 << 1 << 1000.0 << 1260.0;
    QTest::newRow("esercizio 1, ultima operazione") << 10 << 1 << 10 << 1000.0 << 3060.0;
    QTest::newRow("esercizio 4") << 10 << 4 << 1 << 8500.0 << 1260.0;
    QTest::newRow("esercizio 5: seconda banda") << 10 << 5 << 1 << 1000.0 << 3380.0;
    QTest::newRow("esercizio 7") << 10 << 7 << 1 << 6000.0 << 3380.0;
    QTest::newRow("esercizio 9: terza banda") << 10 << 9 << 1 << 1000.0 << 5500.0;
    QTest::newRow("esercizio 12, ultima") << 10 << 12 << 10 << 8500.0 << 7300.0;
    QTest::newRow("5 operazioni, esercizio 5") << 5 << 5 << 1 << 1000.0 << 2380.0;
}

void TstStampaClasse::posizioniCompatte()
{
    QFETCH(int, operazioni);
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(double, x);
    QFETCH(double, y);
    const PosizioneCompatta p = posizioneCompatta(1000, i, j, operazioni);
    QCOMPARE(double(p.x), x);
    QCOMPARE(double(p.y), y);
}

// A compact page: as many sheets as fit, at least two of 12 x 10; each block's heading, then
// every item of the sheet with its answer in 8 points, exercise i where the pupils' page has
// it (column (i - 1) mod 4 at its x, band (i - 1) div 4), lines at least 1.2 times the type
// apart and columns wider than the longest text; blocks one below the other without
// overlapping; the footer of a teachers' page.
void TstStampaClasse::paginaCompatta()
{
    QCOMPARE(schedePerPagina(12, 10), 2);
    QCOMPARE(schedePerPagina(8, 10), 3);
    QCOMPARE(schedePerPagina(12, 5), 3);
    QCOMPARE(schedePerPagina(4, 5), 9);

    const auto s = serie(5);
    StampanteRegistratrice stampante;
    QCOMPARE(StampaClasse(stampante, s, Soluzioni::Compatte), EsitoStampa::Stampata);
    QCOMPARE(stampante.pagine().size(), std::size_t(5 + 3));
    const Pagina &pagina = stampante.pagine()[5];
    constexpr float kColonneAlunni[] = {1000, 3500, 6000, 8500};
    constexpr float kTwipPerPunto = 20;
    constexpr float kLarghezzaCarattere = 0.6f; // of the fixed-pitch face, in ems
    std::size_t k = 0;
    float inizio = 1000;
    float fineBloccoPrecedente = 0;
    for (int n = 0; n < 2; ++n) {
        const SchedaClasse &sc = s[static_cast<std::size_t>(n)];
        const auto &intestazione = pagina[k++];
        QCOMPARE(intestazione.testo, rigaSoluzioni(sc));
        QCOMPARE(intestazione.x, 1000.0f);
        QCOMPARE(intestazione.y, inizio);
        QCOMPARE(intestazione.punti, 8.0f);
        QVERIFY(intestazione.y > fineBloccoPrecedente);
        for (int i = 1; i <= 12; ++i) {
            for (int j = 1; j <= 10; ++j) {
                const auto &v = pagina[k++];
                const PosizioneCompatta p = posizioneCompatta(inizio, i, j, 10);
                QCOMPARE(v.testo, sc.dati.TestoDocenti[i][j]);
                QCOMPARE(v.x, p.x);
                QCOMPARE(v.y, p.y);
                QCOMPARE(v.x, kColonneAlunni[(i - 1) % 4]);
                QCOMPARE(v.punti, 8.0f);
                const float larghezza
                    = float(v.testo.size()) * kLarghezzaCarattere * v.punti * kTwipPerPunto;
                QVERIFY(v.x + larghezza < kColonneAlunni[(i - 1) % 4] + 2500);
                if (j > 1)
                    QVERIFY(v.y - pagina[k - 2].y >= 1.2f * v.punti * kTwipPerPunto);
                if (i > 4 && j == 1) // a band starts below the last line of the one above
                    QVERIFY(v.y > posizioneCompatta(inizio, i - 4, 10, 10).y
                                + 1.2f * v.punti * kTwipPerPunto);
                fineBloccoPrecedente
                    = std::max(fineBloccoPrecedente, v.y + 1.2f * v.punti * kTwipPerPunto);
            }
        }
        inizio += altezzaBloccoCompatto(12, 10);
    }
    QVERIFY(fineBloccoPrecedente <= 15100); // above the footer
    QCOMPARE(int(pagina.size() - k), 3);
    QCOMPARE(pagina[k].y, 15100.0f);
    QCOMPARE(pagina[k + 1].testo, std::string(kPiePaginaDocenti));
    // The third sheet heads the next page.
    QCOMPARE(stampante.pagine()[6].front().testo, rigaSoluzioni(s[2]));
    QCOMPARE(stampante.pagine()[6].front().y, 1000.0f);
}

void TstStampaClasse::guasto_data()
{
    QTest::addColumn<Op>("operazione");
    QTest::addColumn<int>("n");
    QTest::newRow("al terzo cambio di pagina") << Op::NewPage << 3;
    QTest::newRow("a metà di una pagina di soluzioni") << Op::Print << 3 * (2 + 120 + 4) + 60;
    QTest::newRow("alla fine del documento") << Op::EndDoc << 1;
}

// A failure anywhere: the message, and nothing of the set reaches the printer.
void TstStampaClasse::guasto()
{
    QFETCH(Op, operazione);
    QFETCH(int, n);
    const auto s = serie(3);
    StampanteRegistratrice stampante;
    stampante.fallisciAl(operazione, n);
    QCOMPARE(StampaClasse(stampante, s, Soluzioni::PaginaPerScheda), EsitoStampa::ProblemaStampa);
    QVERIFY(stampante.pagine().empty());
    QCOMPARE(stampante.documentiAbbandonati(), 1);
    // The next try prints the whole set.
    QCOMPARE(StampaClasse(stampante, s, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QCOMPARE(stampante.lavori(), std::vector<int> {6});
}

void TstStampaClasse::fontMancante()
{
    StampanteRegistratrice stampante({"Arial", "courier new"});
    QCOMPARE(StampaClasse(stampante, serie(2), Soluzioni::Compatte), EsitoStampa::FontMancante);
    for (const auto &v : stampante.registro())
        QVERIFY(v.operazione == Op::FontCount || v.operazione == Op::Fonts);
}

// The preview is the pupils' page painted by the same code: ink where the name line, the first
// item and the fourth footer line start, none in the margin beside them.
void TstStampaClasse::anteprima()
{
    const auto s = serie(1);
    const double dpi = 72;
    const QImage pagina = anteprimaPaginaAlunni(s[0], dpi);
    QCOMPARE(pagina.size(), QSize(595, 842));
    const auto inchiostro = [&](double xTwip, double yTwip, double larghezza, double altezza) {
        const double k = dpi / 1440;
        for (int y = int(yTwip * k); y < int((yTwip + altezza) * k); ++y)
            for (int x = int(xTwip * k); x < int((xTwip + larghezza) * k); ++x)
                if (qGray(pagina.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    QVERIFY(inchiostro(1000, 1000, 1500, 280));   // "Cognome e nome:", 14 pt
    QVERIFY(inchiostro(1000, 2000, 2400, 240));   // the first item, 12 pt
    QVERIFY(inchiostro(1000, 15700, 3000, 160));  // "Scheda 1 di 1, codice ..."
    QVERIFY(!inchiostro(0, 0, 900, 16000));       // the left margin
    QVERIFY(!inchiostro(1000, 15900, 9000, 800)); // below the last line
}

void TstStampaClasse::salvataggio()
{
    QTemporaryDir cartella;
    StampantePdf pdf;
    QCOMPARE(StampaClasse(pdf, serie(2), Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QVERIFY(pdf.documento().startsWith("%PDF-"));
    const QString percorso = cartella.filePath(QStringLiteral("schede.pdf"));
    QFile vecchio(percorso);
    QVERIFY(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("vecchio");
    vecchio.close();
    QCOMPARE(salvaDocumento(percorso, pdf.documento()), QString());
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), pdf.documento());
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList {QStringLiteral("schede.pdf")});
}

void TstStampaClasse::salvataggioFallito_data()
{
    QTest::addColumn<QString>("percorso");
    QTest::addColumn<QString>("cartellaDaGuardare");
    QTest::newRow("cartella inesistente") << "%1/manca/schede.pdf"
                                          << "%1";
    QTest::newRow("una cartella al posto del file") << "%1"
                                                    << "%1";
    QTest::newRow("un file al posto della cartella") << "%1/file/schede.pdf"
                                                     << "%1";
    // Not even root may create a file there.
    QTest::newRow("file system di sola lettura") << "/proc/schede.pdf"
                                                 << "/proc";
}

// A write that cannot be done says why and leaves no file, finished or temporary.
void TstStampaClasse::salvataggioFallito()
{
    QFETCH(QString, percorso);
    QFETCH(QString, cartellaDaGuardare);
    QTemporaryDir cartella;
    QFile file(cartella.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const auto qui = [&](const QString &t) { return QString(t).replace("%1", cartella.path()); };
    const QString p = qui(percorso);
    const QDir guardata(qui(cartellaDaGuardare));
    // Temporary files are named after the file: the folder's other entries may come and go.
    const QStringList nomi {QStringLiteral("schede*"), QStringLiteral(".schede*")};
    const auto elenco
        = [&] { return guardata.entryList(nomi, QDir::AllEntries | QDir::Hidden | QDir::System); };
    const QStringList prima = elenco();
    const QString errore = salvaDocumento(p, QByteArray("%PDF-1.4 prova"));
    QVERIFY(!errore.isEmpty());
    QCOMPARE(elenco(), prima);
}

// Every kind of the table has its painters: a set of each, its compact keys too, is one
// document of its pupils' pages and keys.
void TstStampaClasse::pittoriDiOgniTipo()
{
    for (const TipoScheda *tipo : tipiScheda()) {
        QCOMPARE(pittoriDi(tipo->fonte()).tipo, tipo->fonte());
        const RicettaScheda r = tipo->predefinita();
        QVERIFY(validaRicetta(r).empty());
        const std::vector<SchedaClasse> serie = componiSerie(r, 2);
        QCOMPARE(pagineClasse(serie, Soluzioni::PaginaPerScheda).size(), std::size_t(4));
        QVERIFY(!pagineClasse(serie, Soluzioni::Compatte).empty());
    }
}

QTEST_MAIN(TstStampaClasse)
#include "tst_stampaclasse.moc"
