// SPDX-License-Identifier: GPL-3.0-or-later
// Column sheets read back from the PDF: every digit in the middle of its square and the right one
// in the key, the ruled lines on the grid, the blocks inside the printable area; compact keys and
// paper too small through the recording printer and the PDF.
#include "DisposizioneColonna.h"
#include "ElencoFont.h"
#include "LetturaPdf.h"
#include "PaginaSoluzioniColonnaCompatte.h"
#include "SchedaClasse.h"
#include "StampaClasse.h"
#include "StampaScheda.h"
#include "StampantePdf.h"
#include "StampanteRegistratrice.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace vorteno;
using namespace vorteno::prova;

Q_DECLARE_METATYPE(vorteno::RicettaColonna)

namespace {

constexpr double kTwipPerPunto = 20;
constexpr double kTwipPerMm = 1440 / 25.4;
constexpr double kTolleranza = 0.3 * kTwipPerMm;
constexpr double kMargineMm = 5;

const std::array<QString, 7> kLettere = {"u", "da", "h", "k", "dak", "hk", "M"};

FormatoPagina a4ConMargini(double mm = kMargineMm)
{
    return {"iso_a4_210x297mm", 210, 297, mm, mm, mm, mm};
}

RicettaColonna colonna(CifreColonna cifre, RiportiColonna riporti,
                       QuadrettiColonna quadretti = QuadrettiColonna::Cinque, bool prova = false,
                       bool zero = false)
{
    RicettaColonna c;
    c.cifre = cifre;
    c.riporti = riporti;
    c.quadretti = quadretti;
    c.provaDelNove = prova;
    c.zeroNelMoltiplicatore = zero;
    c.perScheda = static_cast<std::int16_t>(operazioniCheStanno(c));
    return c;
}

std::vector<SchedaClasse> serieColonna(const RicettaColonna &c, int copie, std::uint64_t blocco)
{
    RicettaScheda r;
    r.versione = kVersioneColonna;
    r.fonte = FonteScheda::Colonna;
    r.colonna = c;
    r.seme = blocco << kBitNumeroScheda;
    return componiSerie(r, copie);
}

int dieciAlla(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

int cifraDi(int n, int k)
{
    return n / dieciAlla(k) % 10;
}

int quanteCifre(int n)
{
    return n < 10 ? 1 : 1 + quanteCifre(n / 10);
}

int ridotto(int n)
{
    while (n > 9) {
        int s = 0;
        for (; n > 0; n /= 10)
            s += n % 10;
        n = s;
    }
    return n == 9 ? 0 : n;
}

using Casella = std::pair<int, int>; // column, row of the grid
using Attese = std::map<Casella, QString>;

// Where a block's squares are, worked out here from the rule the teacher's page follows (not
// taken from the layout's own code): the column letters on top; one carry row per digit of the
// second factor that gives a partial product (the zero of "zero nel moltiplicatore" gives none),
// counted upwards from the first factor, so that the units' carries are right above it; the two
// factors; with two partial products or more the sum's carries, one row per partial product and
// the result, with one the result at once. Columns from the right: the signs' last, the units'
// just left of it, each digit's place leftwards from there.
struct Righe
{
    int cifreA, cifreB;
    int parziali; // digits of the second factor that give a partial product

    static constexpr int lettere() { return 0; }
    int riporti(int r) const { return primo() - 1 - r; } // carries of partial product r
    int primo() const { return lettere() + parziali + 1; }
    int secondo() const { return primo() + 1; }
    int riportiSomma() const { return secondo() + 1; }
    int parziale(int j) const { return riportiSomma() + 1 + j; }
    int risultato() const { return parziali > 1 ? parziale(parziali) : secondo() + 1; }
    int segni() const { return cifreA + cifreB; }
    int colonna(int k) const { return segni() - 1 - k; } // of the digit of place k (units 0)
};

// What a block shows, square by square, worked out here from the digits alone: the factors and
// signs, and in the key everything a pupil writes. Only the cross of the check by nines is
// placed where the layout puts it.
void attese(Attese &m, const FormaBlocco &f, const OperazioneColonna &o, Casella angolo,
            bool soluzioni, bool lettere)
{
    const Righe g {f.cifreA, f.cifreB, f.cifreB - (f.zero ? 1 : 0)};
    const auto metti = [&](int colonna, int riga, const QString &testo) {
        const Casella c {angolo.first + colonna, angolo.second + riga};
        if (!m.emplace(c, testo).second)
            qFatal("due testi nella casella %d, %d", c.first, c.second);
    };
    const auto numero = [&](int n, int daColonna, int riga) {
        for (int k = 0; k < quanteCifre(n); ++k)
            metti(g.colonna(daColonna + k), riga, QString::number(cifraDi(n, k)));
    };
    if (lettere)
        for (int k = 0; k < f.cifreA + f.cifreB; ++k)
            metti(g.colonna(k), g.lettere(), kLettere[std::size_t(k)]);
    numero(o.a, 0, g.primo());
    metti(g.segni(), g.primo(), QStringLiteral("×"));
    numero(o.b, 0, g.secondo());
    metti(g.segni(), g.secondo(), QStringLiteral("="));
    if (!soluzioni)
        return;
    // With the zero, its row is not written: the next digit's partial product takes the next
    // row, its placeholders one more.
    std::vector<int> colonne(std::size_t((f.cifreA + f.cifreB)) + 1, 0);
    int scritti = 0;
    for (int j = 0; j < f.cifreB; ++j) {
        const int d = cifraDi(o.b, j);
        if (f.zero && d == 0)
            continue;
        int riporto = 0;
        for (int i = 0; i < f.cifreA; ++i) {
            if (riporto > 0)
                metti(g.colonna(i), g.riporti(scritti), QString::number(riporto));
            riporto = (cifraDi(o.a, i) * d + riporto) / 10;
        }
        const int parziale = o.a * d;
        if (g.parziali > 1) {
            for (int k = 0; k < j; ++k)
                metti(g.colonna(k), g.parziale(scritti), QStringLiteral("0"));
            numero(parziale, j, g.parziale(scritti));
        }
        for (int k = 0; k < quanteCifre(parziale); ++k)
            colonne[std::size_t(j + k)] += cifraDi(parziale, k);
        ++scritti;
    }
    if (g.parziali > 1) {
        int riporto = 0;
        for (int k = 0; k < (f.cifreA + f.cifreB); ++k) {
            if (riporto > 0)
                metti(g.colonna(k), g.riportiSomma(), QString::number(riporto));
            riporto = (colonne[std::size_t(k)] + riporto) / 10;
        }
    }
    numero(o.a * o.b, 0, g.risultato());
    if (f.provaDelNove) {
        const int cx = f.colonnaCroce(), cy = f.rigaCroce();
        metti(cx - 1, cy - 1, QString::number(ridotto(o.a)));
        metti(cx, cy - 1, QString::number(ridotto(o.b)));
        metti(cx - 1, cy, QString::number(ridotto(ridotto(o.a) * ridotto(o.b))));
        metti(cx, cy, QString::number(ridotto(o.a * o.b)));
    }
}

Attese atteseDellaPagina(const SchedaClasse &s, bool soluzioni)
{
    const DisposizioneColonna d = disponiColonna(s.ricetta.colonna);
    Attese m;
    for (std::size_t k = 0; k < s.moltiplicazioni.size(); ++k) {
        const Quadretto &q = d.blocchi[k];
        attese(m, d.forma, s.moltiplicazioni[k], {q.colonna, q.riga}, soluzioni,
               k == 0 || d.blocchi[k - 1].riga != q.riga);
    }
    return m;
}

// Where the reader's box of a glyph puts the middle of a digit's ink, as a share of the box's
// height below its middle: measured once on a digit drawn where its ink is known.
double centroInchiostro(const FormatoPagina &formato)
{
    StampantePdf pdf(formato);
    const std::string font = FontDellaScheda(pdf);
    QRawFont grezzo = QRawFont::fromFont(QFont(QString::fromStdString(cloneMetrico(font))));
    constexpr double kPunti = 40, kX = 3000, kY = 3000;
    grezzo.setPixelSize(kPunti * kTwipPerPunto);
    double alto = 0;
    for (const quint32 g : grezzo.glyphIndexesForString(QStringLiteral("0123456789")))
        alto = std::min(alto, grezzo.boundingRect(g).top());
    const double inchiostro = kY + grezzo.ascent() + alto / 2;
    pdf.SetFontName(font);
    pdf.SetFontSize(float(kPunti));
    pdf.SetCurrentX(float(kX));
    pdf.SetCurrentY(float(kY));
    pdf.Print("0", false);
    pdf.EndDoc();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prova.pdf"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(pdf.documento());
    f.close();
    const QList<ParolaPdf> p = parolePdf(file);
    if (p.size() != 1)
        qFatal("la cifra di prova non si legge");
    const double alto0 = (p[0].y - formato.altoMm * 72 / 25.4) * kTwipPerPunto;
    const double basso0 = (p[0].yMax - formato.altoMm * 72 / 25.4) * kTwipPerPunto;
    return (inchiostro - (alto0 + basso0) / 2) / (basso0 - alto0);
}

struct Letta
{
    double x; // middle of the ink, twips from the printable area's corner
    double y;
    QString testo;
};

// The words of the body of each page, with the middle of their ink.
std::map<int, QList<Letta>> paroleDelCorpo(const QString &file, const FormatoPagina &formato,
                                           double centro)
{
    std::map<int, QList<Letta>> r;
    const double mx = formato.sinistraMm * 72 / 25.4, my = formato.altoMm * 72 / 25.4;
    for (const ParolaPdf &p : parolePdf(file)) {
        const double x = ((p.x + p.xMax) / 2 - mx) * kTwipPerPunto;
        const double alto = (p.y - my) * kTwipPerPunto, basso = (p.yMax - my) * kTwipPerPunto;
        const double y = (alto + basso) / 2 + centro * (basso - alto);
        if (y > kCorpoColonnaY && y < kCorpoColonnaY + kCorpoColonnaAltezza)
            r[p.pagina].append({x, y, p.testo});
    }
    return r;
}

// Every text of the page's body in the middle of a square, each the one expected there, and
// nothing missing.
QString confronta(const QList<Letta> &lette, const Attese &attese, const DisposizioneColonna &d)
{
    Attese trovate;
    for (const Letta &l : lette) {
        const int c = int(std::floor((l.x - kCorpoColonnaX) / d.lato));
        const int r = int(std::floor((l.y - kCorpoColonnaY) / d.lato));
        const double dx = l.x - (kCorpoColonnaX + (c + 0.5) * d.lato);
        const double dy = l.y - (kCorpoColonnaY + (r + 0.5) * d.lato);
        if (std::hypot(dx, dy) > kTolleranza)
            return QStringLiteral("\"%1\" a %2 mm dal centro della casella %3, %4")
                .arg(l.testo)
                .arg(std::hypot(dx, dy) / kTwipPerMm, 0, 'f', 2)
                .arg(c)
                .arg(r);
        if (!trovate.emplace(Casella {c, r}, l.testo).second)
            return QStringLiteral("due testi nella casella %1, %2").arg(c).arg(r);
    }
    for (const auto &[casella, testo] : attese) {
        const auto t = trovate.find(casella);
        if (t == trovate.end())
            return QStringLiteral("manca \"%1\" nella casella %2, %3")
                .arg(testo)
                .arg(casella.first)
                .arg(casella.second);
        if (t->second != testo)
            return QStringLiteral("\"%1\" al posto di \"%2\" nella casella %3, %4")
                .arg(t->second, testo)
                .arg(casella.first)
                .arg(casella.second);
    }
    for (const auto &[casella, testo] : trovate)
        if (!attese.contains(casella))
            return QStringLiteral("\"%1\" di troppo nella casella %2, %3")
                .arg(testo)
                .arg(casella.first)
                .arg(casella.second);
    return {};
}

QString salva(const QTemporaryDir &dir, const QByteArray &documento)
{
    const QString file = dir.filePath(QStringLiteral("colonna.pdf"));
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(documento) != documento.size())
        qFatal("il PDF non si scrive");
    return file;
}

bool suLineaDellaGriglia(double v, double origine, double lato)
{
    const double n = (v - origine) / lato;
    return std::abs(n - std::round(n)) * lato < 0.05 * kTwipPerMm;
}

} // namespace

class TstStampaColonna : public QObject
{
    Q_OBJECT

private slots:
    void chiaviGiuste_data();
    void chiaviGiuste();
    void lineeSullaGriglia_data();
    void lineeSullaGriglia();
    void soluzioniCompatte();
    void segnapostoGrigi();
    void segnapostoDelloZero_data();
    void segnapostoDelloZero();
    void foglioPiccolo_data();
    void foglioPiccolo();
    void anteprima();
    void provaSotto_data();
    void provaSotto();
    void righeDistese();
};

void TstStampaColonna::provaSotto_data()
{
    QTest::addColumn<RicettaColonna>("c");
    QTest::addColumn<int>("operazioni"); // worked out from the 17 x 22 squares of 1 cm
    // Blocks 7 x 15 (3 x 3: 6 columns of digits and the signs'; 11 rows and the cross's 4),
    // 6 x 13, 4 x 9: two a row in one row, or three a row in two for 2 x 1, with 2 free squares
    // between blocks.
    QTest::newRow("3 per 3") << colonna(CifreColonna::TrePerTre, RiportiColonna::Con,
                                        QuadrettiColonna::Dieci, true)
                             << 2;
    QTest::newRow("3 per 2") << colonna(CifreColonna::TrePerDue, RiportiColonna::Con,
                                        QuadrettiColonna::Dieci, true)
                             << 2;
    QTest::newRow("2 per 1") << colonna(CifreColonna::DuePerUno, RiportiColonna::Misti,
                                        QuadrettiColonna::Dieci, true)
                             << 6;
}

// On 1 cm squares the prova del nove's cross stands under its operation, read back from the key's
// PDF: each cross (two black strokes of three squares) lies below every digit of its block but
// its own four, and within the block's width; the page holds more operations than beside.
void TstStampaColonna::provaSotto()
{
    QFETCH(RicettaColonna, c);
    QFETCH(int, operazioni);
    QCOMPARE(int(c.perScheda), operazioni);
    const FormatoPagina formato = a4ConMargini();
    const std::vector<SchedaClasse> serie = serieColonna(c, 1, 53);
    StampantePdf pdf(formato);
    QCOMPARE(StampaClasse(pdf, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QTemporaryDir dir;
    const QString file = salva(dir, pdf.documento());
    constexpr double kCm = 72 / 2.54;
    QList<LineaPdf> verticali;
    for (const LineaPdf &l : lineePdf(file, 2))
        if (std::abs(l.punti - 0.8) < 0.01 && l.nero > 0.99 && std::abs(l.da.x() - l.a.x()) < 0.01
            && std::abs(std::abs(l.a.y() - l.da.y()) - 3 * kCm) < 0.5)
            verticali.append(l);
    QCOMPARE(int(verticali.size()), operazioni);
    const QList<ParolaPdf> parole = parolePdf(file, 2);
    QList<ParolaPdf> segni;
    for (const ParolaPdf &p : parole)
        if (p.testo == QStringLiteral("×"))
            segni.append(p);
    QCOMPARE(int(segni.size()), operazioni);
    for (const LineaPdf &l : verticali) {
        const double x = l.da.x(), alto = std::min(l.da.y(), l.a.y());
        // Its block: the "×" right of it, on the same side of the page, nearest.
        const ParolaPdf *segno = nullptr;
        for (const ParolaPdf &s : segni)
            if (s.x > x && s.yMax < alto && (!segno || s.x - x < segno->x - x))
                segno = &s;
        QVERIFY(segno);
        // The cross's arm ends at the signs' column: the whole cross within the block's width.
        QVERIFY(x + 1.5 * kCm <= segno->xMax + 0.5 * kCm);
        int sotto = 0;
        for (const ParolaPdf &p : parole) {
            if (p.y > alto + 3 * kCm || p.xMax < x - 1.5 * kCm || p.x > x + 1.5 * kCm)
                continue;
            const double mezzo = (p.y + p.yMax) / 2;
            if (mezzo > alto && p.y < segno->y + 12 * kCm)
                ++sotto;
        }
        QCOMPARE(sotto, 4); // the cross's own digits only
    }
}

// The 4 mm squares' twelve 2 x 2 blocks in rows spread down the page, not in two bands over
// empty paper: three rows or more, evenly pitched, and no more free paper under the last row
// than between two rows.
void TstStampaColonna::righeDistese()
{
    const RicettaColonna c
        = colonna(CifreColonna::DuePerDue, RiportiColonna::Misti, QuadrettiColonna::Quattro);
    QCOMPARE(int(c.perScheda), 12);
    const FormatoPagina formato = a4ConMargini();
    StampantePdf pdf(formato);
    QCOMPARE(StampaClasse(pdf, serieColonna(c, 1, 71), Soluzioni::Nessuna), EsitoStampa::Stampata);
    QTemporaryDir dir;
    const QString file = salva(dir, pdf.documento());
    std::set<double> righe;
    for (const ParolaPdf &p : parolePdf(file, 1))
        if (p.testo == QStringLiteral("×"))
            righe.insert(std::round(p.y * 10) / 10);
    QVERIFY2(righe.size() >= 3, qPrintable(QString::number(righe.size())));
    std::vector<double> passi;
    for (auto a = righe.begin(), b = std::next(a); b != righe.end(); ++a, ++b)
        passi.push_back(*b - *a);
    const auto [minimo, massimo] = std::minmax_element(passi.begin(), passi.end());
    QVERIFY2(*massimo - *minimo < 0.5,
             qPrintable(QStringLiteral("%1 %2 %3").arg(righe.size()).arg(*minimo).arg(*massimo)));
    // The grid's foot (its lowest line) and the last block's (the rule under its partial
    // products, one square above its result's foot).
    double piedeGriglia = 0, ultimaRiga = 0;
    constexpr double kLato = 4 * 72 / 25.4;
    for (const LineaPdf &l : lineePdf(file, 1)) {
        if (std::abs(l.da.y() - l.a.y()) > 0.01)
            continue;
        if (std::abs(l.punti - 0.3) < 0.01)
            piedeGriglia = std::max(piedeGriglia, l.da.y());
        else if (std::abs(l.punti - 0.8) < 0.01)
            ultimaRiga = std::max(ultimaRiga, l.da.y());
    }
    const double libero = piedeGriglia - (ultimaRiga + kLato);
    QVERIFY2(libero <= *massimo, qPrintable(QStringLiteral("%1 > %2").arg(libero).arg(*massimo)));
}

void TstStampaColonna::chiaviGiuste_data()
{
    QTest::addColumn<RicettaColonna>("c");
    for (const VoceCifre &v : kVociCifre)
        for (const VoceRiporti &r : kVociRiporti) {
            const RicettaColonna c = colonna(v.cifre, r.riporti, QuadrettiColonna::Cinque,
                                             r.riporti == RiportiColonna::Misti);
            if (motivoRicettaColonna(c) == nullptr)
                QTest::newRow(QStringLiteral("%1, %2").arg(v.voce, r.voce).toUtf8()) << c;
        }
    QTest::newRow("2 per 1, con riporto, 1 cm, prova del nove")
        << colonna(CifreColonna::DuePerUno, RiportiColonna::Con, QuadrettiColonna::Dieci, true);
    QTest::newRow("3 per 3, misti, 4 mm")
        << colonna(CifreColonna::TrePerTre, RiportiColonna::Misti, QuadrettiColonna::Quattro);
    const std::pair<CifreColonna, RiportiColonna> conZero[] = {
        {CifreColonna::DuePerDue, RiportiColonna::Senza},
        {CifreColonna::DuePerDue, RiportiColonna::Misti},
        {CifreColonna::TrePerDue, RiportiColonna::Con},
        {CifreColonna::TrePerTre, RiportiColonna::Misti},
    };
    for (const auto &[cifre, riporti] : conZero) {
        const RicettaColonna c = colonna(cifre, riporti, QuadrettiColonna::Cinque,
                                         cifre == CifreColonna::TrePerDue, true);
        QTest::newRow(("zero, " + testoRicettaColonna(c)).c_str()) << c;
    }
    QTest::newRow("3 per 3, zero, somma, 1 cm") << colonna(
        CifreColonna::TrePerTre, RiportiColonna::Somma, QuadrettiColonna::Dieci, false, true);
}

// 200 sheets of a recipe with a key page each, read back: on the pupils' pages the factors and
// signs only; on the keys every partial product, placeholder zero, carry, result and check, each
// in the middle of its square. "Senza riporto" keys have no carry at all.
void TstStampaColonna::chiaviGiuste()
{
    QFETCH(RicettaColonna, c);
    constexpr int kCopie = 200 / kCopieMassime;
    const FormatoPagina formato = a4ConMargini();
    const double centro = centroInchiostro(formato);
    QTemporaryDir dir;
    for (std::uint64_t blocco = 1; blocco <= 200 / kCopie; ++blocco) {
        const std::vector<SchedaClasse> serie = serieColonna(c, kCopie, blocco * 977);
        StampantePdf pdf(formato);
        QCOMPARE(StampaClasse(pdf, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
        const QString file = salva(dir, pdf.documento());
        const std::map<int, QList<Letta>> pagine = paroleDelCorpo(file, formato, centro);
        const DisposizioneColonna d = disponiColonna(c);
        for (int k = 0; k < kCopie; ++k) {
            for (const bool soluzioni : {false, true}) {
                const int pagina = k + 1 + (soluzioni ? kCopie : 0);
                const auto lette = pagine.find(pagina);
                QVERIFY(lette != pagine.end());
                const QString errore = confronta(
                    lette->second, atteseDellaPagina(serie[std::size_t(k)], soluzioni), d);
                QVERIFY2(errore.isEmpty(),
                         qPrintable(QStringLiteral("scheda %1, pagina %2: %3")
                                        .arg(serie[std::size_t(k)].codice.c_str())
                                        .arg(pagina)
                                        .arg(errore)));
            }
        }
    }
}

void TstStampaColonna::lineeSullaGriglia_data()
{
    QTest::addColumn<RicettaColonna>("c");
    for (const VoceQuadretti &q : kVociQuadretti) {
        QTest::newRow(QStringLiteral("3 per 3, %1, prova del nove").arg(q.voce).toUtf8())
            << colonna(CifreColonna::TrePerTre, RiportiColonna::Con, q.quadretti, true);
        QTest::newRow(QStringLiteral("4 per 1, %1").arg(q.voce).toUtf8())
            << colonna(CifreColonna::QuattroPerUno, RiportiColonna::Misti, q.quadretti);
    }
}

// The grid in whole lines across the body, thin and grey; the ruled lines, the cross and the
// carry squares on its lines; everything inside the printable area, on both pages.
void TstStampaColonna::lineeSullaGriglia()
{
    QFETCH(RicettaColonna, c);
    const FormatoPagina formato = a4ConMargini();
    const std::vector<SchedaClasse> serie = serieColonna(c, 1, 31);
    StampantePdf pdf(formato);
    QCOMPARE(StampaClasse(pdf, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QTemporaryDir dir;
    const QString file = salva(dir, pdf.documento());
    const DisposizioneColonna d = disponiColonna(c);
    const double mx = kMargineMm * 72 / 25.4;
    const double larghezzaArea = (210 - 2 * kMargineMm) * kTwipPerMm;
    const double altezzaArea = (297 - 2 * kMargineMm) * kTwipPerMm;
    for (int pagina = 1; pagina <= 2; ++pagina) {
        int verticali = 0, orizzontali = 0, righe = 0;
        for (const LineaPdf &l : lineePdf(file, pagina)) {
            const double x1 = (l.da.x() - mx) * kTwipPerPunto, y1 = (l.da.y() - mx) * kTwipPerPunto;
            const double x2 = (l.a.x() - mx) * kTwipPerPunto, y2 = (l.a.y() - mx) * kTwipPerPunto;
            QVERIFY(std::min(x1, x2) >= 0 && std::max(x1, x2) <= larghezzaArea);
            QVERIFY(std::min(y1, y2) >= 0 && std::max(y1, y2) <= altezzaArea);
            const bool orizzontale = std::abs(y1 - y2) < 0.5;
            QVERIFY(orizzontale || std::abs(x1 - x2) < 0.5);
            // Every line lies on a line of the grid, within the body.
            QVERIFY2(orizzontale ? suLineaDellaGriglia(y1, kCorpoColonnaY, d.lato)
                                 : suLineaDellaGriglia(x1, kCorpoColonnaX, d.lato),
                     qPrintable(QStringLiteral("%1,%2 %3,%4").arg(x1).arg(y1).arg(x2).arg(y2)));
            QVERIFY(std::min(x1, x2) >= kCorpoColonnaX - 1
                    && std::min(y1, y2) >= kCorpoColonnaY - 1);
            if (std::abs(l.punti - 0.3) < 0.01) {
                QVERIFY(std::abs(l.nero - 0.6) < 0.01 && l.trattini.isEmpty());
                if (orizzontale) {
                    ++orizzontali;
                    QVERIFY(std::abs(std::abs(x2 - x1) - d.colonne * d.lato) < 1);
                } else {
                    ++verticali;
                    QVERIFY(std::abs(std::abs(y2 - y1) - d.righe * d.lato) < 1);
                }
            } else if (std::abs(l.punti - 0.8) < 0.01 && orizzontale && l.nero > 0.99) {
                // A ruled line under the second factor or the partial products: from grid line
                // to grid line; or an arm of the cross.
                ++righe;
                QVERIFY(l.trattini.isEmpty());
            }
        }
        QCOMPARE(verticali, d.colonne + 1);
        QCOMPARE(orizzontali, d.righe + 1);
        const int perBlocco = (d.forma.conSomma() ? 2 : 1) + (c.provaDelNove ? 1 : 0);
        QCOMPARE(righe, perBlocco * int(c.perScheda));
        // And every text of the page inside the printable area.
        for (const ParolaPdf &p : parolePdf(file, pagina)) {
            QVERIFY(p.x >= mx && p.y >= mx);
            QVERIFY((p.xMax - mx) * kTwipPerPunto <= larghezzaArea);
            QVERIFY((p.yMax - mx) * kTwipPerPunto <= altezzaArea);
        }
    }
}

// Compact keys: as many sheets to a page as fit, each under its heading line, its blocks filled
// as on its key page but without the grid or the carry squares.
void TstStampaColonna::soluzioniCompatte()
{
    const RicettaColonna c = colonna(CifreColonna::TrePerDue, RiportiColonna::Con);
    const std::vector<SchedaClasse> serie = serieColonna(c, 25, 404);
    StampanteRegistratrice compatte({"Courier New"});
    QCOMPARE(StampaClasse(compatte, serie, Soluzioni::Compatte), EsitoStampa::Stampata);
    StampanteRegistratrice pagine({"Courier New"});
    QCOMPARE(StampaClasse(pagine, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);

    const int perPagina = schedeColonnaPerPagina(c);
    QVERIFY(perPagina >= 2);
    const auto &fogli = compatte.pagine();
    QCOMPARE(int(fogli.size()), 25 + (25 + perPagina - 1) / perPagina);
    // The digits of a sheet's key in the order they are drawn, header and footer left out.
    const auto cifreDi
        = [](const std::vector<StampanteRegistratrice::Voce> &voci, std::size_t da, std::size_t a) {
              QStringList r;
              for (std::size_t k = da; k < a; ++k)
                  if (voci[k].operazione == StampanteRegistratrice::Operazione::Print
                      && voci[k].y > 1000 && voci[k].y < 15000 && voci[k].testo.size() <= 3)
                      r.append(QString::fromStdString(voci[k].testo));
              return r;
          };
    std::size_t scheda = 0;
    for (std::size_t n = 25; n < fogli.size(); ++n) {
        const auto &voci = fogli[n];
        std::vector<std::size_t> intestazioni;
        for (std::size_t k = 0; k < voci.size(); ++k)
            if (voci[k].testo.starts_with("Soluzioni della scheda "))
                intestazioni.push_back(k);
        QVERIFY(int(intestazioni.size()) <= perPagina);
        intestazioni.push_back(voci.size());
        for (std::size_t h = 0; h + 1 < intestazioni.size(); ++h, ++scheda) {
            QCOMPARE(voci[intestazioni[h]].testo, rigaSoluzioni(serie[scheda]));
            QStringList chiave
                = cifreDi(pagine.pagine()[25 + scheda], 0, pagine.pagine()[25 + scheda].size());
            chiave.removeIf([](const QString &t) {
                return std::find(kLettere.begin(), kLettere.end(), t) != kLettere.end();
            });
            QStringList compatta = cifreDi(voci, intestazioni[h] + 1, intestazioni[h + 1]);
            QCOMPARE(compatta, chiave);
        }
        for (const auto &l : compatte.lineePagine()[n]) {
            QVERIFY(l.tratto.punti > 0.5f);
            QVERIFY(l.y1 < kCorpoColonnaY + kCorpoColonnaAltezza);
        }
    }
    QCOMPARE(scheda, serie.size());
}

// The placeholder zeros of the key print grey, every other digit black: through the printer's
// text colour, and on the PDF as it comes out.
void TstStampaColonna::segnapostoGrigi()
{
    const RicettaColonna c = colonna(CifreColonna::TrePerTre, RiportiColonna::Con);
    const std::vector<SchedaClasse> serie = serieColonna(c, 1, 77);
    StampanteRegistratrice registratrice({"Courier New"});
    QCOMPARE(StampaClasse(registratrice, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    const DisposizioneColonna d = disponiColonna(c);
    int grigi = 0;
    for (std::size_t pagina = 0; pagina < 2; ++pagina)
        for (const auto &v : registratrice.pagine()[pagina]) {
            if (v.operazione != StampanteRegistratrice::Operazione::Print)
                continue;
            // A placeholder: a zero in a partial product's row, right of its digit's column.
            const bool segnaposto = [&] {
                for (const Quadretto &q : d.blocchi)
                    for (int j = 1; j < d.forma.cifreB; ++j)
                        for (int k = 0; k < j; ++k) {
                            const double x
                                = kCorpoColonnaX + (q.colonna + d.forma.colonna(k)) * d.lato;
                            const double y
                                = kCorpoColonnaY + (q.riga + d.forma.rigaParziale(j)) * d.lato;
                            if (v.x > x && v.x < x + d.lato && std::abs(v.y - y) < 0.3 * d.lato)
                                return true;
                        }
                return false;
            }();
            QCOMPARE(v.nero, segnaposto && pagina == 1 ? 0.5f : 1.0f);
            grigi += v.nero < 1;
        }
    // 12 operations, 1 + 2 zeros each.
    QCOMPARE(grigi, 36);

    // On paper: the darkest ink of a placeholder's square is grey, of a digit's black.
    StampantePdf pdf(a4ConMargini(0));
    QCOMPARE(StampaClasse(pdf, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    QTemporaryDir dir;
    const QString file = salva(dir, pdf.documento());
    constexpr int kDpi = 150;
    QVERIFY(QProcess::execute(QStringLiteral("pdftoppm"),
                              {"-r", QString::number(kDpi), "-f", "2", "-l", "2", "-png",
                               "-singlefile", file, dir.filePath("chiave")})
            == 0);
    const QImage pagina(dir.filePath("chiave.png"));
    QVERIFY(!pagina.isNull());
    const auto piuScuro = [&](int colonna, int riga) {
        const double px = kDpi / 1440.0;
        int minimo = 255;
        for (double y = (kCorpoColonnaY + (riga + 0.2) * d.lato) * px;
             y < (kCorpoColonnaY + (riga + 0.8) * d.lato) * px; ++y)
            for (double x = (kCorpoColonnaX + (colonna + 0.2) * d.lato) * px;
                 x < (kCorpoColonnaX + (colonna + 0.8) * d.lato) * px; ++x)
                minimo = std::min(minimo, qGray(pagina.pixel(int(x), int(y))));
        return minimo;
    };
    const Quadretto &q = d.blocchi.front();
    const int zero = piuScuro(q.colonna + d.forma.colonna(0), q.riga + d.forma.rigaParziale(2));
    const int cifra = piuScuro(q.colonna + d.forma.colonna(2), q.riga + d.forma.rigaParziale(2));
    QVERIFY2(zero > 90 && zero < 170, QByteArray::number(zero));
    QVERIFY2(cifra < 60, QByteArray::number(cifra));

    // A share of black outside 0..1 is refused, as for lines.
    StampantePdf storta;
    QVERIFY_THROWS_EXCEPTION(ErroreStampa, storta.SetForeColor(1.5f));
}

void TstStampaColonna::segnapostoDelloZero_data()
{
    QTest::addColumn<RicettaColonna>("c");
    QTest::newRow("2 per 2") << colonna(CifreColonna::DuePerDue, RiportiColonna::Misti,
                                        QuadrettiColonna::Cinque, false, true);
    QTest::newRow("3 per 3") << colonna(CifreColonna::TrePerTre, RiportiColonna::Con,
                                        QuadrettiColonna::Cinque, false, true);
}

// With the zero in the second factor the key writes in grey as many placeholder zeros as the
// places each written partial product moves (305: none, then 2; 350: 1, then 2; 20: 1, in the
// result's row), and nothing grey on the pupils' page.
void TstStampaColonna::segnapostoDelloZero()
{
    QFETCH(RicettaColonna, c);
    const std::vector<SchedaClasse> serie = serieColonna(c, 3, 55);
    StampanteRegistratrice registratrice({"Courier New"});
    QCOMPARE(StampaClasse(registratrice, serie, Soluzioni::PaginaPerScheda), EsitoStampa::Stampata);
    for (std::size_t k = 0; k < serie.size(); ++k) {
        int attesi = 0;
        for (const OperazioneColonna &o : serie[k].moltiplicazioni)
            for (int j = 0; j < quanteCifre(o.b); ++j)
                attesi += cifraDi(o.b, j) != 0 ? j : 0;
        for (const bool soluzioni : {false, true}) {
            int grigi = 0;
            for (const auto &v : registratrice.pagine()[k + (soluzioni ? serie.size() : 0)])
                if (v.operazione == StampanteRegistratrice::Operazione::Print) {
                    QVERIFY(v.nero == 1.0f || v.nero == 0.5f);
                    grigi += v.nero < 1 && v.testo == "0";
                }
            QCOMPARE(grigi, soluzioni ? attesi : 0);
        }
    }
}

void TstStampaColonna::foglioPiccolo_data()
{
    QTest::addColumn<double>("margineMm");
    QTest::addColumn<bool>("stampata");
    QTest::newRow("area di poco più piccola: rimpicciolita") << 15.0 << true;
    QTest::newRow("area più piccola di un quinto") << 30.0 << false;
}

// A printable area smaller than the page shrinks it evenly, as the drill sheets' page; past a
// fifth the sheet is not printed, with the message a teacher is shown.
void TstStampaColonna::foglioPiccolo()
{
    QFETCH(double, margineMm);
    QFETCH(bool, stampata);
    const std::vector<SchedaClasse> serie
        = serieColonna(colonna(CifreColonna::DuePerUno, RiportiColonna::Con), 1, 5);
    StampantePdf pdf(a4ConMargini(margineMm));
    const EsitoStampa esito = StampaClasse(pdf, serie, Soluzioni::Nessuna);
    if (stampata) {
        QCOMPARE(esito, EsitoStampa::Stampata);
        QTemporaryDir dir;
        const QString file = salva(dir, pdf.documento());
        const double area = (297 - 2 * margineMm) * kTwipPerMm;
        for (const ParolaPdf &p : parolePdf(file))
            QVERIFY((p.yMax - margineMm * 72 / 25.4) * kTwipPerPunto <= area);
    } else {
        QCOMPARE(esito, EsitoStampa::FoglioPiccolo);
        QCOMPARE(QString::fromUtf8(messaggioEsito(esito)),
                 QStringLiteral("Il foglio della stampante è troppo piccolo per la scheda."));
    }
}

// The preview is the pupils' page as it prints, grid included.
void TstStampaColonna::anteprima()
{
    const std::vector<SchedaClasse> serie
        = serieColonna(colonna(CifreColonna::DuePerUno, RiportiColonna::Con), 1, 5);
    const QImage immagine = anteprimaPaginaAlunni(serie.front(), 72);
    QVERIFY(!immagine.isNull());
    // A grid line of the body: grey, across the whole body.
    const int y = int(std::round(kCorpoColonnaY / kTwipPerPunto));
    int grigi = 0;
    for (int x = int(kCorpoColonnaX / kTwipPerPunto) + 2; x < 500; x += 10)
        grigi += qGray(immagine.pixel(x, y)) < 250;
    QVERIFY2(grigi > 40, QByteArray::number(grigi));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TstStampaColonna t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_stampacolonna.moc"
