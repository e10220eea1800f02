// SPDX-License-Identifier: GPL-3.0-or-later
// Every message the program can show is explained in its guide: the messages are read from
// the program's sources as they are written today, so a new one without its explanation fails
// here, naming where it is written.

#include "EstraiMessaggi.h"
#include "Sezioni.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace vorteno;

namespace {

// The program's own folders; the guide, the tests and the benchmarks show no message of it.
const QStringList kCartelle = {"app", "core", "font", "istanza", "print", "ui"};

// Joins all sections, each ended by a newline so that words of neighbouring sections do not run
// together, then folds the whole once. Messages go through the same piega() before the search, so
// both sides have one form.
QString testoGuida()
{
    QString tutto;
    for (const guida::Sezione &s : guida::sezioni())
        tutto += guida::testoSezione(s) + u'\n';
    return guida::piega(tutto);
}

} // namespace

// The first test checks the extractor on fixed samples; the second relies on that extractor to
// read the real sources.
class TestMessaggiGuida : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with estrazione() by the _data suffix and runs that test once for each
    // row, so the two must be renamed together.
    void estrazione_data();
    void estrazione();
    void ogniMessaggioNellaGuida();
};

void TestMessaggiGuida::estrazione_data()
{
    QTest::addColumn<QString>("sorgente");
    QTest::addColumn<QStringList>("attesi");

    // Adjacent literals are joined before trimming: "Il foglio " and "è piccolo." give one piece,
    // without the closing full stop.
    QTest::newRow("costante su più righe")
        << "constexpr const char *kMessaggioFoglio\n    = \"Il foglio \"\n      \"è piccolo.\";"
        << QStringList {"Il foglio è piccolo"};
    QTest::newRow("avviso in linea") << "inline constexpr const char *kAvvisoX = \"Attenzione: "
                                        "nessuna cartella privata.\\n\";"
                                     << QStringList {"Attenzione: nessuna cartella privata"};
    QTest::newRow("finestra di messaggio")
        << "    ui::MsgBox(QStringLiteral(\" File mancante\"));" << QStringList {"File mancante"};
    // The call holds no literal of its own; the text is taken where the constant is defined, as in
    // the next row.
    QTest::newRow("messaggio da una costante: nulla di nuovo")
        << "MsgBox(QString::fromUtf8(kMessaggioNonSalvato).arg(errore));" << QStringList {};
    QTest::newRow("con un valore in mezzo")
        << "constexpr const char *kMessaggioNonSalvato = \"Il PDF non è stato salvato: %1\";"
        << QStringList {"Il PDF non è stato salvato"};
    // Five literals, two pieces: the quote and bracket before "ammesso" are trimmed, while ": \"",
    // " a " and ")." yield nothing.
    QTest::newRow("motivo della riga di comando a pezzi")
        << "throw ErroreUso {\"valore non valido per \" + std::string(opzione) + \": \\\"\"\n"
           "    + std::string(valore) + \"\\\" (ammesso un numero da \" + std::to_string(a)\n"
           "    + \" a \" + std::to_string(b) + \").\"};"
        << QStringList {"valore non valido per", "ammesso un numero da"};
    QTest::newRow("fallimento")
        << "return fallimento(\"impossibile salvare \" + *r.pdf + \": \" + e.toStdString());"
        << QStringList {"impossibile salvare"};
    // %s splits the text in two because its value is known only at run time; the dot in
    // "Vorteno.1" and the final "=" stay.
    QTest::newRow("riga del programma con formato")
        << "std::fprintf(stderr, \"Vorteno.1: schermo DISPLAY=%s non raggiungibile; avviare "
           "da una sessione.\\n\", d);"
        << QStringList {"Vorteno.1: schermo DISPLAY=",
                        "non raggiungibile; avviare da una sessione"};
    QTest::newRow("nei commenti non conta")
        << "// kMessaggioVecchio = \"non più usato\"\n/* MsgBox(QStringLiteral(\"nemmeno\")) */"
        << QStringList {};
    QTest::newRow("virgolette dentro il testo")
        << "constexpr const char *kMessaggioQ = \"La stampante \\\"Q\\\" è ferma.\";"
        << QStringList {"La stampante \"Q\" è ferma"};
    // Comments must be recognised with strings in mind, or this text would be cut at "//".
    QTest::newRow("barra in una stringa non è un commento")
        << "constexpr const char *kMessaggioP = \"Percorso a/b //non commento\";"
        << QStringList {"Percorso a/b //non commento"};
}

void TestMessaggiGuida::estrazione()
{
    QFETCH(QString, sorgente);
    QFETCH(QStringList, attesi);
    QStringList trovati;
    for (const estrai::Messaggio &m : estrai::messaggi(sorgente))
        trovati << m.pezzo;
    // A piece found twice counts once, but order still matters: QCOMPARE compares the lists
    // element by element.
    trovati.removeDuplicates();
    QCOMPARE(trovati, attesi);
}

void TestMessaggiGuida::ogniMessaggioNellaGuida()
{
    // This local does not hide the namespace: a name before :: is never looked up among variables,
    // so guida::piega still resolves below.
    const QString guida = testoGuida();
    QStringList mancanti;
    // Holds every distinct piece, explained or not, for the checks after the loop.
    QSet<QString> visti;
    QSet<QString> segnalati;
    for (const QString &cartella : kCartelle) {
        QDirIterator file(QStringLiteral(VORTENO_SORGENTI "/") + cartella,
                          {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                          QDirIterator::Subdirectories);
        while (file.hasNext()) {
            const QString percorso = file.next();
            QFile f(percorso);
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const estrai::Messaggio &m : estrai::messaggi(QString::fromUtf8(f.readAll()))) {
                visti.insert(m.pezzo);
                if (!guida.contains(guida::piega(m.pezzo)) && !segnalati.contains(m.pezzo)) {
                    segnalati.insert(m.pezzo);
                    // sizeof counts the terminating null, which makes up for the slash: with
                    // "/src" it is 5, and "/src/ui/a.cpp" becomes "ui/a.cpp". The piece goes in
                    // last, so a "%1" inside it would not be replaced.
                    mancanti << QStringLiteral("%1:%2: \"%3\"")
                                    .arg(percorso.mid(qsizetype(sizeof VORTENO_SORGENTI)))
                                    .arg(m.riga)
                                    .arg(m.pezzo);
                }
            }
        }
    }
    // An extraction that finds nothing, or misses the messages every run can show, proves
    // nothing.
    QVERIFY2(visti.size() >= 20, qPrintable(QString::number(visti.size())));
    // These must equal the extracted pieces exactly, as no folding is applied here; rewording one
    // in the sources means changing it here too.
    for (const char *noto : {"File mancante", "Problema di stampa nella stampante utilizzata",
                             "Devi installare il font Courier o il font Courier New"})
        QVERIFY2(visti.contains(QString::fromUtf8(noto)), noto);
    // Printed before the check, which leaves the function when it fails, so one run lists every
    // missing message.
    for (const QString &m : mancanti)
        qWarning("%s", qPrintable(m));
    QVERIFY2(mancanti.isEmpty(),
             "messages the guide does not explain, listed above: add them "
             "to guide/pagine/problemi.html or riga-di-comando.html");
}

QTEST_MAIN(TestMessaggiGuida)
#include "tst_messaggiguida.moc"
