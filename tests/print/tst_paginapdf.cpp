// SPDX-License-Identifier: GPL-3.0-or-later
// The page as Qt draws it: each text's top-left corner where it was asked for, on any medium.
#include "ElencoFont.h"
#include "ErroreStampa.h"
#include "FormatoPagina.h"
#include "LetturaPdf.h"
#include "PaginaPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace vorteno;
using namespace vorteno::prova;

namespace {

constexpr double kPuntiPerMm = 72 / 25.4;
constexpr double kTolleranza = 0.1; // points: two twips

} // namespace

class TstPaginaPdf : public QObject
{
    Q_OBJECT

private slots:
    void posizioni_data();
    void posizioni();
    void carattereMancante();
    void testoRiletto_data();
    void testoRiletto();
    void piuPagine();
    void foglioTroppoPiccolo();
    void paginaChiusa();
};

void TstPaginaPdf::posizioni_data()
{
    QTest::addColumn<QString>("nome"); // the standard name the clone stands for
    QTest::addColumn<QString>("carta");
    QTest::addColumn<double>("sinistraMm");
    QTest::addColumn<double>("altoMm");
    QTest::addColumn<bool>("ridotta"); // the printable area is shorter than the page's lines

    QTest::newRow("Courier New su A4, margini di mezzo pollice")
        << "Courier New"
        << "iso_a4_210x297mm" << 6.35 << 12.7 << true;
    QTest::newRow("Courier New su A4, margini di 5 mm")
        << "Courier New"
        << "iso_a4_210x297mm" << 5.0 << 5.0 << false;
    QTest::newRow("Courier New su Letter, senza margini")
        << "Courier New"
        << "na_letter_8.5x11in" << 0.0 << 0.0 << false;
    // Margins that are no whole number of points must not be rounded.
    QTest::newRow("Courier su A4, margini in millimetri")
        << "Courier"
        << "iso_a4_210x297mm" << 4.0 << 3.0 << false;
    QTest::newRow("Courier su A4, margini di 15 mm") << "Courier"
                                                     << "iso_a4_210x297mm" << 10.0 << 15.0 << true;
}

void TstPaginaPdf::posizioni()
{
    QFETCH(QString, nome);
    QFETCH(QString, carta);
    QFETCH(double, sinistraMm);
    QFETCH(double, altoMm);
    QFETCH(bool, ridotta);
    const std::string famiglia = cloneMetrico(nome.toStdString());
    QVERIFY2(!famiglia.empty(), "no metric clone of this family is installed (fonts-liberation)");

    const bool a4 = carta.startsWith(QStringLiteral("iso_a4"));
    const FormatoPagina formato {carta.toStdString(),
                                 a4 ? 210.0 : 215.9,
                                 a4 ? 297.0 : 279.4,
                                 sinistraMm,
                                 altoMm,
                                 sinistraMm,
                                 altoMm};
    const QList<RigaAttesa> righe = {
        {1000, 1000, 14, QStringLiteral("Cognome e nome:")},
        {8500, 14600, 12, QStringLiteral(" 7 x  . = 35  ( 5)")},
        {1000, 15500, 8, QStringLiteral("Livello di difficoltà Numeri da 60 a 99")},
        {0, 0, 10, QStringLiteral("angolo")},
    };

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    double basso = 0; // of the lowest line, twips
    {
        PaginaPdf pagina;
        for (const RigaAttesa &r : righe) {
            const PaginaPdf::Misure m
                = pagina.scrivi(famiglia, r.punti, r.x, r.y, r.testo.toStdString());
            // A fixed pitch of 3/5 em: 12 twips per character and point.
            QVERIFY(std::abs(m.larghezza - 12 * r.punti * r.testo.size()) < 2);
            QVERIFY(m.interlinea > 20 * r.punti && m.interlinea < 30 * r.punti);
            basso = std::max(basso, r.y + m.interlinea);
        }
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pagina.chiudi(formato));
    }
    // Lines that do not fit the printable area make the whole page smaller, from its corner,
    // until the lowest one ends at the area's bottom.
    const double altezzaArea = (formato.altezzaMm - 2 * altoMm) / 25.4 * 1440;
    const double scala = ridotta ? altezzaArea / basso : 1.0;
    QCOMPARE(basso > altezzaArea, ridotta);

    // Every word at its place in the printable area, and no other word.
    const AreaPdf area {sinistraMm * kPuntiPerMm, altoMm * kPuntiPerMm,
                        (formato.larghezzaMm - sinistraMm) * kPuntiPerMm,
                        (formato.altezzaMm - altoMm) * kPuntiPerMm};
    const QString errore = confrontaParole(parolePdf(pdf), righe, area, scala, kTolleranza);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
}

void TstPaginaPdf::carattereMancante()
{
    // A character the fixed-pitch face lacks still reaches the page, from another font.
    const std::string famiglia = cloneMetrico("Courier New");
    QVERIFY2(!famiglia.empty(), "no metric clone of Courier New is installed (fonts-liberation)");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagina.pdf"));
    {
        PaginaPdf pagina;
        pagina.scrivi(famiglia, 12, 1000, 1000, "Visto \u2713 fatto");
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pagina.chiudi({"iso_a4_210x297mm", 210, 297, 10, 10, 10, 10}));
    }
    QStringList testi;
    for (const ParolaPdf &p : parolePdf(pdf))
        testi << p.testo;
    QCOMPARE(
        testi,
        (QStringList {QStringLiteral("Visto"), QStringLiteral("\u2713"), QStringLiteral("fatto")}));
}

void TstPaginaPdf::testoRiletto_data()
{
    QTest::addColumn<QList<QPointF>>("posti"); // twips: each text's top-left corner
    QTest::addColumn<QStringList>("testi");
    QTest::addColumn<double>("punti");

    QTest::newRow("delimitatori della stringa e lettere accentate")
        << QList<QPointF> {{1000, 1000}, {1000, 1300}, {1000, 1600}, {1000, 1900}}
        << QStringList {QStringLiteral("(a) b)"), QStringLiteral("c\\d (e"),
                        QStringLiteral("\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9 perch\u00e9"),
                        QStringLiteral("\u00abvia\u00bb 50\u00b0")}
        << 12.0;

    // More different characters than one byte can number: Latin-1's letters and signs, Latin
    // Extended-A, Greek and Cyrillic capitals and small letters, 40 to a line.
    QString tutti;
    for (char16_t c = 0xa1; c <= 0x17f; ++c)
        if (c != 0xad) // the soft hyphen is never shown
            tutti += QChar(c);
    for (char16_t c = 0x391; c <= 0x3a9; ++c)
        if (c != 0x3a2)
            tutti += QChar(c);
    for (char16_t c = 0x410; c <= 0x44f; ++c)
        tutti += QChar(c);
    QList<QPointF> posti;
    QStringList righe;
    for (qsizetype k = 0; k < tutti.size(); k += 40) {
        posti.append(QPointF(1000, 1000 + 300 * double(posti.size())));
        righe.append(tutti.mid(k, 40));
    }
    QVERIFY(tutti.size() > 256);
    QTest::newRow("più di 256 caratteri diversi") << posti << righe << 12.0;

    // Digits of 16 points in neighbouring 5-mm squares on one line (a gap of less than a third
    // of the size between them) are words of their own, though the page writes the line as one
    // string.
    QList<QPointF> caselle;
    QStringList cifre;
    for (int k = 0; k < 8; ++k) {
        caselle.append(QPointF(1000 + 5 / 25.4 * 1440 * k, 2000));
        cifre.append(QString::number((3 * k + 1) % 10));
    }
    QTest::newRow("cifre in caselle vicine") << caselle << cifre << 16.0;
}

void TstPaginaPdf::testoRiletto()
{
    // What the page shows reads back as its words, with every face embedded.
    QFETCH(QList<QPointF>, posti);
    QFETCH(QStringList, testi);
    QFETCH(double, punti);
    const std::string famiglia = cloneMetrico("Courier New");
    QVERIFY2(!famiglia.empty(), "no metric clone of Courier New is installed (fonts-liberation)");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("testo.pdf"));
    {
        PaginaPdf pagina;
        for (qsizetype k = 0; k < testi.size(); ++k)
            pagina.scrivi(famiglia, punti, posti[k].x(), posti[k].y(), testi[k].toStdString());
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pagina.chiudi({"iso_a4_210x297mm", 210, 297, 10, 10, 10, 10}));
    }
    QStringList attese;
    for (const QString &t : testi)
        attese += t.split(u' ', Qt::SkipEmptyParts);
    QStringList lette;
    for (const ParolaPdf &p : parolePdf(pdf))
        lette << p.testo;
    QCOMPARE(lette, attese);
    const QList<FontPdf> font = fontPdf(pdf, 1);
    QVERIFY(!font.isEmpty());
    for (const FontPdf &f : font)
        QVERIFY2(f.incorporato, qPrintable(f.nome));
}

void TstPaginaPdf::piuPagine()
{
    // Every page of a document has its texts at the same places from the printable corner.
    const std::string famiglia = cloneMetrico("Courier New");
    QVERIFY2(!famiglia.empty(), "no metric clone of Courier New is installed (fonts-liberation)");
    const FormatoPagina formato {"iso_a4_210x297mm", 210, 297, 6.35, 12.7, 6.35, 12.7};
    const QStringList testi
        = {QStringLiteral("prima"), QStringLiteral("seconda"), QStringLiteral("terza")};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("pagine.pdf"));
    {
        PaginaPdf pagina;
        for (int n = 0; n < testi.size(); ++n) {
            if (n > 0)
                pagina.nuovaPagina();
            pagina.scrivi(famiglia, 12, 1000, 1000 + 500 * n, testi[n].toStdString());
        }
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pagina.chiudi(formato));
    }
    for (int n = 0; n < testi.size(); ++n) {
        const QList<ParolaPdf> trovate = parolePdf(pdf, n + 1);
        QCOMPARE(trovate.size(), 1);
        QCOMPARE(trovate[0].testo, testi[n]);
        QVERIFY(std::abs(trovate[0].x - (6.35 * kPuntiPerMm + 50)) <= kTolleranza);
        QVERIFY(std::abs(trovate[0].y - (12.7 * kPuntiPerMm + 50 + 25 * n)) <= kTolleranza);
    }
    QVERIFY(parolePdf(pdf, testi.size() + 1).isEmpty());
}

void TstPaginaPdf::foglioTroppoPiccolo()
{
    // A5 would need the page a third smaller: nothing is made, and the reason is told apart.
    const std::string famiglia = cloneMetrico("Courier New");
    QVERIFY2(!famiglia.empty(), "no metric clone of Courier New is installed (fonts-liberation)");
    PaginaPdf pagina;
    pagina.scrivi(famiglia, 14, 1000, 1000, "Cognome e nome:");
    pagina.scrivi(famiglia, 8, 1000, 15500, "Livello di difficoltà Numeri da 1 a 30");
    QVERIFY_THROWS_EXCEPTION(ErroreFoglioPiccolo,
                             pagina.chiudi({"iso_a5_148x210mm", 148, 210, 6.35, 12.7, 6.35, 12.7}));
}

void TstPaginaPdf::paginaChiusa()
{
    const FormatoPagina a4 {"iso_a4_210x297mm", 210, 297, 10, 10, 10, 10};
    PaginaPdf pagina;
    pagina.scrivi("Liberation Mono", 10, 0, 0, "x");
    QVERIFY(!pagina.chiudi(a4).isEmpty());
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, pagina.scrivi("Liberation Mono", 10, 0, 0, "y"));
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, pagina.chiudi(a4));
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, pagina.nuovaPagina());
}

QTEST_MAIN(TstPaginaPdf)
#include "tst_paginapdf.moc"
