// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpzioniSerie.h"
#include "Piano.h"
#include "SceltaScheda.h"

#include <QTest>

#include <string>

using namespace vorteno;

// Checks the plan file, the text in which each useful line holds an optional label, a colon and
// command-line options. One test sends the window's choices the whole way round: recipe, option
// words, plan line, plan reader, option reader and back to a series, which must equal the first.
// The others give leggiPiano text by hand, good and bad, and try labels on their own. The
// data-driven slots take their rows from the slot of the same name ending in _data, and no state
// passes from one test to the next.
class TestPiano : public QObject
{
    Q_OBJECT

private slots:
    // The window writes its choices as a plan's line; read back as the command line reads it,
    // the line makes the same set: the kind, every choice, the copies, the adapted sheets and
    // the keys.
    void rigaDelleScelte_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("livello, tutto scelto") << 0;
        QTest::newRow("livello come si apre") << 1;
        QTest::newRow("tabelline") << 2;
        QTest::newRow("colonna con tutto") << 3;
        QTest::newRow("colonna come si apre") << 4;
    }
    void rigaDelleScelte()
    {
        QFETCH(int, caso);
        // Each case changes only the fields it names, so the rest of s and serie keep their
        // defaults and are tested as defaults too.
        Scelte s;
        RichiestaSerie serie;
        switch (caso) {
        case 0:
            s.livello = 3, s.calcolo = 2, s.esercizi = 8, s.operazioni = 5;
            s.senzaRipetizioni = false, s.senzaPerUno = false;
            serie.copie = 12;
            // Positions count from 0: bits 2 and 10 are the third and the eleventh of the 12
            // copies, so both fall inside the set.
            serie.impaginazione.altaLeggibilita.set(2).set(10);
            serie.impaginazione.tavolaPitagorica = true;
            serie.soluzioni = Soluzioni::Compatte;
            break;
        case 1:
            break;
        case 2:
            s.fonte = FonteScheda::Tabelline;
            // Table n sits at bit n - 1. The literal has bits 6 to 9 set, and the shift moves them
            // to bits 5 to 8, which are tables 6, 7, 8 and 9.
            s.tabelline = 0b1111000000 >> 1; // 6 to 9
            serie.soluzioni = Soluzioni::Nessuna;
            break;
        case 3:
            s.fonte = FonteScheda::Colonna;
            s.cifre = CifreColonna::TrePerDue, s.riporti = RiportiColonna::Con;
            s.quadretti = QuadrettiColonna::Dieci, s.provaDelNove = true, s.perScheda = 1;
            s.zeroNelMoltiplicatore = true;
            serie.copie = 3;
            break;
        case 4:
            s.fonte = FonteScheda::Colonna;
            break;
        }
        // The result holds either a recipe or the reason there is none, so it must be checked
        // before the recipe is dereferenced.
        const RicettaScelta r = ricettaDaScelte(s);
        QVERIFY2(r.ricetta, r.motivo.c_str());
        serie.ricetta = *r.ricetta;

        const std::vector<std::string> argomenti = argomentiDellaSerie(serie);
        // The first field is the line's number in its file; this row comes from no file, so 0
        // fills it and nothing below compares it.
        RigaPiano riga {0, "Lunedì", argomenti};
        const LetturaPiano riletta = leggiPiano(testoRigaPiano(riga));
        // This check must come before front(): a failed reading leaves no rows, and front() on an
        // empty vector is undefined.
        QCOMPARE(riletta.errore, std::string());
        const std::vector<std::string> &parole = riletta.righe.front().argomenti;
        // The views point into the strings held by riletta, which must therefore outlive them.
        const std::vector<std::string_view> viste(parole.begin(), parole.end());
        const LetturaOpzioni lette = leggiOpzioni(viste, {});
        QVERIFY2(lette.errore.empty(), (lette.errore + " in " + testoRigaPiano(riga)).c_str());
        const LetturaSerie letta = leggiSerie(lette.opzioni);
        QVERIFY2(letta.serie, (letta.errore + " in " + testoRigaPiano(riga)).c_str());
        QVERIFY2(letta.serie->ricetta == serie.ricetta, testoRigaPiano(riga).c_str());
        // Copies, layout and solutions lie outside the recipe, so equal recipes alone would not
        // show that they survived.
        QCOMPARE(letta.serie->copie, serie.copie);
        QCOMPARE(letta.serie->impaginazione.altaLeggibilita, serie.impaginazione.altaLeggibilita);
        QCOMPARE(letta.serie->impaginazione.tavolaPitagorica, serie.impaginazione.tavolaPitagorica);
        QCOMPARE(letta.serie->soluzioni, serie.soluzioni);
    }

    // A week's plan as a teacher writes it: labels or none, comments anywhere, blank lines,
    // Windows line ends; what is written back reads back the same.
    void pianoLetto()
    {
        const std::string testo = "\xEF\xBB\xBF# Settimana dal 12 gennaio\r\n"
                                  "Lunedì: --livello 2 --esercizi 4 --operazioni 5\r\n"
                                  "\r\n"
                                  "  Martedì 13 :--tabelline 6-9   # ripasso\n"
                                  "--colonna 2x1 --riporti con --quadretti 5\n"
                                  "\t\n"
                                  "Venerdì: --codice SX38P-SW1DV\n";
        const LetturaPiano l = leggiPiano(testo);
        QCOMPARE(l.errore, std::string());
        // The first field counts lines of the file from 1, with comments and blank lines included:
        // the two blank ones are 3 and 6, so the rows stand at 2, 4, 5 and 7.
        const std::vector<RigaPiano> attese = {
            {2, "Lunedì", {"--livello", "2", "--esercizi", "4", "--operazioni", "5"}},
            {4, "Martedì 13", {"--tabelline", "6-9"}},
            {5, "", {"--colonna", "2x1", "--riporti", "con", "--quadretti", "5"}},
            {7, "Venerdì", {"--codice", "SX38P-SW1DV"}},
        };
        QCOMPARE(l.righe.size(), attese.size());
        for (std::size_t k = 0; k < attese.size(); ++k)
            QVERIFY2(l.righe[k] == attese[k], testoRigaPiano(l.righe[k]).c_str());

        const LetturaPiano riletto = leggiPiano(scriviPiano(l.righe));
        QCOMPARE(riletto.righe.size(), attese.size());
        // Line numbers are left out here: the rows carry no comments or blank lines, so the
        // rewritten text may number them differently.
        for (std::size_t k = 0; k < attese.size(); ++k) {
            QCOMPARE(riletto.righe[k].etichetta, attese[k].etichetta);
            QCOMPARE(riletto.righe[k].argomenti, attese[k].argomenti);
        }
    }

    void righeRifiutate_data()
    {
        // Raw bytes, not a QString: the lone 0xEC of the second row must reach the reader
        // unchanged, and it is not valid UTF-8 before a colon.
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("parola");
        QTest::newRow("etichetta senza opzioni")
            << QByteArray("--livello 1\nGiovedì:\n") << 2 << QStringLiteral("mancano le opzioni");
        QTest::newRow("non UTF-8")
            << QByteArray("--livello 1\nLuned\xEC: --livello 2\n") << 2 << QStringLiteral("UTF-8");
        QTest::newRow("solo commenti")
            << QByteArray("# niente\n\n") << 0 << QStringLiteral("nessuna riga");
    }
    void righeRifiutate()
    {
        QFETCH(QByteArray, testo);
        QFETCH(int, riga);
        QFETCH(QString, parola);
        const LetturaPiano l = leggiPiano(testo.toStdString());
        QCOMPARE(l.riga, riga);
        QVERIFY(l.righe.empty());
        const QString errore = QString::fromStdString(l.errore);
        QVERIFY2(errore.contains(parola), qPrintable(errore));
        if (riga > 0)
            QVERIFY2(errore.startsWith(QStringLiteral("Riga %1: ").arg(riga)), qPrintable(errore));
    }

    // The refused labels would be misread in a plan line: a colon ends the label, # starts a
    // comment, and a leading dash looks like an option on a line without a label.
    void etichette_data()
    {
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<bool>("ammessa");
        QTest::newRow("giorno") << QStringLiteral("Lunedì 12") << true;
        QTest::newRow("due punti") << QStringLiteral("ore 8:30") << false;
        QTest::newRow("cancelletto") << QStringLiteral("gruppo #2") << false;
        QTest::newRow("trattino in testa") << QStringLiteral("-prova") << false;
    }
    void etichette()
    {
        QFETCH(QString, etichetta);
        QFETCH(bool, ammessa);
        QCOMPARE(problemaEtichetta(etichetta.toStdString()).empty(), ammessa);
    }
};

// Runs the tests without creating a Qt application object, so nothing here may rely on an event
// loop.
QTEST_APPLESS_MAIN(TestPiano)
#include "tst_piano.moc"
