// SPDX-License-Identifier: GPL-3.0-or-later
// Lines on every printer that draws: where they start and end, how wide, how grey, dashed or
// not, on the PDF, on the preview image and in the tests' recording printer.
#include "ErroreStampa.h"
#include "FormatoPagina.h"
#include "LetturaPdf.h"
#include "StampanteImmagine.h"
#include "StampantePdf.h"
#include "StampanteRegistratrice.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace vorteno;
using namespace vorteno::prova;

// Draws the same strokes on three printers and checks each by its own means: the PDF is saved and
// read back, the preview image is sampled pixel by pixel, and the recorder's stored values are
// compared. Input is in twips from the printable area's corner; suFoglio() turns it into points
// from the sheet's corner, the unit in which the PDF and image checks work. Two further tests
// cover refused strokes and lines that run past the area. The metatype declared here lets Tratto
// serve as a test data column.
Q_DECLARE_METATYPE(vorteno::Tratto)

namespace {

// 72 points to the inch of 25.4 mm, so a 10 mm margin is about 28.35 points.
constexpr double kPuntiPerMm = 72 / 25.4;
constexpr double kTwipPerPunto = 20;
constexpr double kDpiAnteprima = 300;

// A4 with a printable area that does not start at the sheet's corner.
FormatoPagina formatoConMargini()
{
    // The 10 and 15 mm margins differ, so a forgotten offset or swapped axes would move the
    // expected points.
    return {"iso_a4_210x297mm", 210, 297, 10, 15, 10, 15};
}

// For x 720 and y 1440 twips the result is 28.35 + 36 = 64.35 and 42.52 + 72 = 114.52 points.
QPointF suFoglio(const FormatoPagina &f, double xTwip, double yTwip)
{
    return {f.sinistraMm * kPuntiPerMm + xTwip / kTwipPerPunto,
            f.altoMm * kPuntiPerMm + yTwip / kTwipPerPunto};
}

// The tolerance holds for each axis by itself, so the accepted region is a square, not a circle.
bool vicini(QPointF a, QPointF b, double tolleranza)
{
    return std::abs(a.x() - b.x()) <= tolleranza && std::abs(a.y() - b.y()) <= tolleranza;
}

QString comePunto(QPointF p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// How dark the image is around a point (points from the sheet's corner): the darkest pixel
// within raggio pixels, 0 white … 1 black.
double scuro(const QImage &img, QPointF punti, int raggio)
{
    // At 300 dpi a point is about 4.17 pixels, so a 0.3 point stroke is little more than one pixel
    // wide.
    const double pixel = kDpiAnteprima / 72;
    const int cx = static_cast<int>(std::lround(punti.x() * pixel));
    const int cy = static_cast<int>(std::lround(punti.y() * pixel));
    // Starting from white means that an area wholly outside the image counts as 0, not as dark.
    // Taking the darkest pixel lets raggio absorb the rounding of the centre.
    int minimo = 255;
    for (int y = cy - raggio; y <= cy + raggio; ++y)
        for (int x = cx - raggio; x <= cx + raggio; ++x)
            if (img.valid(x, y))
                minimo = std::min(minimo, qGray(img.pixel(x, y)));
    return 1 - minimo / 255.0;
}

} // namespace

class TstLinea : public QObject
{
    Q_OBJECT

private slots:
    void linee_data();
    // Qt Test looks for a data function named after each test; these forwarders let three tests
    // share one table.
    void pdf_data() { linee_data(); }
    void pdf();
    void anteprima_data() { linee_data(); }
    void anteprima();
    void registratrice_data() { linee_data(); }
    void registratrice();
    void trattoNonValido_data();
    void trattoNonValido();
    void fuoriArea_data();
    void fuoriArea();
};

void TstLinea::linee_data()
{
    QTest::addColumn<QLineF>("linea"); // twips from the printable area's corner
    QTest::addColumn<Tratto>("tratto");
    QTest::newRow("orizzontale nera, 1 pt")
        << QLineF(720, 1440, 8640, 1440) << Tratto {1, 1, false};
    QTest::newRow("verticale di quadretto, 0,3 pt al 60 %")
        << QLineF(2000, 500, 2000, 6000) << Tratto {0.3f, 0.6f, false};
    // The length is 1134 twips, 56.7 points or about 20 mm.
    QTest::newRow("tratteggiata, casella del riporto")
        << QLineF(3000, 3000, 3000 + 283.5 * 4, 3000) << Tratto {0.3f, 0.6f, true};
    QTest::newRow("obliqua, 0,8 pt") << QLineF(500, 500, 3000, 4000) << Tratto {0.8f, 1, false};
    // With x at 0 half of the 2 point width lies left of the printable area, and the end points
    // are still expected unshifted.
    QTest::newRow("sul bordo dell'area, grigio chiaro tratteggiato")
        << QLineF(0, 0, 0, 4000) << Tratto {2, 0.25f, true};
}

// Reads the line and the word back from the saved file, so the check covers what a PDF reader
// would find and not the printer's own state.
void TstLinea::pdf()
{
    QFETCH(QLineF, linea);
    QFETCH(Tratto, tratto);
    const FormatoPagina formato = formatoConMargini();
    StampantePdf s(formato);
    s.FontCount();
    s.SetFontName("Courier New");
    s.SetFontSize(12);
    s.SetCurrentX(4000);
    s.SetCurrentY(7000);
    s.Line(static_cast<float>(linea.x1()), static_cast<float>(linea.y1()),
           static_cast<float>(linea.x2()), static_cast<float>(linea.y2()), tratto);
    // The line leaves the current position where it was.
    s.Print("dopo", false);
    s.EndDoc();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("linea.pdf"));
    // An empty result is taken as success.
    QVERIFY(salvaDocumento(pdf, s.documento()).isEmpty());
    const QList<LineaPdf> linee = lineePdf(pdf, 1);
    QCOMPARE(linee.size(), 1);
    const LineaPdf &l = linee.front();
    const QPointF da = suFoglio(formato, linea.x1(), linea.y1());
    const QPointF a = suFoglio(formato, linea.x2(), linea.y2());
    // Start is compared with start and end with end, so a line drawn in the opposite direction
    // fails too.
    QVERIFY2(vicini(l.da, da, 0.01) && vicini(l.a, a, 0.01),
             qPrintable(comePunto(l.da) + "-" + comePunto(l.a)));
    QVERIFY(std::abs(l.punti - tratto.punti) < 0.01);
    QVERIFY2(std::abs(l.nero - tratto.nero) < 0.01, qPrintable(QString::number(l.nero)));
    if (tratto.tratteggiato) {
        // A dashed stroke has a pattern of two lengths, dash then gap; a solid one has none.
        QCOMPARE(l.trattini.size(), 2);
        QVERIFY(std::abs(l.trattini[0] - kTrattinoPunti) < 0.01);
        QVERIFY(std::abs(l.trattini[1] - kSpazioTrattinoPunti) < 0.01);
    } else {
        QVERIFY(l.trattini.isEmpty());
    }

    const QList<ParolaPdf> parole = parolePdf(pdf, 1);
    QCOMPARE(parole.size(), 1);
    QCOMPARE(parole.front().testo, QStringLiteral("dopo"));
    // The word should sit 200 and 350 points from the area's corner, the position set before the
    // line. Text gets a wider tolerance than the line's 0.01.
    QVERIFY(
        vicini(QPointF(parole.front().x, parole.front().y), suFoglio(formato, 4000, 7000), 0.1));
}

// Samples three places near the line's start: the middle of the first dash, the paper beside it
// and the middle of the first gap.
void TstLinea::anteprima()
{
    QFETCH(QLineF, linea);
    QFETCH(Tratto, tratto);
    const FormatoPagina formato = formatoConMargini();
    StampanteImmagine s(kDpiAnteprima, formato);
    s.Line(static_cast<float>(linea.x1()), static_cast<float>(linea.y1()),
           static_cast<float>(linea.x2()), static_cast<float>(linea.y2()), tratto);
    s.EndDoc();
    QCOMPARE(s.pagine().size(), std::size_t(1));
    const QImage &img = s.pagine().front();

    const QPointF da = suFoglio(formato, linea.x1(), linea.y1());
    const QPointF a = suFoglio(formato, linea.x2(), linea.y2());
    // A vector of length 1 along the line, so the multiples below are distances in points. For a
    // line running right it is (1, 0), and the normal (0, 1) points down the sheet.
    const QPointF verso = (a - da) / QLineF(da, a).length();
    const QPointF normale(-verso.y(), verso.x());
    // Inside the first dash the line is about as dark as asked; a gap and the paper beside
    // the line are white.
    const double suLinea = scuro(img, da + verso * (kTrattinoPunti / 2), 1);
    // The bounds are wide because a thin stroke may cover its pixels only partly: a darkness of
    // 0.6 accepts values between 0.36 and 0.7.
    QVERIFY2(suLinea > 0.6 * tratto.nero && suLinea < tratto.nero + 0.1,
             qPrintable(QString::number(suLinea)));
    // The stroke reaches only half its width from the centre, so width + 2 points is more than 2
    // points clear of its edge, well beyond the one pixel searched around it.
    QVERIFY(scuro(img, da + verso * (kTrattinoPunti / 2) + normale * (tratto.punti + 2), 1) < 0.05);
    // The same point serves both cases: white for a dashed line, still dark for a solid one.
    const double nelloSpazio
        = scuro(img, da + verso * (kTrattinoPunti + kSpazioTrattinoPunti / 2), 1);
    if (tratto.tratteggiato)
        QVERIFY2(nelloSpazio < 0.1, qPrintable(QString::number(nelloSpazio)));
    else
        QVERIFY(nelloSpazio > 0.5 * tratto.nero);
}

void TstLinea::registratrice()
{
    QFETCH(QLineF, linea);
    QFETCH(Tratto, tratto);
    StampanteRegistratrice r;
    // The first call gives the factory, the second a service that forwards to r, so r can be
    // inspected after the printing.
    auto s = r.fabbrica()();
    s->SetCurrentX(100);
    s->Line(static_cast<float>(linea.x1()), static_cast<float>(linea.y1()),
            static_cast<float>(linea.x2()), static_cast<float>(linea.y2()), tratto);
    s->NewPage();
    s->Print("x", false);
    s->EndDoc();
    const StampanteRegistratrice::Linea attesa {
        static_cast<float>(linea.x1()), static_cast<float>(linea.y1()),
        static_cast<float>(linea.x2()), static_cast<float>(linea.y2()), tratto};
    QCOMPARE(r.lineePagine().size(), std::size_t(2));
    // Exact comparison works because both sides went through the same conversion to float and the
    // recorder stores the values unchanged.
    QCOMPARE(r.lineePagine()[0], std::vector {attesa});
    // The second page has only text, yet it needs its own empty entry to keep the two page lists
    // aligned.
    QVERIFY(r.lineePagine()[1].empty());
    QCOMPARE(r.pagine().size(), std::size_t(2));
    // Entry 0 is SetCurrentX, so the line is entry 1.
    QCOMPARE(r.registro()[1].operazione, StampanteRegistratrice::Operazione::Line);
}

void TstLinea::trattoNonValido_data()
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<QLineF>("linea");
    QTest::addColumn<Tratto>("tratto");
    QTest::addColumn<bool>("ancheRegistratrice"); // the recording printer checks the stroke only
    const QLineF buona(0, 0, 1440, 0);
    QTest::newRow("spessore nullo") << buona << Tratto {0, 1, false} << true;
    QTest::newRow("spessore negativo") << buona << Tratto {-1, 1, false} << true;
    QTest::newRow("spessore indefinito") << buona << Tratto {nan, 1, false} << true;
    // The recorder only asks for a width above 0, which infinity satisfies, hence false in the
    // last column.
    QTest::newRow("spessore infinito") << buona << Tratto {inf, 1, false} << false;
    QTest::newRow("nero negativo") << buona << Tratto {1, -0.1f, false} << true;
    QTest::newRow("nero oltre il pieno") << buona << Tratto {1, 1.5f, true} << true;
    QTest::newRow("nero indefinito") << buona << Tratto {1, nan, false} << true;
    // The recorder stores end points unchecked, so rows with a bad end point leave it out.
    QTest::newRow("estremo indefinito")
        << QLineF(0, 0, static_cast<double>(nan), 0) << Tratto {1, 1, false} << false;
    QTest::newRow("estremo infinito")
        << QLineF(0, 0, 0, static_cast<double>(inf)) << Tratto {1, 1, false} << false;
}

void TstLinea::trattoNonValido()
{
    QFETCH(QLineF, linea);
    QFETCH(Tratto, tratto);
    QFETCH(bool, ancheRegistratrice);
    // The conversion to float keeps NaN and infinity, so the bad values reach the printers as they
    // are.
    const auto x1 = static_cast<float>(linea.x1()), y1 = static_cast<float>(linea.y1());
    const auto x2 = static_cast<float>(linea.x2()), y2 = static_cast<float>(linea.y2());
    // Refused, and the document goes on: the next good line is drawn.
    StampantePdf pdf;
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, pdf.Line(x1, y1, x2, y2, tratto));
    // The default stroke has to be a valid one for this line to be accepted.
    pdf.Line(0, 0, 1440, 0, {});
    pdf.EndDoc();
    QVERIFY(!pdf.documento().isEmpty());
    StampanteImmagine immagine(72, formatoFoglioA4());
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, immagine.Line(x1, y1, x2, y2, tratto));
    immagine.Line(0, 0, 1440, 0, {});
    immagine.EndDoc();
    QCOMPARE(immagine.pagine().size(), std::size_t(1));
    if (ancheRegistratrice) {
        StampanteRegistratrice r;
        QVERIFY_THROWS_EXCEPTION(ErroreStampa, r.Line(x1, y1, x2, y2, tratto));
    }
}

void TstLinea::fuoriArea_data()
{
    QTest::addColumn<double>("fine"); // x of the line's end, twips
    QTest::addColumn<bool>("troppoPiccolo");
    // The printable area is 190 mm wide: 10772 twips.
    QTest::newRow("nell'area") << 10000.0 << false;
    QTest::newRow("oltre l'area, la pagina rimpicciolisce") << 12000.0 << false;
    QTest::newRow("troppo oltre") << 14000.0 << true;
}

void TstLinea::fuoriArea()
{
    QFETCH(double, fine);
    QFETCH(bool, troppoPiccolo);
    const FormatoPagina formato = formatoConMargini();
    const Tratto tratto {1, 1, false};
    StampantePdf s(formato);
    s.Line(0, 1440, static_cast<float>(fine), 1440, tratto);
    if (troppoPiccolo) {
        // Line() accepts the long line and EndDoc() refuses it, so the exception is expected only
        // here.
        QVERIFY_THROWS_EXCEPTION(ErroreFoglioPiccolo, s.EndDoc());
        return;
    }
    s.EndDoc();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("linea.pdf"));
    QVERIFY(salvaDocumento(pdf, s.documento()).isEmpty());
    const QList<LineaPdf> linee = lineePdf(pdf, 1);
    QCOMPARE(linee.size(), 1);
    // A line that does not fit makes the page smaller from its corner until the line, with its
    // width, ends at the area's right edge.
    const double area = (formato.larghezzaMm - formato.sinistraMm - formato.destraMm) * kPuntiPerMm
        * kTwipPerPunto;
    // Half the stroke's width lies past its centre: 1 point adds 10 twips, so a line ending at
    // 12000 takes up 12010.
    const double occupato = fine + tratto.punti * kTwipPerPunto / 2;
    // The cap at 1 keeps a line that fits from being enlarged. For 12000 the scale is 10772 /
    // 12010, about 0.897, which puts the end near 10763 twips and the stroke's outer edge on the
    // area's border.
    const double scala = std::min(1.0, area / occupato);
    QVERIFY2(vicini(linee.front().a, suFoglio(formato, fine * scala, 1440 * scala), 0.01),
             qPrintable(comePunto(linee.front().a)));
    // The width shrinks with the page, from 1 point to about 0.9 in the second row.
    QVERIFY(std::abs(linee.front().punti - scala * tratto.punti) < 0.01);
}

// Supplies main() with the application object. The moc file has to be included below because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TstLinea)
#include "tst_linea.moc"
