// SPDX-License-Identifier: GPL-3.0-or-later
#include "ElencoClasse.h"
#include "RicettaScheda.h"

#include <QTest>

#include <string>

using namespace vorteno;

class TestElencoClasse : public QObject
{
    Q_OBJECT

private slots:
    // A list as a teacher writes it: comments, blank lines, marks in any case and with or
    // without the accent, names of other alphabets, Windows line ends and a byte-order mark.
    void elencoLetto()
    {
        const std::string testo = "\xEF\xBB\xBF# 3ª B, anno 2026/27\r\n"
                                  "Rossi Mario\r\n"
                                  "\r\n"
                                  "  D'Angelo   Chiara ; alta leggibilità, tavola pitagorica\r\n"
                                  "Núñez García Inés;ALTA LEGGIBILITÀ\n"
                                  "Bianchi Luca; Alta leggibilita'\n"
                                  "\t# Ferri Anna (trasferita)\n"
                                  "Ионова Мария;\n"
                                  "De Santis Anna-Maria";
        const LetturaElenco l = leggiElencoClasse(testo);
        QCOMPARE(l.errore, std::string());
        const std::vector<AlunnoElenco> atteso = {
            {"Rossi Mario", false, false},      {"D'Angelo Chiara", true, true},
            {"Núñez García Inés", true, false}, {"Bianchi Luca", true, false},
            {"Ионова Мария", false, false},     {"De Santis Anna-Maria", false, false},
        };
        QCOMPARE(l.elenco.alunni.size(), atteso.size());
        for (std::size_t k = 0; k < atteso.size(); ++k)
            QVERIFY2(l.elenco.alunni[k] == atteso[k], l.elenco.alunni[k].nome.c_str());
        QCOMPARE(descrizioneElenco(l.elenco), std::string("6 alunni, 3 con alta leggibilità"));
        QCOMPARE(l.elenco.cerca("rossi  mario"), 0);
        QCOMPARE(l.elenco.cerca("De Santis Anna-Maria"), 5);
        QCOMPARE(l.elenco.cerca("Rossi Maria"), -1);
    }

    // Every bad line is refused with its number and a reason that names what is wrong.
    void righeRifiutate_data()
    {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("parola"); // a part of the reason

        QTest::newRow("segno sconosciuto")
            << QByteArray("Rossi Mario\nBianchi Luca; dsa\n") << 2 << QStringLiteral("«dsa»");
        QTest::newRow("tavola senza alta leggibilità")
            << QByteArray("# c\n\nRossi Mario; tavola pitagorica\n") << 3
            << QStringLiteral("va insieme");
        QTest::newRow("nome mancante") << QByteArray("Rossi Mario\n ; alta leggibilità\n") << 2
                                       << QStringLiteral("manca il nome");
        QTest::newRow("cifra nel nome")
            << QByteArray("Rossi Mario 2\n") << 1 << QStringLiteral("«2»");
        QTest::newRow("segno di per")
            << QByteArray("Rossi \xC3\x97 Mario\n") << 1 << QStringLiteral("«×»");
        QTest::newRow("carattere di controllo")
            << QByteArray("Rossi\x07Mario\n") << 1 << QStringLiteral("controllo");
        QTest::newRow("non UTF-8") << QByteArray("Rossi Mario\nN\xFA\xF1"
                                                 "ez\n")
                                   << 2 << QStringLiteral("UTF-8");
        QTest::newRow("UTF-8 troncato")
            << QByteArray("Rossi Mari\xC3") << 1 << QStringLiteral("UTF-8");
        QTest::newRow("nome doppio") << QByteArray("Rossi Mario\nBianchi Luca\nrossi  MARIO\n") << 3
                                     << QStringLiteral("già nell'elenco");
        // 27 letters, one of them two bytes long: characters are counted, not bytes.
        QTest::newRow("nome troppo lungo") << QByteArray("Rossi Mario\n\xC3\x80"
                                                         "bcdefghij klmnopqrst uvwxy\n")
                                           << 2 << QStringLiteral("27 caratteri");
    }
    void righeRifiutate()
    {
        QFETCH(QByteArray, testo);
        QFETCH(int, riga);
        QFETCH(QString, parola);
        const LetturaElenco l = leggiElencoClasse(testo.toStdString());
        QCOMPARE(l.riga, riga);
        const QString errore = QString::fromStdString(l.errore);
        QVERIFY2(errore.startsWith(QStringLiteral("Riga %1: ").arg(riga)), qPrintable(errore));
        QVERIFY2(errore.contains(parola), qPrintable(errore));
        QVERIFY(l.elenco.alunni.empty() || !l.errore.empty());
    }

    // The longest name that fits is taken; a list of as many pupils as a set has sheets is
    // taken, one more is refused on the line that overflows; a list of comments holds nobody.
    void limiti()
    {
        const std::string lungo(kLunghezzaMassimaNome, 'a');
        QCOMPARE(leggiElencoClasse(lungo).errore, std::string());

        std::string classe;
        for (int k = 0; k < kCopieMassime; ++k)
            classe += "Alunno " + std::string(1, char('a' + k / 26)) + char('a' + k % 26) + "\n";
        QCOMPARE(leggiElencoClasse(classe).elenco.alunni.size(), std::size_t(kCopieMassime));
        const LetturaElenco troppi = leggiElencoClasse(classe + "# ultima\nUltimo Alunno\n");
        QCOMPARE(troppi.riga, kCopieMassime + 2);

        const LetturaElenco vuoto = leggiElencoClasse("# nessuno\n\n");
        QCOMPARE(vuoto.riga, 0);
        QCOMPARE(vuoto.errore, std::string("L'elenco non ha nessun alunno."));
    }
};

QTEST_APPLESS_MAIN(TestElencoClasse)
#include "tst_elencoclasse.moc"
