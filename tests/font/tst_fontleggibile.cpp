// SPDX-License-Identifier: GPL-3.0-or-later
// The type of high-readability pages: the first installed of the families made for it, else the
// system's sans-serif, named so that the teacher can be told.
#include "FontLeggibile.h"

#include "ConfigFontProva.h"

#include <QTemporaryDir>
#include <QTest>

#include <fontconfig/fontconfig.h>

using namespace vorteno;

namespace {

// Checks the choice of a readable font in two separate steps. The first gives sceltaFontLeggibile
// made-up lists of families and a sans-serif name, so it needs no installed font. The second
// points fontconfig at these folders through soloQuesteCartelle, asks famigliaSansSerif for its
// answer and then resets the configuration. That order matters, because the current configuration
// is shared by the whole process.
constexpr const char *kAndika = "/usr/share/fonts/truetype/andika";
constexpr const char *kDejaVu = "/usr/share/fonts/truetype/dejavu";
constexpr const char *kLiberation = "/usr/share/fonts/truetype/liberation";

// Turns the table's Qt strings into UTF-8 standard strings and keeps their order, which matters
// for the rows where a less preferred name comes first.
std::vector<std::string> elenco(const QStringList &nomi)
{
    std::vector<std::string> e;
    for (const QString &n : nomi)
        e.push_back(n.toStdString());
    return e;
}

} // namespace

class TstFontLeggibile : public QObject
{
    Q_OBJECT

private slots:
    void scelta_data();
    void scelta();
    void sansSerifDelSistema_data();
    void sansSerifDelSistema();

private:
    // Holds the fonts.conf and the font cache for each row of sansSerifDelSistema. A row
    // overwrites the previous fonts.conf, and the folder is removed with the test object.
    QTemporaryDir m_cache;
};

void TstFontLeggibile::scelta_data()
{
    QTest::addColumn<QStringList>("offerti");
    QTest::addColumn<QString>("sansSerif");
    QTest::addColumn<QString>("nome");
    // True when one of the families made for reading was found, false when the name is the
    // sans-serif or empty.
    QTest::addColumn<bool>("adatto");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QTest::newRow("solo Andika") << QStringList {"Courier New", "Andika", "DejaVu Sans"} << dejaVu
                                 << "Andika" << true;
    // Andika stands first in the list and still loses: the preference among families decides, not
    // the order in which they are offered.
    QTest::newRow("EasyReading prima di tutte")
        << QStringList {"Andika", "Biancoenero", "EasyReading", "OpenDyslexic"} << dejaVu
        << "EasyReading" << true;
    QTest::newRow("Biancoenero prima di Andika")
        << QStringList {"Andika", "Biancoenero"} << dejaVu << "Biancoenero" << true;
    QTest::newRow("OpenDyslexic per ultima")
        << QStringList {"DejaVu Sans", "OpenDyslexic"} << dejaVu << "OpenDyslexic" << true;
    // A longer name counts for its family when it begins with the family's name. EasyReadingPRO
    // even beats an exact Andika, so the family's rank comes before exactness.
    QTest::newRow("un nome più lungo")
        << QStringList {"Andika", "EasyReadingPRO"} << dejaVu << "EasyReadingPRO" << true;
    // Within one family the exact name wins, though OpenDyslexic3 is offered earlier.
    QTest::newRow("il nome esatto prima del più lungo")
        << QStringList {"OpenDyslexic3", "OpenDyslexic", "OpenDyslexicAlta"} << dejaVu
        << "OpenDyslexic" << true;
    QTest::newRow("maiuscole diverse non valgono")
        << QStringList {"andika", "DejaVu Sans"} << dejaVu << "DejaVu Sans" << false;
    QTest::newRow("nessuna: il sans-serif")
        << QStringList {"Courier New", "DejaVu Sans"} << dejaVu << "DejaVu Sans" << false;
    // The sans-serif is used only if it is among the offered fonts. DejaVu Sans is not, so the
    // name stays empty.
    QTest::newRow("nemmeno il sans-serif") << QStringList {"Courier New"} << dejaVu << "" << false;
    QTest::newRow("elenco vuoto") << QStringList {} << ""
                                  << "" << false;
}

void TstFontLeggibile::scelta()
{
    QFETCH(QStringList, offerti);
    QFETCH(QString, sansSerif);
    QFETCH(QString, nome);
    QFETCH(bool, adatto);
    const FontLeggibile f = sceltaFontLeggibile(elenco(offerti), sansSerif.toStdString());
    QCOMPARE(QString::fromStdString(f.nome), nome);
    QCOMPARE(f.adatto, adatto);
}

void TstFontLeggibile::sansSerifDelSistema_data()
{
    QTest::addColumn<QStringList>("cartelle");
    QTest::addColumn<QString>("sansSerif");
    QTest::newRow("DejaVu") << QStringList {kDejaVu} << "DejaVu Sans";
    QTest::newRow("Liberation") << QStringList {kLiberation} << "Liberation Sans";
    // Andika is a sans-serif too, but not the generic's choice when DejaVu is there.
    QTest::newRow("Andika e DejaVu") << QStringList {kAndika, kDejaVu} << "DejaVu Sans";
}

// fontconfig's answer for the generic name, against font folders of the test's own.
void TstFontLeggibile::sansSerifDelSistema()
{
    QFETCH(QStringList, cartelle);
    QFETCH(QString, sansSerif);
    const QString errore = prova::soloQuesteCartelle(cartelle, m_cache);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
    QCOMPARE(QString::fromStdString(famigliaSansSerif()), sansSerif);
    // Lets go of the test's configuration, so that later fontconfig calls do not go on using these
    // folders.
    FcConfigSetCurrent(nullptr);
}

QTEST_APPLESS_MAIN(TstFontLeggibile)
#include "tst_fontleggibile.moc"
