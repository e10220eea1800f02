// SPDX-License-Identifier: GPL-3.0-or-later
#include "Piano.h"

#include <QTest>

#include <string>

using namespace vorteno;

class TestPiano : public QObject
{
    Q_OBJECT

private slots:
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
        for (std::size_t k = 0; k < attese.size(); ++k) {
            QCOMPARE(riletto.righe[k].etichetta, attese[k].etichetta);
            QCOMPARE(riletto.righe[k].argomenti, attese[k].argomenti);
        }
    }

    void righeRifiutate_data()
    {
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

QTEST_APPLESS_MAIN(TestPiano)
#include "tst_piano.moc"
